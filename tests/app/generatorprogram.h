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

#include <QAction>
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

} // namespace taglund::test
