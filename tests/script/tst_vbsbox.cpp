// Scriptboksen through real document windows: typing help, closing lines,
// the member popup, the passes, and what happens when the document goes.
#include "core/commandregistry.h"
#include "core/docarea.h"
#include "core/text/textfile.h"
#include "script/scriptbox.h"
#include "script/scriptkommandoer.h"
#include "script/vbsform.h"
#include "support/testhost.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QtTest>

using namespace taglund;
using namespace taglund::test;

// Every field is built fresh in init and torn down in cleanup, so each test starts with new
// windows, files and messages.
class TestVbsBox : public QObject {
    Q_OBJECT
    std::unique_ptr<TempRoot> m_root;
    std::unique_ptr<TestHost> m_host;
    std::unique_ptr<TScriptKommandoer> m_cmd;
    // Registered through ui::setScript. The tests read the messages shown to the user from it.
    ui::Script m_ui;

    // Empty text writes a file with no lines. processEvents lets the box bind to the new window
    // before the test types into it.
    Twinform *openScript(const QString &name, const QString &text = QString())
    {
        const QString path = m_root->file(name);
        TextFile::writeLines(path, text.isEmpty() ? QStringList() : text.split(u'\n'));
        Twinform *w = m_host->openwin(path);
        QCoreApplication::processEvents();
        return w;
    }
    QStringList members() const
    {
        QStringList out;
        QListWidget *l = m_cmd->box()->memberList();
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    QStringList infoTexts() const
    {
        QStringList out;
        for (const TInfoRow &r : m_cmd->box()->analyser().infoBox())
            out << r.text;
        return out;
    }
    // Keys go to the editor widget, so they take the same path as a person typing.
    void type(Twinform *w, const QString &text) { QTest::keyClicks(w->editorWidget(), text); }
    void enter(Twinform *w) { QTest::keyClick(w->editorWidget(), Qt::Key_Return); }

private slots:
    void init()
    {
        m_root = std::make_unique<TempRoot>();
        // m_ui is reset after it is registered; the registered pointer stays valid and the
        // previous test's messages are cleared.
        ui::setScript(&m_ui);
        m_ui = ui::Script();
        m_host = std::make_unique<TestHost>();
        const QString from = joinPath(sourceDataDir(), "Program", "Script");
        QDir().mkpath(m_host->paths().strukturdir);
        // The four structure files the box loads are copied from the source data into the host's
        // structure folder before TScriptKommandoer is created.
        for (const char *f : {"scriptStruktur.txt", "scriptData.txt", "ValuesStruktur.txt", "ValuesData.txt"})
            QFile::copy(joinPath(from, f), joinPath(m_host->paths().strukturdir, f));
        m_host->options().AlwaysDS = true;
        m_cmd = std::make_unique<TScriptKommandoer>(m_host.get());
        m_host->show();
    }
    void cleanup()
    {
        // The commands go before the host they hold a pointer to. The temporary root goes last, so
        // files outlive every window.
        m_cmd.reset();
        m_host.reset();
        ui::setScript(nullptr);
        m_root.reset();
    }

    // The current-word search over the shipped "script" structure: only the
    // letters a to z count, it starts after the selected entry (at the first
    // entry itself when that or nothing is selected) and wraps round once.
    void currentWordSearch_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("selectedFirst");  // "" for nothing
        QTest::addColumn<QString>("found");          // "" for no match
        QTest::newRow("plain") << "InputBox" << "" << "InputBox";
        QTest::newRow("case and signs ignored") << "input_box()" << "" << "InputBox";
        QTest::newRow("the first entry itself") << "script" << "script" << "script";
        QTest::newRow("after the selection, wrapping") << "inputbox" << "InputBox" << "InputBox";
        QTest::newRow("no match") << "zzqq" << "" << "";
    }
    void currentWordSearch()
    {
        QFETCH(QString, word);
        QFETCH(QString, selectedFirst);
        QFETCH(QString, found);
        const TStrukturTree &tree = m_cmd->box()->scriptStruktur().tree();
        // -1 stands for no selection.
        const int selected = selectedFirst.isEmpty() ? -1 : ScriptBox::findNode(tree, selectedFirst);
        const int i = ScriptBox::findWord(tree, word, selected);
        // A negative index means no match and is compared as an empty string.
        QCOMPARE(i >= 0 ? tree.node(i)->text : QString(), found);
    }

    void scenarioThroughTheWindows()
    {
        Twinform *w = openScript("admin.vbs");
        QVERIFY(w);
        QVERIFY(w->doScript);
        QVERIFY(m_cmd->box()->isVisible());
        QCOMPARE(m_cmd->box()->boundDocument(), w);

        // Enter after the line starts a pass that registers fso with its type. Typing "fso." then
        // fills the member popup from that type.
        type(w, "Set fso = CreateObject(\"Scripting.FileSystemObject\")");
        enter(w);
        QVERIFY(m_cmd->box()->analyser().ObjektDis().contains(TRegRow{"fso", "filesystemobject"}));
        type(w, "fso.");
        QCOMPARE(m_cmd->box()->objektType(), QString("filesystemobject"));
        QVERIFY2(members().contains("GetFolder"), qPrintable(members().join(", ")));

        // The lists are cleared, then the "AVbsAlt" command runs a full pass that must fill them
        // again without any message to the user.
        m_cmd->box()->analyser().clearLists();
        m_host->commands()->action("AVbsAlt")->trigger();
        QVERIFY(m_cmd->box()->analyser().ObjektDis().contains(TRegRow{"fso", "filesystemobject"}));
        QVERIFY(m_ui.messages.isEmpty());
    }

    void closingLines_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");  // the document after Enter, caret marked "|"
        // A closing line comes only for an opening statement. "If x Then", with three words, gets
        // none, and neither does a line whose last word was cleared by a trailing space. "x = a +
        // b" has five words, like a For line, but is not one.
        QTest::newRow("if") << "If x = 1 Then" << "If x = 1 Then\n|\nEnd If\n";
        QTest::newRow("three-word if") << "If x Then" << "If x Then\n|";
        QTest::newRow("word cleared by a space") << "If x = 1 Then " << "If x = 1 Then \n|";
        QTest::newRow("for") << "For i = 1 To 5" << "For i = 1 To 5\n|\nNext\n";
        QTest::newRow("five words, not for") << "x = a + b" << "x = a + b\n|";
        QTest::newRow("do while") << "Do While x < 3" << "Do While x < 3\n|\nLoop\n";
        QTest::newRow("sub") << "Sub Vis(a)" << "Sub Vis(a)\n|\nEnd Sub\n";
    }
    void closingLines()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        Twinform *w = openScript("blok.vbs");
        type(w, typed);
        enter(w);
        const MarkedText expected = parseMarked(text);
        // Line breaks are turned into "\n" before comparing, and the caret position is checked as
        // well.
        QCOMPARE(w->text().Text().replace("\r\n", "\n"), expected.plain);
        QCOMPARE(w->text().SelStart(), expected.caret);
    }

    void dotInsideQuotesDoesNothing()
    {
        Twinform *w = openScript("tekst.vbs");
        type(w, "Set fso = CreateObject(\"Scripting.FileSystemObject\")");
        enter(w);
        // A dot inside an open string opens no popup and sets no type. After the string is closed,
        // an unknown name before a dot gives one info row.
        type(w, "x = \"fso.");
        QVERIFY(members().isEmpty());
        QVERIFY(m_cmd->box()->objektType().isEmpty());
        type(w, "\" & ukendt.");
        QCOMPARE(infoTexts(), QStringList{"Ukendt objekt: ukendt"});
    }

    void backspaceFollowsTheWord()
    {
        Twinform *w = openScript("ord.vbs");
        type(w, "abc");
        QCOMPARE(m_cmd->box()->ordSkrevet().ord(), QString("abc"));
        QTest::keyClick(w->editorWidget(), Qt::Key_Backspace);
        QCOMPARE(m_cmd->box()->ordSkrevet().ord(), QString("ab"));
        QTest::keyClick(w->editorWidget(), Qt::Key_Backspace);
        QTest::keyClick(w->editorWidget(), Qt::Key_Backspace);
        // The word is already empty here, and a further Backspace keeps it empty.
        QTest::keyClick(w->editorWidget(), Qt::Key_Backspace);  // nothing left to drop
        QCOMPARE(m_cmd->box()->ordSkrevet().ord(), QString());
    }

    // A line the editor wraps is still one line of the script.
    void wrappedLinesAreOneLine()
    {
        Twinform *w = openScript("lang.vbs", "s = \"" + QString(600, u'x') + "\"\nn = 5");
        w->setSplitLines(true);
        QVERIFY(w->text().LineCount() > 2);
        m_host->commands()->action("AVbsAlt")->trigger();
        QVERIFY2(infoTexts().contains("Linje: 2"), qPrintable(infoTexts().join(" / ")));
        QCOMPARE(m_cmd->box()->analyser().VariabelDis().size(), 2);
    }

    // The document goes, the box is unbound; what the last pass found stays
    // until the next pass or "Rens lister".
    void closingTheDocumentUnbinds()
    {
        Twinform *w = openScript("luk.vbs", "Set d = CreateObject(\"Scripting.Dictionary\")");
        m_host->commands()->action("AVbsAlt")->trigger();
        QVERIFY(m_cmd->box()->analyser().ObjektDis().size() > 2);
        const QStringList info = infoTexts();
        // processEvents lets the box react to the closed window.
        m_host->documents()->LukAlle();
        QCoreApplication::processEvents();
        QVERIFY(!m_cmd->box()->boundDocument());
        QVERIFY(m_cmd->box()->analyser().ObjektDis().contains(TRegRow{"d", "dictionary"}));
        QCOMPARE(infoTexts(), info);
        // RensLister empties both the object registry and the info rows.
        m_cmd->box()->RensLister();
        QVERIFY(m_cmd->box()->analyser().ObjektDis().isEmpty());
        QVERIFY(m_cmd->box()->analyser().infoBox().isEmpty());
        Q_UNUSED(w);
    }

    void settingsFileRoundTrip()
    {
        TvbsForm *box = m_cmd->box();
        box->setStorFont(false);
        box->resize(700, 520);
        // The shutdown steps write vbsUnit.txt. Nine lines, where index 6 holds the width 700 and
        // index 8 is "0" after setStorFont(false).
        m_host->runShutdownSteps();
        QStringList lines;
        QVERIFY(TextFile::readLines(joinPath(m_host->paths().optdir, "vbsUnit.txt"), lines));
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.at(6), QString("700"));
        QCOMPARE(lines.at(8), QString("0"));
        // A damaged file keeps what was read before the damage.
        TextFile::writeLines(joinPath(m_host->paths().optdir, "vbsUnit.txt"), {"10", "20", "x"});
        const TVbsSettings s = TVbsSettings::read(m_host->paths().optdir);
        QCOMPARE(s.top, 10);
        QCOMPARE(s.left, 20);
        QCOMPARE(s.leftWidth, TVbsSettings().leftWidth);
    }

    void missingStructureIsTold()
    {
        // With ValuesData.txt gone, Opdater shows a message and leaves the Values structure empty,
        // so no function type is known.
        QFile::remove(joinPath(m_host->paths().strukturdir, "ValuesData.txt"));
        m_cmd->box()->Opdater();
        QVERIFY(m_ui.messages.contains("Der mangler en strukturfil."));
        QCOMPARE(m_cmd->box()->valuesStruktur().Count(), 0);
        QCOMPARE(m_cmd->box()->analyser().functionType("len"), QString());
    }
};

QTEST_MAIN(TestVbsBox)
#include "tst_vbsbox.moc"
