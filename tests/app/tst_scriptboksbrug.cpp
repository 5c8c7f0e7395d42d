// "Scriptboksen" as a user meets it in the whole program: VBScript files
// opened in the real main window, the box opened from the menu, its own
// buttons and check boxes clicked, keys typed into the documents' editors
// (a key pressed before the previous one is let go where that matters), and
// documents switched by their tabs in between.
#include "appstart.h"
#include "app/mainform.h"
#include "core/commandregistry.h"
#include "core/docarea.h"
#include "core/model/mainoptions.h"
#include "core/text/paths.h"
#include "core/text/textfile.h"
#include "core/winform.h"
#include "script/scriptkommandoer.h"
#include "script/vbsform.h"
#include "structures/infocommands.h"
#include "structures/infoform.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace taglund;

namespace {

const QString kSetFso = QStringLiteral("Set fso = CreateObject(\"Scripting.FileSystemObject\")");

struct Program {
    test::TempRoot root;
    ui::Script script;
    std::unique_ptr<Tmainform> main;

    explicit Program(bool alwaysScript)
    {
        // The shipped "script" and values structures, as an installation has them.
        const QString from = joinPath(test::sourceDataDir(), "Program", "Script");
        const QString to = root.file("Program/Script");
        QDir().mkpath(to);
        for (const char *f : {"scriptStruktur.txt", "scriptData.txt", "ValuesStruktur.txt", "ValuesData.txt"})
            QFile::copy(joinPath(from, f), joinPath(to, f));
        ui::setScript(&script);
        main = std::make_unique<Tmainform>(QStringLiteral("/opt/taglund"), QStringList{});
        // "Åben dokumenterne med scriptfunktion", as the user set it in the options box.
        main->options().AlwaysDS = alwaysScript;
        main->resize(1080, 862);
        main->show();
        test::waitForStartFiles(*main);
        test::closeFilebox(*main);
    }
    ~Program()
    {
        main.reset();
        ui::setScript(nullptr);
    }

    Twinform *open(const QString &name, const QString &text = QString())
    {
        const QString path = root.file(name);
        TextFile::writeLines(path, text.isEmpty() ? QStringList() : text.split(u'\n'));
        Twinform *w = main->openwin(path);
        QCoreApplication::processEvents();
        return w;
    }
    TScriptKommandoer *scripts() const { return main->part<TScriptKommandoer>(); }
    TvbsForm *box() const { return scripts()->boxIfMade(); }
    // The main menu's "Scriptboksen", with the update handlers run as a menu runs them.
    void openBoxFromMenu()
    {
        main->commands()->updateAll();
        QAction *a = main->commands()->action(QStringLiteral("AScriptboksen"));
        QVERIFY(a && a->isEnabled());
        a->trigger();
        QVERIFY(box() && box()->isVisible());
    }
    void clickTab(Twinform *w)
    {
        QTabBar *tabs = main->documents()->tabStrip();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == w->CapNavn) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
                QCoreApplication::processEvents();
                QCOMPARE(main->activeWin(), w);
                return;
            }
        QFAIL(qPrintable("no tab " + w->CapNavn));
    }
    QPushButton *boxButton(const QString &caption, const QString &hint = QString()) const
    {
        for (QPushButton *b : box()->findChildren<QPushButton *>())
            if (b->text() == caption && (hint.isEmpty() || b->toolTip() == hint))
                return b;
        return nullptr;
    }
    QCheckBox *boxCheck(const QString &caption) const
    {
        for (QCheckBox *c : box()->findChildren<QCheckBox *>())
            if (c->text() == caption)
                return c;
        return nullptr;
    }
    QStringList infoTexts() const
    {
        QStringList out;
        for (const TInfoRow &r : box()->analyser().infoBox())
            out << r.text;
        return out;
    }
    QStringList objects() const
    {
        QStringList out;
        for (const TRegRow &r : box()->analyser().ObjektDis())
            out << r.name + u'=' + r.type;
        return out;
    }
    QStringList members() const
    {
        QStringList out;
        for (int i = 0; i < box()->memberList()->count(); ++i)
            out << box()->memberList()->item(i)->text();
        return out;
    }
    static void type(Twinform *w, const QString &text) { QTest::keyClicks(w->editorWidget(), text); }
    static void enter(Twinform *w) { QTest::keyClick(w->editorWidget(), Qt::Key_Return); }
    static QString text(Twinform *w) { return w->text().Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
};

// Keys sent where the keyboard is: whatever widget has the focus now.
void keyToFocus(Qt::Key key)
{
    QWidget *f = QApplication::focusWidget();
    QVERIFY(f);
    QTest::keyClick(f, key);
}

} // namespace

class TestScriptboksBrug : public QObject {
    Q_OBJECT
private slots:
    // The box's own "Alt" and "Linje" analyse the active document, whether
    // or not typing help was ever bound to it.
    void altAndLinjeActOnTheActiveDocument_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Alt") << "Alt" << "d=dictionary";
        QTest::newRow("Linje") << "Linje" << "fso=filesystemobject";
    }
    void altAndLinjeActOnTheActiveDocument()
    {
        QFETCH(QString, button);
        QFETCH(QString, expected);
        Program p(false);
        Twinform *other = p.open("andet.vbs", "Set x = CreateObject(\"Scripting.Dictionary\")");
        Twinform *w = p.open("admin.vbs", kSetFso + "\nSet d = CreateObject(\"Scripting.Dictionary\")");
        QVERIFY(w && !w->doScript);
        p.openBoxFromMenu();
        p.clickTab(other);
        p.clickTab(w);
        w->text().setSelStart(0);  // "Linje" analyses up to the caret's line: the first
        QTest::mouseClick(p.boxButton(button), Qt::LeftButton);
        QVERIFY2(p.objects().contains(expected), qPrintable(p.objects().join(", ")));
        QVERIFY(!p.objects().contains("x=dictionary"));
        QCOMPARE(p.box()->boundDocument(), w);
        QVERIFY(p.script.messages.isEmpty());
    }

    // Ticking "Script" gives the open document typing help at once.
    void tickingScriptHelpsTheOpenDocument()
    {
        Program p(false);
        Twinform *html = p.open("side.html", "<p>");
        Twinform *w = p.open("blok.vbs");
        p.openBoxFromMenu();
        p.clickTab(html);
        p.clickTab(w);
        QCheckBox *script = p.boxCheck("Script");
        QVERIFY(script);
        if (script->isChecked())
            QTest::mouseClick(script, Qt::LeftButton);  // off first: the user's state
        QVERIFY(!w->doScript);
        QTest::mouseClick(script, Qt::LeftButton);
        QVERIFY(script->isChecked());
        QVERIFY(w->doScript);
        Program::type(w, "If x = 1 Then");
        Program::enter(w);
        QCOMPARE(Program::text(w), QString("If x = 1 Then\n\nEnd If\n"));
        Program::type(w, kSetFso);
        Program::enter(w);
        Program::type(w, "fso.");
        QVERIFY2(p.members().contains("GetFolder"), qPrintable(p.members().join(", ")));
    }

    // Typing on before the "." is let go: the member list is filled for the
    // word before the dot, and the letter typed after it is the member's start.
    void quickTypingAfterTheDot_data()
    {
        QTest::addColumn<QString>("next");   // pressed before "." is released
        QTest::addColumn<QString>("word");   // the word in progress afterwards
        QTest::newRow("letter") << "G" << "G";
        QTest::newRow("digit") << "1" << "1";
        QTest::newRow("bracket") << "(" << "(";
    }
    void quickTypingAfterTheDot()
    {
        QFETCH(QString, next);
        QFETCH(QString, word);
        Program p(true);
        Twinform *first = p.open("a.vbs");
        Twinform *w = p.open("b.vbs");
        p.clickTab(first);
        p.clickTab(w);
        Program::type(w, kSetFso);
        Program::enter(w);
        QWidget *ed = w->editorWidget();
        Program::type(w, "fso");
        QTest::keyPress(ed, '.');
        QTest::keyPress(ed, next.at(0).toLatin1());
        QTest::keyRelease(ed, '.');
        QTest::keyRelease(ed, next.at(0).toLatin1());
        QCOMPARE(p.box()->objektType(), QString("filesystemobject"));
        QVERIFY2(p.members().contains("GetFolder"), qPrintable(p.members().join(", ")));
        QCOMPARE(p.box()->ordSkrevet().ord(), word);
        QVERIFY(!p.infoTexts().contains("Ukendt objekt: "));
    }

    // A key typed before Backspace is let go: the word in progress loses
    // its last letter as the text did, and then grows by the new one.
    void quickBackspace_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("next");  // pressed before Backspace is released
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::newRow("letter after") << "abc" << "x" << "abx" << "abx";
        QTest::newRow("digit after") << "ab" << "7" << "a7" << "a7";
        QTest::newRow("blank after") << "abc" << " " << "ab " << "";
    }
    void quickBackspace()
    {
        QFETCH(QString, typed);
        QFETCH(QString, next);
        QFETCH(QString, text);
        QFETCH(QString, word);
        Program p(true);
        Twinform *w = p.open("b.vbs");
        QWidget *ed = w->editorWidget();
        Program::type(w, typed);
        const char key = next.at(0).toLatin1();
        QTest::keyPress(ed, Qt::Key_Backspace);
        QTest::keyPress(ed, key);
        QTest::keyRelease(ed, Qt::Key_Backspace);
        QTest::keyRelease(ed, key);
        QCOMPARE(Program::text(w), text);
        QCOMPARE(p.box()->ordSkrevet().ord(), word);
    }

    // The registries, the explanation and the search box stay when a
    // document closes; they go with the next pass or "Rens lister".
    void closingADocumentKeepsTheLists_data()
    {
        QTest::addColumn<bool>("closeTheAnalysed");
        QTest::newRow("another document") << false;
        QTest::newRow("the analysed document") << true;
    }
    void closingADocumentKeepsTheLists()
    {
        QFETCH(bool, closeTheAnalysed);
        Program p(true);
        Twinform *w = p.open("luk.vbs", "Set d = CreateObject(\"Scripting.Dictionary\")");
        Twinform *html = p.open("side.html", "<p>");  // active now: the box is unbound
        Twinform *third = p.open("tredje.vbs");
        p.clickTab(w);
        QTest::mouseClick(p.boxButton("Alt"), Qt::LeftButton);
        QVERIFY(p.objects().contains("d=dictionary"));
        const QStringList info = p.infoTexts();
        QVERIFY(!info.isEmpty());
        p.clickTab(html);
        QVERIFY(!p.box()->boundDocument());
        // "Luk" on the document whose tab is chosen.
        p.clickTab(closeTheAnalysed ? w : html);
        p.main->documents()->LukDokument();
        QCoreApplication::processEvents();
        QVERIFY(!p.main->documents()->windows().contains(closeTheAnalysed ? w : html));
        p.clickTab(third);
        QVERIFY(p.objects().contains("d=dictionary"));
        QCOMPARE(p.infoTexts(), info);
        // "Rens lister" empties them.
        QTest::mouseClick(p.boxButton("Rens lister"), Qt::LeftButton);
        QVERIFY(p.objects().isEmpty());
        QVERIFY(p.infoTexts().isEmpty());
    }

    // The VBScript bar's "Funktioner" menu selects its entry in the visible box.
    void functionsMenuReachesTheBox_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::newRow("InputBox") << QStringList{"Kommunikation", "InputBox"};
        QTest::newRow("MsgBox") << QStringList{"Kommunikation", "MsgBox"};
    }
    void functionsMenuReachesTheBox()
    {
        QFETCH(QStringList, path);
        Program p(true);
        Twinform *w = p.open("f.vbs");
        Twinform *other = p.open("g.vbs");
        p.clickTab(other);
        p.clickTab(w);
        QVERIFY(p.box()->isVisible());
        QToolButton *funktioner = nullptr;
        for (QToolButton *b : w->findChildren<QToolButton *>())
            if (b->text() == QLatin1String("Funktioner") && b->menu() && b->isVisibleTo(w))
                funktioner = b;
        QVERIFY(funktioner);
        QMenu *menu = funktioner->menu();
        QAction *item = nullptr;
        for (const QString &caption : path) {
            item = nullptr;
            for (QAction *a : menu->actions())
                if (a->text().remove(u'&') == caption)
                    item = a;
            QVERIFY2(item, qPrintable(caption));
            if (item->menu())
                menu = item->menu();
        }
        item->trigger();
        QVERIFY(p.box()->scriptStruktur().Selected());
        QCOMPARE(p.box()->scriptStruktur().Selected()->text, path.last());
        // The box answered: the viewer was not opened instead.
        auto *info = p.main->part<TInfoKommandoer>();
        QVERIFY(!info->viewerMade() || !info->viewer()->isVisible());
    }

    // "." after a number is no member access: nothing is looked up, and what
    // the box shows stays.
    void dotAfterANumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("decimal") << "x = 1.5";
        QTest::newRow("in an expression") << "y = 2 * 10.25";
    }
    void dotAfterANumber()
    {
        QFETCH(QString, typed);
        Program p(true);
        Twinform *w = p.open("tal.vbs", kSetFso);
        w->text().setSelStart(int(kSetFso.size()));  // the end of the first line
        Program::enter(w);
        const QStringList info = p.infoTexts();
        QVERIFY(!info.isEmpty());
        Program::type(w, typed);
        QVERIFY2(!p.infoTexts().join(" / ").contains("Ukendt objekt"), qPrintable(p.infoTexts().join(" / ")));
        QCOMPARE(p.infoTexts(), info);
        QVERIFY(p.objects().contains("fso=filesystemobject"));
    }

    // The member list is used with the keyboard: it has the keys as soon as
    // it is filled, arrows and Enter choose, the choice replaces the letters
    // already typed, Escape chooses nothing, and the document has the keys
    // again afterwards.
    void memberListByKeyboard_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QString>("line");  // the second line afterwards
        QTest::newRow("Enter") << true << "fso.GetFolder";
        QTest::newRow("Escape") << false << "fso.G";
    }
    void memberListByKeyboard()
    {
        QFETCH(bool, choose);
        QFETCH(QString, line);
        Program p(true);
        Twinform *other = p.open("x.vbs");
        Twinform *w = p.open("m.vbs");
        p.clickTab(other);
        p.clickTab(w);
        Program::type(w, kSetFso);
        Program::enter(w);
        QWidget *ed = w->editorWidget();
        Program::type(w, "fso");
        QTest::keyPress(ed, '.');
        QTest::keyPress(ed, 'G');
        QTest::keyRelease(ed, '.');
        QTest::keyRelease(ed, 'G');
        QListWidget *list = p.box()->memberList();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
        for (int i = 0; i < list->count() && list->currentItem()->text() != QLatin1String("GetFolder"); ++i)
            keyToFocus(Qt::Key_Down);
        QCOMPARE(list->currentItem()->text(), QString("GetFolder"));
        keyToFocus(choose ? Qt::Key_Return : Qt::Key_Escape);
        QCOMPARE(Program::text(w), kSetFso + "\n" + line);
        QTRY_COMPARE(QApplication::focusWidget(), ed);
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(p.main.get()));
        // Typing goes on in the document.
        Program::type(w, "(p)");
        QCOMPARE(Program::text(w), kSetFso + "\n" + line + "(p)");
    }

    // "Find" beside the current-word box searches the word at the active
    // document's caret when pressed, by mouse or keyboard; without a match
    // it selects the first entry. The word goes into the main window's find box.
    void findTheCurrentWord_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("selected");
        QTest::newRow("mouse, found") << "x = InputBox(a)" << 7 << false << "InputBox" << "InputBox";
        QTest::newRow("keyboard, found") << "MsgBox a" << 2 << true << "MsgBox" << "MsgBox";
        QTest::newRow("mouse, none") << "zzqqx = 1" << 2 << false << "zzqqx" << "script";
        QTest::newRow("keyboard, none") << "zzqqx = 1" << 2 << true << "zzqqx" << "script";
    }
    void findTheCurrentWord()
    {
        QFETCH(QString, line);
        QFETCH(int, column);
        QFETCH(bool, keyboard);
        QFETCH(QString, word);
        QFETCH(QString, selected);
        Program p(false);
        Twinform *w = p.open("ord.vbs", line);
        Twinform *other = p.open("andet.vbs", "x = 1");
        p.openBoxFromMenu();
        p.clickTab(other);
        p.clickTab(w);
        w->text().setSelStart(column);
        // Something else selected first: a miss must still land on the first entry.
        p.box()->findStrukturNode("GetFolder");
        QPushButton *find = p.boxButton("Find", "Find aktuelle begreb fra dokumentet i strukturen");
        QVERIFY(find);
        if (keyboard) {
            p.box()->activateWindow();
            find->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(find));
            keyToFocus(Qt::Key_Space);
        } else
            QTest::mouseClick(find, Qt::LeftButton);
        QVERIFY(p.box()->scriptStruktur().Selected());
        QCOMPARE(p.box()->scriptStruktur().Selected()->text, selected);
        QCOMPARE(p.main->findText(), word);
    }

    // A statement continued with " _" is analysed as one line, under its
    // first line's number.
    void continuedStatement()
    {
        Program p(true);
        Twinform *other = p.open("y.vbs");
        Twinform *w = p.open("wmi.vbs", "strComputer = \".\"\n"
                                         "Set o = GetObject(\"winmgmts:\" _\n"
                                         "    & \"{impersonationLevel=impersonate}!\\\\\" & strComputer & \"\\root\\cimv2\")\n"
                                         "x = 1");
        p.clickTab(other);
        p.clickTab(w);
        QTest::mouseClick(p.boxButton("Alt"), Qt::LeftButton);
        const QStringList rows = p.infoTexts();
        QVERIFY2(!rows.contains("Der er måske noget galt med parenteserne."), qPrintable(rows.join(" / ")));
        QVERIFY(rows.contains("Linje: 2"));
        QVERIFY(!rows.contains("Linje: 3"));
        QVERIFY(rows.contains("Linje: 4"));
        // Enter at the end of the continued statement explains it alone.
        w->text().setSelStart(w->text().LineIndex(2) + w->text().Lines().at(2).size());
        QTest::mouseClick(p.boxButton("Linje"), Qt::LeftButton);
        QCOMPARE(p.infoTexts().value(0), QString("Linje: 2"));
        QVERIFY(!p.infoTexts().contains("Der er måske noget galt med parenteserne."));
    }
};

QTEST_MAIN(TestScriptboksBrug)
#include "tst_scriptboksbrug.moc"
