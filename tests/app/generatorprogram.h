#pragma once
// The composed program as the generator and box scenarios drive it: started
// on a fresh install root with its questions answered by script, the file
// box closed, documents switched by their tabs and boxes opened from the
// buttons of a document's "Html-bogen".
#include "appstart.h"
#include "app/mainform.h"
#include "core/docarea.h"
#include "core/winform.h"
#include "generators/dokumentlinjer.h"
#include "generators/generatorkommandoer.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>
#include <functional>
#include <memory>

namespace taglund::test {

struct GeneratorProgram {
    TempRoot root;
    ui::Script script;
    std::unique_ptr<Tmainform> main;

    // `foer` prepares the install root before the program starts.
    explicit GeneratorProgram(const std::function<void(const QString &root)> &foer = {})
    {
        if (foer)
            foer(root.path());
        ui::setScript(&script);
        main = std::make_unique<Tmainform>(QStringLiteral("/opt/taglund"), QStringList());
        main->show();
        waitForStartFiles(*main);
        closeFilebox(*main);
    }
    ~GeneratorProgram()
    {
        main.reset();
        ui::setScript(nullptr);
    }
    TDokumentOmraade *docs() const { return main->documents(); }
    TGeneratorKommandoer *gen() const { return main->part<TGeneratorKommandoer>(); }
    Twinform *nyt(const QString &pattern = QStringLiteral("*.html"))
    {
        return docs()->newFromType(pattern, false);
    }

    // Clicks the document's tab, as a user switches documents.
    void vaelgFane(Twinform *w)
    {
        QTabBar *tabs = docs()->tabStrip();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabData(i).toString() == w->CapNavn) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
                break;
            }
        QTRY_COMPARE(main->activeWin(), w);
    }

    // A button of one of the document's bars, its page of "Html-bogen" clicked first.
    QWidget *bogKnap(Twinform *w, TDokumentLinjer::Linje linje, const QString &page, const QString &caption)
    {
        TDokumentLinjer *l = gen()->linjer(w);
        if (!l || !l->book())
            return nullptr;
        QTabWidget *book = l->book();
        for (int i = 0; i < book->count(); ++i)
            if (book->tabText(i) == page)
                QTest::mouseClick(book->tabBar(), Qt::LeftButton, {}, book->tabBar()->tabRect(i).center());
        QToolBar *bar = l->bar(linje);
        for (QAction *a : bar->actions())
            if (a->text() == caption || a->toolTip() == caption)
                return bar->widgetForAction(a);
        return nullptr;
    }

    // A box of the boxes bar opened by its button: the shown window of that kind.
    template<class Box>
    Box *aabnBoks(Twinform *w, const QString &caption)
    {
        QWidget *knap = bogKnap(w, TDokumentLinjer::Bokse, QStringLiteral("Html elementer"), caption);
        if (!knap)
            return nullptr;
        QTest::mouseClick(knap, Qt::LeftButton);
        for (QWidget *t : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<Box *>(t); f && f->isVisible())
                return f;
        return nullptr;
    }
};

// Typed into the document's editor, Return between the lines.
inline void skrivIDokument(Twinform *w, const QString &text)
{
    QWidget *e = w->editorWidget();
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(e, Qt::Key_Return);
        QTest::keyClicks(e, lines[i]);
    }
}

// A click at the end of the last line gives the document the keys; then Ctrl+Z.
inline void fortrydIDokument(Twinform *w)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(w->editorWidget());
    QVERIFY(area);
    QTest::mouseClick(area->viewport(), Qt::LeftButton, {},
                      QPoint(area->viewport()->width() - 4, area->viewport()->height() - 4));
    if (QApplication::activeWindow() != w->window())
        QApplication::setActiveWindow(w->window());
    QTRY_COMPARE(QApplication::focusWidget(), w->editorWidget());
    QTest::keyClick(w->editorWidget(), Qt::Key_Z, Qt::ControlModifier);
}

// The document's text with LF line ends.
inline QString dokumentTekst(Twinform *w)
{
    return w->text().Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The document's text with its caret as "|" (a line break is one caret position).
inline QString dokumentMedKursor(Twinform *w)
{
    return dokumentTekst(w).insert(w->text().SelStart(), u'|');
}

// A check box or radio button clicked on its box.
inline void klikPaaBoks(QAbstractButton *b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

// A field clicked, its text selected and replaced by typing.
inline void udfyldFelt(QLineEdit *e, const QString &text)
{
    QTest::mouseClick(e, Qt::LeftButton);
    e->selectAll();
    QTest::keyClicks(e, text);
}

} // namespace taglund::test
