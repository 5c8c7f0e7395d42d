// The generator and CSS boxes as a user drives them in the composed program:
// the document bars' buttons, the main menu, keys typed into the boxes and
// the editor, and documents switched by their tabs in between.
#include "generatorprogram.h"
#include "app/mainform.h"
#include "core/commandregistry.h"
#include "core/docarea.h"
#include "core/winform.h"
#include "css/cssboksform.h"
#include "css/cssgruppeform.h"
#include "css/csskommandoer.h"
#include "css/cssinstall.h"
#include "generators/dokumentlinjer.h"
#include "generators/generatorkommandoer.h"
#include "generators/listeform.h"
#include "generators/skemaform.h"
#include "support/testsupport.h"
#include "ui/genvejsbogstaver.h"
#include "ui/questions.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace taglund;

namespace {

// The lambda receives the program's root folder and installs the CSS files there.
struct Fixture : test::GeneratorProgram {
    // The CSS lists the property browser shows.
    Fixture() : GeneratorProgram([](const QString &root) { test::installCss(root); }) {}
    // The CSS commands part of the main form, through which the tests reach the CSS box and the
    // property browser.
    TCssKommandoer *css() const { return main->part<TCssKommandoer>(); }

    // A main-menu item, as chosen from its menu.
    QAction *menupunkt(const QString &caption) const
    {
        // A std::function instead of a plain lambda, so the search can call itself for each
        // submenu.
        std::function<QAction *(QMenu *)> find = [&](QMenu *m) -> QAction * {
            for (QAction *a : m->actions()) {
                if (a->menu()) {
                    if (QAction *x = find(a->menu()))
                        return x;
                } else if (a->text() == caption) {
                    return a;
                }
            }
            return nullptr;
        };
        // Searches every top-level menu, depth first through the submenus, and returns the first
        // action whose text equals caption exactly, or null.
        for (QAction *top : main->menuBar()->actions())
            if (top->menu())
                if (QAction *a = find(top->menu()))
                    return a;
        return nullptr;
    }
    void vaelgMenu(const QString &caption)
    {
        QAction *a = menupunkt(caption);
        QVERIFY2(a, qPrintable(caption));
        // The commands are updated before the enabled check, so the check sees their state for the
        // current document and boxes.
        main->commands()->updateAll();
        QVERIFY2(a->isEnabled(), qPrintable(caption));
        a->trigger();
    }
};

// Types text line by line, with Return between lines and none after the last, so the caret ends at
// the end of the last line; for kFoer that is after "cd".
void skriv(Twinform *w, const QString &text)
{
    QWidget *e = w->editorWidget();
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(e, Qt::Key_Return);
        QTest::keyClicks(e, lines[i]);
    }
}

// Alt and a letter as the keyboard sends them, through the box's window.
void alt(QWidget *box, char letter)
{
    // Qt's letter keys follow on from Key_A, so 'h' gives Key_A + 7, which is Key_H; only
    // lower-case letters map correctly. Sent to the window, the key goes through the shortcut
    // handling that Alt letters use.
    QTest::keyClick(box->windowHandle(), Qt::Key(Qt::Key_A + (letter - 'a')), Qt::AltModifier);
}

// A button is clicked once the program has enabled it.
void klik(QAbstractButton *b)
{
    // Waits up to the default retry time for the program to enable the button; a failure names the
    // button by its text.
    QTRY_VERIFY2(b->isEnabled(), qPrintable(b->text()));
    QTest::mouseClick(b, Qt::LeftButton);
}

void fortryd(Twinform *w)
{
    // A click into the document gives its window the keys.
    auto *area = qobject_cast<QAbstractScrollArea *>(w->editorWidget());
    QVERIFY(area);
    // The click at (2, 2) lands inside the text area, clear of any scroll bar.
    QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    // If the window system has not made the window active, it is made active directly, so the undo
    // key below reaches the editor.
    if (QApplication::activeWindow() != w->window())
        QApplication::setActiveWindow(w->window());
    QTRY_COMPARE(QApplication::activeWindow(), w->window());
    QTRY_COMPARE(QApplication::focusWidget(), w->editorWidget());
    QTest::keyClick(w->editorWidget(), Qt::Key_Z, Qt::ControlModifier);
}

QString tekst(Twinform *w)
{
    // CR LF becomes LF, so expected texts can be written with "\n" whatever line ends the document
    // holds.
    return w->text().Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The text a user leaves before a command: the caret on the middle line,
// which the line writers replace.
const QString kFoer = QStringLiteral("ab\nxyz\ncd");

} // namespace

class TestGeneratorBrug : public QObject {
    Q_OBJECT

    // Two documents, the command's one filled in as a user types it, the
    // other visited by its tab before coming back.
    Twinform *forbered(Fixture &f, const QString &pattern)
    {
        // The pattern sets the kind of the command's document; the second document is always HTML.
        Twinform *w = f.nyt(pattern);
        Twinform *anden = f.nyt(QStringLiteral("*.html"));
        f.vaelgFane(w);
        skriv(w, kFoer);
        // skriv leaves the caret after "cd". Up moves it to the same column of "xyz", between "xy"
        // and "z", which is where the "color" row later finds "ab\nxycolor: z\ncd".
        QTest::keyClick(w->editorWidget(), Qt::Key_Up);
        f.vaelgFane(anden);
        // Leaving for the other document's tab and coming back checks that the boxes write into
        // the document the user returned to.
        f.vaelgFane(w);
        return w;
    }

private slots:
    // Every box and menu writes its text as one undo step: one Ctrl+Z in
    // the editor gives back the text as it was, the replaced line too.
    void oneUndoStepPerWrite_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("hvad");
        QTest::addColumn<int>("linjer");  // lines the write leaves at least
        // Each row names the document pattern and the caption of the button, tab or menu item that
        // makes the write; the test's branches choose the route from that caption.
        QTest::newRow("table") << "*.html" << "Udskriv tabel" << 4;
        QTest::newRow("table css") << "*.html" << "Udskriv css (Skema)" << 7;
        QTest::newRow("list") << "*.html" << "Udskriv liste" << 3;
        // Three line writes: start tag, the empty line, the end tag and back.
        QTest::newRow("empty list") << "*.html" << "Udskriv liste (0)" << 4;
        QTest::newRow("option group") << "*.html" << "Udskriv optgroup" << 3;
        QTest::newRow("block snippet") << "*.html" << "<form></form>" << 5;
        QTest::newRow("css container") << "*.css" << "Udskriv valgte" << 5;
        QTest::newRow("css scrolling text") << "*.css" << "Rulletekst" << 29;
        QTest::newRow("css columns") << "*.css" << "Artikelkolonne" << 10;
        QTest::newRow("property browser") << "*.css" << "color" << 3;
    }
    void oneUndoStepPerWrite()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, hvad);
        QFETCH(int, linjer);
        Fixture f;
        Twinform *w = forbered(f, pattern);
        QCOMPARE(tekst(w), kFoer);

        // Only HTML rows starting with "Udskriv" use the table or list box. "Udskriv valgte" has a
        // CSS pattern, so it falls through to the CSS box branch.
        if (hvad.startsWith(QStringLiteral("Udskriv")) && pattern == u"*.html") {
            // The optgroup row also uses the list box, but with its own count field and button.
            const bool liste = hvad.contains(QStringLiteral("liste")) || hvad.contains(QStringLiteral("optgroup"));
            const bool optgroup = hvad.contains(QStringLiteral("optgroup"));
            QWidget *knap = f.bogKnap(w, TDokumentLinjer::Bokse, QStringLiteral("Html elementer"),
                                      liste ? QStringLiteral("Liste") : QStringLiteral("Skema"));
            QVERIFY(knap);
            QTest::mouseClick(knap, Qt::LeftButton);
            if (liste) {
                TListeform *box = f.gen()->listeform();
                QTRY_VERIFY(box->isVisible());
                QLineEdit *felt = optgroup ? box->listeOptgroupEdit : box->listeAntalEdit;
                felt->selectAll();
                // A caption ending in "(0)" asks for zero items; the other list rows ask for two.
                QTest::keyClicks(felt, hvad.endsWith(QStringLiteral("(0)")) ? QStringLiteral("0") : QStringLiteral("2"));
                klik(optgroup ? box->udskrivOptgroupKnap : box->udskrivListeKnap);
            } else {
                TSkemaform *box = f.gen()->skemaform();
                QTRY_VERIFY(box->isVisible());
                klik(hvad == u"Udskriv tabel" ? box->udskrivTabelKnap : box->udskrivCssKnap);
            }
        } else if (hvad == u"<form></form>") {
            TDokumentLinjer *l = f.gen()->linjer(w);
            // The call's result is not used; the tool button carrying the Form menu is then looked
            // up on the Koder bar by the menu's title.
            f.bogKnap(w, TDokumentLinjer::Koder, QStringLiteral("Html koder"), QStringLiteral("Form"));
            QToolButton *form = nullptr;
            for (QToolButton *b : l->bar(TDokumentLinjer::Koder)->findChildren<QToolButton *>())
                if (b->menu() && b->menu()->title() == u"Form")
                    form = b;
            QVERIFY(form);
            QAction *item = nullptr;
            // The snippet is the menu item whose text equals the row's caption; triggering it
            // writes the snippet.
            for (QAction *a : form->menu()->actions())
                if (a->text() == hvad)
                    item = a;
            QVERIFY(item);
            item->trigger();
        } else if (hvad == u"color") {
            f.vaelgMenu(QStringLiteral("CSS gruppeboks"));
            TCssGruppeForm *g = f.css()->gruppeboks();
            QTRY_VERIFY(g->isVisible());
            // visEgenskab selects the property, so currentItem is its row. The click and then the
            // double-click on that row write the name at the caret.
            QVERIFY(g->visEgenskab(QStringLiteral("color")));
            QTableWidget *t = g->egenskaber();
            t->scrollToItem(t->currentItem());
            const QRect r = t->visualItemRect(t->currentItem());
            QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, r.center());
            // The property name goes in at the caret, between "xy" and "z", without replacing the
            // line, so this row has its own checks and returns early.
            QCOMPARE(tekst(w), QStringLiteral("ab\nxycolor: z\ncd"));
            f.vaelgFane(w);
            fortryd(w);
            QCOMPARE(tekst(w), kFoer);
            return;
        } else {
            f.vaelgMenu(QStringLiteral("CSS boksen"));
            TCssBoksForm *b = f.css()->cssBoks();
            QTRY_VERIFY(b->isVisible());
            // Clicks the tab whose text equals the row's caption; with no such tab, the current
            // one stays.
            for (int i = 0; i < b->tabs()->count(); ++i)
                if (b->tabs()->tabText(i) == hvad)
                    QTest::mouseClick(b->tabs()->tabBar(), Qt::LeftButton, {}, b->tabs()->tabBar()->tabRect(i).center());
            if (hvad == u"Rulletekst") {
                QCheckBox *style = nullptr;
                for (QCheckBox *c : b->tabs()->currentWidget()->findChildren<QCheckBox *>())
                    if (c->text() == u"Medtag style-kode")
                        style = c;
                QVERIFY(style);
                // Ticked 8 px from its left edge, on the indicator.
                QTest::mouseClick(style, Qt::LeftButton, {}, QPoint(8, style->height() / 2));
            }
            // "Udskriv valgte" has a button with that caption; the other CSS tabs write with
            // "Udskriv".
            QPushButton *udskriv = b->knap(hvad == u"Udskriv valgte" ? hvad : QStringLiteral("Udskriv"));
            QVERIFY(udskriv);
            QTest::mouseClick(udskriv, Qt::LeftButton);
        }
        // The line count is the number of newlines plus one.
        QVERIFY2(tekst(w).count(u'\n') + 1 >= linjer, qPrintable(tekst(w)));
        QVERIFY2(!tekst(w).contains(QStringLiteral("xyz")), "the caret's line is replaced");
        // Back to the document's tab before undoing, so Ctrl+Z goes to its editor; a single undo
        // must restore kFoer exactly.
        f.vaelgFane(w);
        fortryd(w);
        QCOMPARE(tekst(w), kFoer);
    }

    // After a click on a box's write button the button keeps the keys; the
    // next Ctrl+Z takes the write back out of the document.
    void undoFromTheBoxAfterItsButton()
    {
        Fixture f;
        Twinform *w = forbered(f, QStringLiteral("*.html"));
        QTest::mouseClick(f.bogKnap(w, TDokumentLinjer::Bokse, QStringLiteral("Html elementer"), QStringLiteral("Skema")),
                          Qt::LeftButton);
        TSkemaform *box = f.gen()->skemaform();
        QTRY_VERIFY(box->isVisible());
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box));
        // The write button is given the focus as a click would give it, and it must still have the
        // focus after the write.
        box->udskrivTabelKnap->setFocus();
        klik(box->udskrivTabelKnap);
        QVERIFY(tekst(w) != kFoer);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box->udskrivTabelKnap));
        // Ctrl+Z goes to the box's window, not to the editor, yet the undo still reaches the
        // document.
        QTest::keyClick(box->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(tekst(w), kFoer);
    }

    // A table of more lines than a window writes in a blink asks first;
    // "Nej" writes nothing, "Ja" writes it with its progress in view, as
    // one undo step.
    void largeTableAsksAndShowsProgress()
    {
        Fixture f;
        Twinform *w = forbered(f, QStringLiteral("*.html"));
        QWidget *knap = f.bogKnap(w, TDokumentLinjer::Bokse, QStringLiteral("Html elementer"), QStringLiteral("Skema"));
        QVERIFY(knap);
        QTest::mouseClick(knap, Qt::LeftButton);
        TSkemaform *box = f.gen()->skemaform();
        QTRY_VERIFY(box->isVisible());
        // 999 goes into both the head and the body row fields.
        for (QLineEdit *e : {box->theadEdit, box->tbodyEdit}) {
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("999"));
        }
        // Every cell on a line of its own.
        QTest::mouseClick(box->udskrivCheck, Qt::LeftButton, {}, QPoint(8, box->udskrivCheck->height() / 2));
        // The check box started ticked; the click above unticks it.
        QVERIFY(!box->udskrivCheck->isChecked());
        // 999 head and 999 body rows of 4 cells, 6 lines each, and the table tags.
        const QString spoergsmaal = QStringLiteral("Udskriften fylder 11.990 linjer. Vil du udskrive den?");

        f.script.answers = {ui::Answer::Nej};
        klik(box->udskrivTabelKnap);
        // 999 + 999 rows times 6 lines is 11,988 lines, and the two table tags make 11,990, the
        // number the question must state.
        QCOMPARE(f.script.asked, QStringList{spoergsmaal});
        // "Nej" leaves the document as it was.
        QCOMPARE(tekst(w), kFoer);

        bool fremskridtVist = false;
        QTimer kig;
        // A zero-interval timer runs on every pass of any event loop, including those that turn
        // while the table is written, and records whether a progress dialog is visible.
        QObject::connect(&kig, &QTimer::timeout, [&] {
            for (QWidget *t : QApplication::topLevelWidgets())
                if (qobject_cast<QProgressDialog *>(t) && t->isVisible())
                    fremskridtVist = true;
        });
        kig.start(0);
        f.script.answers = {ui::Answer::Ja};
        klik(box->udskrivTabelKnap);
        kig.stop();
        QCOMPARE(f.script.asked.size(), 2);
        QVERIFY(fremskridtVist);
        const QStringList lines = tekst(w).split(u'\n');
        // The 11,990 written lines plus the two kept lines of kFoer, "ab" and "cd", around them.
        QCOMPARE(lines.size(), 2 + 11990);
        QCOMPARE(lines[1], QStringLiteral("<table>"));
        QCOMPARE(lines[lines.size() - 2], QStringLiteral("</table>"));
        f.vaelgFane(w);
        fortryd(w);
        QCOMPARE(tekst(w), kFoer);

        // Just below the limit nothing is asked.
        box->theadEdit->setText(QStringLiteral("833"));
        box->tbodyEdit->setText(QStringLiteral("833"));
        // 833 + 833 rows times 6 lines is 9,996, plus the two table tags gives 9,998. No question
        // is asked, so asked stays at 2.
        klik(box->udskrivTabelKnap);
        QCOMPARE(f.script.asked.size(), 2);
        // With "ab" and "cd" the text has 10,000 lines and so 9,999 newlines, which is 2 + 9998 -
        // 1.
        QCOMPARE(tekst(w).count(u'\n'), 2 + 9998 - 1);
    }

    // The table box waits for a document as the list box does, and says nothing.
    void boxesWithoutDocument()
    {
        Fixture f;
        // Only one document is opened, so closing it leaves none.
        Twinform *w = f.nyt(QStringLiteral("*.html"));
        f.vaelgFane(w);
        QTest::mouseClick(f.bogKnap(w, TDokumentLinjer::Bokse, QStringLiteral("Html elementer"), QStringLiteral("Skema")),
                          Qt::LeftButton);
        QTest::mouseClick(f.bogKnap(w, TDokumentLinjer::Bokse, QStringLiteral("Html elementer"), QStringLiteral("Liste")),
                          Qt::LeftButton);
        TSkemaform *skema = f.gen()->skemaform();
        TListeform *liste = f.gen()->listeform();
        QTRY_VERIFY(skema->isVisible() && liste->isVisible());
        QTRY_VERIFY(skema->udskrivTabelKnap->isEnabled() && liste->udskrivListeKnap->isEnabled());
        f.vaelgFane(w);
        // Closes the active document; both boxes stay open.
        f.docs()->LukDokument();
        QTRY_VERIFY(!f.main->activeWin());
        QVERIFY(skema->isVisible() && liste->isVisible());
        const QList<QPushButton *> knapper{skema->udskrivTabelKnap, skema->udskrivCssKnap, liste->udskrivListeKnap,
                                           liste->udskrivOptgroupKnap, liste->udskrivCssKnap};
        for (QPushButton *b : knapper) {
            // Each write button is disabled once no document is active, and clicking it does
            // nothing.
            QTRY_VERIFY2(!b->isEnabled(), qPrintable(b->text()));
            QTest::mouseClick(b, Qt::LeftButton);
        }
        skema->activateWindow();
        // Enter in the column field would write a table; with no document it does nothing, and no
        // message is shown.
        QTest::keyClick(skema->kolonnerEdit, Qt::Key_Return);
        QCOMPARE(f.script.messages, QStringList());
    }

    // The property browser by keys: arrows load the next list as a click
    // does, Enter writes as a double-click does. It is a tool window of
    // the main window, not above every program.
    void browserByKeys()
    {
        Fixture f;
        Twinform *w = f.nyt(QStringLiteral("*.css"));
        Twinform *h = f.nyt(QStringLiteral("*.html"));
        f.vaelgFane(w);
        // Types "p{", an empty line and "}"; Up then puts the caret on the empty line.
        skriv(w, QStringLiteral("p{\n\n}"));
        QTest::keyClick(w->editorWidget(), Qt::Key_Up);
        f.vaelgMenu(QStringLiteral("CSS gruppeboks"));
        TCssGruppeForm *g = f.css()->gruppeboks();
        QTRY_VERIFY(g->isVisible());
        QVERIFY(!g->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(g->windowType(), Qt::Tool);
        QCOMPARE(g->parentWidget(), f.main.get());

        g->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(g));
        // The focus is given with a mouse reason, as a click on the group list would give it.
        g->grupper()->setFocus(Qt::MouseFocusReason);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(g->grupper(), Qt::Key_Down);  // Animation ... Color
        QCOMPARE(g->grupper()->currentItem()->text(), QStringLiteral("Color"));
        QCOMPARE(g->aktuelGruppe(), QStringLiteral("Color"));
        QCOMPARE(g->windowTitle(), QStringLiteral("Color"));
        // Reaching a group loads its properties, and the window title follows the group.
        QVERIFY(g->egenskaber()->rowCount() > 0);

        QTest::keyClick(g->grupper(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), g->egenskaber());
        // Presses Down at most 20 times until the current property is "color"; the bound stops the
        // loop if the property is missing, and the check below then fails.
        for (int i = 0; i < 20 && g->aktuelEgenskab() != u"color"; ++i)
            QTest::keyClick(g->egenskaber(), Qt::Key_Down);
        QCOMPARE(g->aktuelEgenskab(), QStringLiteral("color"));
        // The value table's header names the property the arrows reached.
        QCOMPARE(g->vaerdier()->horizontalHeaderItem(0)->text(), QStringLiteral("color"));
        QVERIFY(g->vaerdier()->rowCount() > 0);

        // Another document's tab is visited in between; the browser still writes into w, and h
        // stays empty, as the end of the test checks.
        f.vaelgFane(h);
        f.vaelgFane(w);
        g->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(g));
        // Return writes the property name and ": " into the empty line.
        QTest::keyClick(g->egenskaber(), Qt::Key_Return);
        QCOMPARE(tekst(w), QStringLiteral("p{\ncolor: \n}"));
        QTest::keyClick(g->egenskaber(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), g->vaerdier());
        for (int i = 0; i < 20 && g->vaerdier()->currentItem()->text() != u"inherit"; ++i)
            QTest::keyClick(g->vaerdier(), Qt::Key_Down);
        // Keypad Enter on a value writes it, with the closing ";", after the name already there.
        QTest::keyClick(g->vaerdier(), Qt::Key_Enter);
        QCOMPARE(tekst(w), QStringLiteral("p{\ncolor: inherit;\n}"));
        QCOMPARE(tekst(h), QString());
        QCOMPARE(f.script.messages, QStringList());
    }

    // A place in "css.txt" on no screen puts the browser on the main window,
    // so a window that counts as shown can always be seen and closed.
    void browserSavedOffScreen_data()
    {
        // Five CR LF lines, as the settings file holds them; the test checks only where the
        // browser lands.
        QTest::addColumn<QByteArray>("fil");
        QTest::addColumn<bool>("somGemt");
        QTest::newRow("far right and below") << QByteArray("5000\r\n5000\r\n420\r\n640\r\n190\r\n") << false;
        QTest::newRow("above the screen") << QByteArray("-900\r\n40\r\n420\r\n640\r\n190\r\n") << false;
        // The on-screen row must come back at (50, 30): the file's first number is the y and the
        // second the x.
        QTest::newRow("on the screen") << QByteArray("30\r\n50\r\n300\r\n500\r\n150\r\n") << true;
    }
    void browserSavedOffScreen()
    {
        QFETCH(QByteArray, fil);
        QFETCH(bool, somGemt);
        Fixture f;
        // Written before the browser first opens, so it starts from this file.
        test::writeAll(TCssGruppeSettings::fileName(f.main->paths().optdir), fil);
        f.vaelgMenu(QStringLiteral("CSS gruppeboks"));
        TCssGruppeForm *g = f.css()->gruppeboks();
        QTRY_VERIFY(g->isVisible());
        const QRect skaerm = g->screen()->availableGeometry();
        // The frame must overlap the available screen area, and its top-left corner must lie
        // inside it; a failure prints where the browser ended up.
        QVERIFY2(skaerm.intersects(g->frameGeometry()), qPrintable(QStringLiteral("%1,%2").arg(g->x()).arg(g->y())));
        QVERIFY(skaerm.contains(g->frameGeometry().topLeft()));
        if (somGemt)
            QCOMPARE(g->pos(), QPoint(50, 30));
        QAction *kommando = f.menupunkt(QStringLiteral("CSS gruppeboks"));
        f.main->commands()->updateAll();
        // The menu command is disabled while the browser is open, and closing the browser enables
        // it again.
        QVERIFY(!kommando->isEnabled());
        g->close();
        QTRY_VERIFY(kommando->isEnabled());
    }

    // Alt and a caption's underlined letter reach every field and check box
    // of the table and list boxes; no letter is used twice in a box.
    void altLettersReachTheFields_data()
    {
        QTest::addColumn<QString>("boks");
        QTest::addColumn<QStringList>("genveje");  // letter=control by the name a reader hears, "group/" before a field in a group box
        // "n=colgroup/Antal kolonner" names the field "Antal kolonner" inside the "colgroup" group
        // box, which keeps it apart from "a=Antal kolonner" outside any group box.
        QTest::newRow("Skema") << "Skema"
                               << QStringList{"a=Antal kolonner", "l=Medtag table class-attribut", "p=caption",
                                              "h=Antal thead rækker", "e=Medtag thead-tag", "o=Antal tbody rækker",
                                              "y=Medtag tbody-tag", "f=Antal tfoot rækker", "t=Medtag tfoot-tag",
                                              "n=colgroup/Antal kolonner", "s=Medtag attribut span",
                                              "b=Medtag attribut style", "k=Medtag background-color",
                                              "i=Udskriv som tabelrække linjer", "r=Indfør celletekst",
                                              "m=Medtag style-kode"};
        QTest::newRow("Liste") << "Liste"
                               << QStringList{"p=Punktliste: ul", "o=Ordnet liste: ol", "d=Definitionsliste: dl",
                                              "v=Valgliste: select", "t=Dataliste: datalist", "a=Antal punkter",
                                              "n=Valgliste: optgroup/Antal punkter", "m=Medtag style-kode",
                                              "k=Kun valgte liste-kode"};
    }
    void altLettersReachTheFields()
    {
        QFETCH(QString, boks);
        QFETCH(QStringList, genveje);
        Fixture f;
        Twinform *w = f.nyt(QStringLiteral("*.html"));
        f.vaelgFane(w);
        QTest::mouseClick(f.bogKnap(w, TDokumentLinjer::Bokse, QStringLiteral("Html elementer"), boks), Qt::LeftButton);
        // Both boxes are handled through their common QDialog base from here on.
        QDialog *box = boks == u"Skema" ? static_cast<QDialog *>(f.gen()->skemaform())
                                        : static_cast<QDialog *>(f.gen()->listeform());
        QTRY_VERIFY(box->isVisible());
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box));

        for (const QString &genvej : genveje) {
            // The letter is the first character; the control's name starts after "x=".
            const char bogstav = genvej.at(0).toLatin1();
            const QString felt = genvej.mid(2);
            // A field by its name (in the group box a "group/" prefix names),
            // or a check box or radio button by its caption.
            const QString group = felt.contains(u'/') ? felt.section(u'/', 0, 0) : QString();
            const QString name = felt.section(u'/', -1);
            QWidget *target = nullptr;
            // Every child is tested and the last match wins. A button matches by its caption with
            // the & marks removed, a field by its accessible name and the group box it sits in.
            for (QWidget *c : box->findChildren<QWidget *>()) {
                auto *groupBox = qobject_cast<QGroupBox *>(c->parentWidget());
                auto *b = qobject_cast<QAbstractButton *>(c);
                auto *e = qobject_cast<QLineEdit *>(c);
                if (b && QString(b->text()).remove(u'&') == name)
                    target = b;
                else if (e && e->accessibleName() == name
                         && (group.isEmpty() ? !groupBox : groupBox && groupBox->title() == group))
                    target = e;
            }
            QVERIFY2(target, qPrintable(felt));
            auto *knap = qobject_cast<QAbstractButton *>(target);
            // Records the check state before the key, so a check box can be seen to toggle.
            const bool foer = knap && knap->isChecked();
            alt(box, bogstav);
            QTRY_VERIFY2(QApplication::focusWidget() == target, qPrintable(genvej));
            // A check box must flip and a radio button must become checked; a field only needs the
            // focus.
            if (auto *check = qobject_cast<QCheckBox *>(target))
                QTRY_VERIFY2(check->isChecked() != foer, qPrintable(genvej));
            else if (knap)
                QTRY_VERIFY2(knap->isChecked(), qPrintable(genvej));
        }

        // Every underlined letter of the box once; every label with one has its field.
        QMap<QChar, QString> brugt;
        // Takes the letter after the first & in a caption, lower-cased; a caption with no &, or
        // one ending in &, has none. A letter met a second time fails the test and names both
        // captions.
        auto letter = [&](const QString &text) {
            const qsizetype at = text.indexOf(u'&');
            if (at < 0 || at + 1 >= text.size())
                return;
            const QChar l = text[at + 1].toLower();
            QVERIFY2(!brugt.contains(l), qPrintable(QStringLiteral("%1 in \"%2\" and \"%3\"").arg(l, brugt.value(l), text)));
            brugt.insert(l, text);
        };
        for (QAbstractButton *b : box->findChildren<QAbstractButton *>())
            letter(b->text());
        for (QLabel *l : box->findChildren<QLabel *>()) {
            // A label with an underlined letter must have a buddy, or Alt with that letter would
            // have nowhere to send the focus.
            if (l->text().contains(u'&'))
                QVERIFY2(l->buddy(), qPrintable(l->text()));
            letter(l->text());
        }
    }

    // Enter presses each box's main write; Escape closes "Css boksen".
    void enterWritesEscapeCloses()
    {
        Fixture f;
        Twinform *w = f.nyt(QStringLiteral("*.html"));
        Twinform *c = f.nyt(QStringLiteral("*.css"));
        f.vaelgFane(w);
        QTest::mouseClick(f.bogKnap(w, TDokumentLinjer::Bokse, QStringLiteral("Html elementer"), QStringLiteral("Skema")),
                          Qt::LeftButton);
        TSkemaform *skema = f.gen()->skemaform();
        QTRY_VERIFY(skema->isVisible());
        skema->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(skema));
        // Alt+h reaches the thead rows field, where "0" is typed; Alt+a reaches the column count,
        // where "2" is typed.
        alt(skema, 'h');
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
        alt(skema, 'a');
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        // Return in the focused field writes the table, as the write button does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Zero head rows and two columns give one row of two XXX cells between the table tags.
        QCOMPARE(tekst(w), QStringLiteral("<table>\n<tr><td>XXX</td><td>XXX</td></tr>\n</table>"));

        // A new line after the table, so the list is written below it.
        QTest::keyClick(w->editorWidget(), Qt::Key_Return);
        QTest::mouseClick(f.bogKnap(w, TDokumentLinjer::Bokse, QStringLiteral("Html elementer"), QStringLiteral("Liste")),
                          Qt::LeftButton);
        TListeform *liste = f.gen()->listeform();
        QTRY_VERIFY(liste->isVisible());
        liste->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(liste));
        alt(liste, 'o');
        // Alt+o checks the ordered-list radio button, which has id 1 in the type group.
        QTRY_COMPARE(liste->listeTypeGroup->checkedId(), 1);
        alt(liste, 'a');
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        // Keypad Enter writes just as Return does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QVERIFY2(tekst(w).endsWith(QStringLiteral("</table>\n<ol>\n<li></li>\n</ol>")), qPrintable(tekst(w)));
        QTest::keyClick(liste, Qt::Key_Escape);
        QTRY_VERIFY(!liste->isVisible());

        f.vaelgFane(c);
        f.vaelgMenu(QStringLiteral("CSS boksen"));
        TCssBoksForm *b = f.css()->cssBoks();
        QTRY_VERIFY(b->isVisible());
        b->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b));
        QLineEdit *h = nullptr;
        for (QLineEdit *e : b->findChildren<QLineEdit *>())
            if (e->accessibleName() == u"h-shadow")
                h = e;
        QVERIFY(h);
        // The double-click selects the field's value, so the typed "5" replaces it.
        QTest::mouseDClick(h, Qt::LeftButton);
        QTest::keyClicks(h, QStringLiteral("5"));
        QTest::keyClick(h, Qt::Key_Return);
        // Return in the field writes the box's output into the CSS document, with the typed 5 as
        // the first value of box-shadow.
        QCOMPARE(tekst(c), QStringLiteral("box-shadow: 5px 4px 8px #000000;\nmargin: 2px 2px 2px 2px;\n"
                                          "padding: 2px 2px 2px 2px;\n"));
        QAction *kommando = f.menupunkt(QStringLiteral("CSS boksen"));
        f.main->commands()->updateAll();
        // The command stays disabled while the box is open; Escape in the box closes it and
        // enables the command again.
        QVERIFY(!kommando->isEnabled());
        b->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b));
        QTest::keyClick(b->focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!b->isVisible());
        QTRY_VERIFY(kommando->isEnabled());
        QCOMPARE(f.script.messages, QStringList());
    }

    // On every tab of "Css boksen" the keyboard reaches each field whose
    // label has an Alt letter, and no two labels of a tab share one.
    void cssBoxAltLetters()
    {
        Fixture f;
        Twinform *c = f.nyt(QStringLiteral("*.css"));
        f.vaelgFane(c);
        f.vaelgMenu(QStringLiteral("CSS boksen"));
        TCssBoksForm *b = f.css()->cssBoks();
        QTRY_VERIFY(b->isVisible());
        b->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b));
        for (int t = 0; t < b->tabs()->count(); ++t) {
            QTest::mouseClick(b->tabs()->tabBar(), Qt::LeftButton, {}, b->tabs()->tabBar()->tabRect(t).center());
            QTRY_COMPARE(b->tabs()->currentIndex(), t);
            QSet<QChar> seen;
            int fields = 0;
            QStringList without;
            // A label counts as a field only when it is visible and has a buddy; labels without a
            // letter are collected for the failure message.
            for (QLabel *l : b->tabs()->widget(t)->findChildren<QLabel *>()) {
                if (!l->buddy() || !l->isVisible())
                    continue;
                ++fields;
                if (ui::genvejsbogstav(l->text()).isNull())
                    without << l->text();
                const QChar letter = ui::genvejsbogstav(l->text());
                if (letter.isNull())
                    continue;
                QVERIFY2(!seen.contains(letter), qPrintable(b->tabs()->tabText(t) + ": " + l->text()));
                seen.insert(letter);
                // Digits map from Key_0 and letters from Key_A, since Qt numbers both ranges in
                // order; the letter is taken as lower case here.
                const Qt::Key key = letter.isDigit() ? Qt::Key(Qt::Key_0 + letter.digitValue())
                                                     : Qt::Key(Qt::Key_A + (letter.unicode() - u'a'));
                QTest::keyClick(b->windowHandle(), key, Qt::AltModifier);
                QTRY_VERIFY2(l->buddy()->hasFocus(), qPrintable(b->tabs()->tabText(t) + ": " + l->text()));
            }
            // Equal counts mean every field on the tab has a letter of its own: a duplicate
            // already fails above, and a missing letter leaves seen short.
            QVERIFY2(seen.size() == fields,
                     qPrintable(QStringLiteral("%1: %2 of %3 fields, not %4")
                                    .arg(b->tabs()->tabText(t)).arg(seen.size()).arg(fields).arg(without.join(", "))));
        }
        b->close();
    }

    // "Css boksen" fits over the main window at its first size: no tab
    // scrolls or is cut off, and every field shows its whole value.
    void cssBoxFitsTheMainWindow()
    {
        Fixture f;
        // The main form's first size, which the box must fit within.
        QCOMPARE(f.main->size(), QSize(1080, 862));
        f.vaelgMenu(QStringLiteral("CSS boksen"));
        TCssBoksForm *b = f.css()->cssBoks();
        QTRY_VERIFY(b->isVisible());
        QVERIFY2(b->frameGeometry().width() <= 1080 && b->frameGeometry().height() <= 862,
                 qPrintable(QStringLiteral("%1 x %2").arg(b->frameGeometry().width()).arg(b->frameGeometry().height())));
        for (int tab = 0; tab < b->tabs()->count(); ++tab) {
            QTest::mouseClick(b->tabs()->tabBar(), Qt::LeftButton, {}, b->tabs()->tabBar()->tabRect(tab).center());
            QWidget *page = b->tabs()->currentWidget();
            QTRY_VERIFY(page->isVisible());
            const QString fane = b->tabs()->tabText(tab);
            // The page's minimum size hint must fit within its actual size on every tab.
            QVERIFY2(page->minimumSizeHint().width() <= page->width()
                         && page->minimumSizeHint().height() <= page->height(),
                     qPrintable(fane));
            // Scroll bars are searched across the whole box, not just the current page.
            for (QScrollBar *bar : b->findChildren<QScrollBar *>())
                QVERIFY2(!bar->isVisible(), qPrintable(fane + QStringLiteral(": scrolls")));
            for (QWidget *c : page->findChildren<QWidget *>()) {
                if (!c->isVisible())
                    continue;
                // The child's rectangle, in the box's coordinates, must lie inside the box.
                const QRect inBox(c->mapTo(b, QPoint(0, 0)), c->size());
                QVERIFY2(b->rect().contains(inBox), qPrintable(fane + QStringLiteral(": cut off: ") + c->accessibleName()));
            }
            for (QLineEdit *e : page->findChildren<QLineEdit *>()) {
                if (!e->isVisible() || e->text().isEmpty())
                    continue;
                // Works out the content rectangle as the line edit's style lays it out: the
                // style's frame width when the field has a frame, then the field's text margins
                // removed.
                QStyleOptionFrame opt;
                opt.initFrom(e);
                opt.rect = e->rect();
                opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
                const QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e)
                                       .marginsRemoved(e->textMargins());
                const int needed = e->fontMetrics().horizontalAdvance(e->text());
                // The text's width must fit with 2 px spare at each side of the content area.
                QVERIFY2(needed <= room.width() - 2 * 2,
                         qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(fane, e->text()).arg(needed)
                                        .arg(room.width() - 4)));
            }
        }
    }
};

QTEST_MAIN(TestGeneratorBrug)
#include "tst_generatorbrug.moc"
