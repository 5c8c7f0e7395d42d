/*
 * Tests the find/replace form and the HTML box (THtmlUdskriftForm) against TestHost, a stub
 * TCommandHost with a real QTextDocument behind its TDocText. TestHost can report that no document
 * is open, counts caretChanged calls, records help requests and names a temporary folder as the
 * user folder. The HTML box reads and saves htmlUdskrift.html in that folder. The tests type into
 * fields, click buttons or call the form's methods directly. They then check the enabled state,
 * the selection, the text, the undo steps, the status tips and the accessible names.
 */
#include "app/commands/commandhost.h"
#include "app/commands/findform.h"
#include "app/commands/htmludskriftform.h"
#include "core/text/doctext.h"
#include "core/text/textfile.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using namespace taglund;

namespace {

// Stub host: activeText returns null while open is false, which is how the tests make the form see
// no active document.
struct TestHost : TCommandHost {
    QTextDocument doc;
    // Declared after doc so that doc is already built when the TDocText takes its address.
    TDocText text{&doc};
    bool open = true;
    QString folder;
    // Counts how often a form reports a caret move. Tests compare it to the number of successful
    // finds or writes.
    int caretCalls = 0;
    QStringList help;
    // The const_cast is needed because the override is const but hands out a writable TDocText.
    TDocText *activeText() const override { return open ? const_cast<TDocText *>(&text) : nullptr; }
    QWidget *hostWindow() const override { return nullptr; }
    void caretChanged() override { ++caretCalls; }
    QString userFolder() const override { return folder; }
    // Records each request as "structure/entry", so one list compare checks both parts.
    void helpInfo(const QString &structure, const QString &entry) override { help << structure + "/" + entry; }
};

} // namespace

class TestCommandBoxes : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the mode, the typed search text, whether a document is open, and the expected
    // enabled state of the action buttons.
    void buttonsNeedTextAndDocument_data()
    {
        QTest::addColumn<bool>("replacing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("find, empty") << false << "" << true << false;
        QTest::newRow("find, typed") << false << "abc" << true << true;
        QTest::newRow("find, no document") << false << "abc" << false << false;
        QTest::newRow("replace, empty") << true << "" << true << false;
        QTest::newRow("replace, typed") << true << "a" << true << true;
        QTest::newRow("replace, no document") << true << "a" << false << false;
    }
    void buttonsNeedTextAndDocument()
    {
        QFETCH(bool, replacing);
        QFETCH(QString, typed);
        QFETCH(bool, open);
        QFETCH(bool, enabled);
        TestHost host;
        host.open = open;
        TFindForm form(replacing ? TFindForm::Mode::Replace : TFindForm::Mode::Find, &host);
        // Before anything is typed, the find button is disabled in every row.
        QVERIFY(!form.findButton()->isEnabled());
        QTest::keyClicks(form.searchField(), typed);
        // Called after typing so that the form looks at host.open again, which is false in the "no
        // document" rows.
        form.activeDocumentChanged();
        QCOMPARE(form.findButton()->isEnabled(), enabled);
        if (replacing) {
            QCOMPARE(form.replaceButton()->isEnabled(), enabled);
            QCOMPARE(form.replaceAllButton()->isEnabled(), enabled);
        }
        // Even called directly, nothing happens without a text or a document.
        if (!enabled && replacing) {
            // The document now has matches, so only the empty search text or the missing document
            // can explain replaceAll returning 0 and replaceNext returning false.
            host.text.setText("aaa");
            QCOMPARE(form.replaceAll(), 0);
            QCOMPARE(form.replaceNext(), false);
        }
        // Every button and line edit needs an accessible name; a failure names the offending
        // widget's class.
        for (QWidget *w : form.findChildren<QWidget *>())
            if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w))
                QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
    }

    // "abcabc" with the caret at 6 and direction up: the first find selects 3..6, the next selects
    // 0..3, and the third finds nothing. caretCalls ends at 2, so a failed search does not report
    // a caret move.
    void findUpAndDown()
    {
        TestHost host;
        host.text.setText("abcabc");
        host.text.setSelStart(6);
        TFindForm form(TFindForm::Mode::Find, &host);
        form.searchField()->setText("abc");
        form.upButton()->setChecked(true);
        QTest::mouseClick(form.findButton(), Qt::LeftButton);
        QCOMPARE(host.text.SelStart(), 3);
        QCOMPARE(host.text.SelLength(), 3);
        QVERIFY(form.findNext());
        QCOMPARE(host.text.SelStart(), 0);
        // Nothing further up: the selection stays.
        QVERIFY(!form.findNext());
        QCOMPARE(host.text.SelStart(), 0);
        QCOMPARE(host.text.SelLength(), 3);
        QCOMPARE(host.caretCalls, 2);
        // The down radio is located by its caption "Ned". From the selection 0..3, searching down
        // then selects 3..6.
        QRadioButton *down = nullptr;
        for (QRadioButton *r : form.findChildren<QRadioButton *>())
            if (r->text() == "Ned")
                down = r;
        QVERIFY(down);
        down->setChecked(true);
        QVERIFY(form.findNext());
        QCOMPARE(host.text.SelStart(), 3);
    }

    // In "Abc abcd abc", match case rules out "Abc" at 0 and whole word rules out "abcd" at 4,
    // leaving the match at 9.
    void findOptionsReachTheSearch()
    {
        TestHost host;
        host.text.setText("Abc abcd abc");
        TFindForm form(TFindForm::Mode::Find, &host);
        form.searchField()->setText("abc");
        form.wholeWordBox()->setChecked(true);
        form.matchCaseBox()->setChecked(true);
        QVERIFY(form.findNext());
        QCOMPARE(host.text.SelStart(), 9);
    }

    // Replacing "a" with "aa" in "aaa" gives "aaaaaa". Each original "a" is replaced once and the
    // inserted text is not searched again. The whole replace-all reports one caret move.
    void replaceThroughTheBox()
    {
        TestHost host;
        host.text.setText("aaa");
        TFindForm form(TFindForm::Mode::Replace, &host);
        form.searchField()->setText("a");
        form.replaceField()->setText("aa");
        QTest::mouseClick(form.replaceAllButton(), Qt::LeftButton);
        QCOMPARE(host.text.Text(), QStringLiteral("aaaaaa"));
        QCOMPARE(host.caretCalls, 1);

        // The same form is reused: findNext selects the first "x" at 0, and Replace changes only
        // that selection.
        host.text.setText("x y x");
        form.searchField()->setText("x");
        form.replaceField()->setText("z");
        QVERIFY(form.findNext());
        QCOMPARE(host.text.SelStart(), 0);
        QTest::mouseClick(form.replaceButton(), Qt::LeftButton);
        QCOMPARE(host.text.Text(), QStringLiteral("z y x"));
    }

    void htmlBoxModes()
    {
        QTemporaryDir dir;
        TestHost host;
        host.folder = dir.path();
        // The file holds a byte that is not valid UTF-8 and ends in CRLF. The expected text shows
        // that reload decodes that byte and drops the final line break.
        test::writeAll(dir.filePath("htmlUdskrift.html"), QByteArray("<p>\r\nGr\xF8""d\r\n</p>\r\n"));
        THtmlUdskriftForm box(&host);
        QVERIFY(box.reload());
        QCOMPARE(box.text().Text(), QString::fromUtf8("<p>\r\nGrød\r\n</p>"));
        // Starts splitting lines: readable, not for writing.
        QVERIFY(box.splitting());
        QVERIFY(!box.trueButton()->isEnabled());
        QVERIFY(box.falseButton()->isEnabled());
        QVERIFY(!box.writeButton()->isEnabled());

        // Switching splitting off swaps which mode button is enabled and makes writing possible.
        QTest::mouseClick(box.falseButton(), Qt::LeftButton);
        QVERIFY(!box.splitting());
        QVERIFY(box.trueButton()->isEnabled());
        QVERIFY(!box.falseButton()->isEnabled());
        QVERIFY(box.writeButton()->isEnabled());

        // Without a document the write button is disabled, and a direct writeToDocument call
        // writes nothing and returns 0.
        host.open = false;
        box.activeDocumentChanged();
        QVERIFY(!box.writeButton()->isEnabled());
        QCOMPARE(box.writeToDocument(), 0);
        host.open = true;
        box.activeDocumentChanged();
        QVERIFY(box.writeButton()->isEnabled());

        // Switching back to splitting disables writing again.
        QTest::mouseClick(box.trueButton(), Qt::LeftButton);
        QVERIFY(box.splitting());
        QVERIFY(!box.writeButton()->isEnabled());
    }

    void htmlBoxWritesLinesAtTheCaret()
    {
        QTemporaryDir dir;
        TestHost host;
        host.folder = dir.path();
        test::writeAll(dir.filePath("htmlUdskrift.html"), "<h1>Titel</h1>\r\n<p>tekst</p>\r\n");
        host.text.setText("før\r\nefter");
        // Offset 4 is "før" (3 characters) plus CRLF (2), minus 1? No: it is 3 + 1 for the CR, so
        // the caret sits before the LF; the expected result shows the two file lines land after
        // "før\r\n".
        host.text.setSelStart(4);   // the start of the second line
        THtmlUdskriftForm box(&host);
        // Needed because writing is disabled while the box splits lines.
        box.splitOff();
        // Returns the number of lines written: two for this two-line file. Together they cause one
        // caret report.
        QCOMPARE(box.writeToDocument(), 2);
        QCOMPARE(host.text.Text(), QString::fromUtf8("før\r\n<h1>Titel</h1>\r\n<p>tekst</p>\r\nefter"));
        QCOMPARE(host.caretCalls, 1);
        // All of it is one undo step.
        host.doc.undo();
        QCOMPARE(host.text.Text(), QString::fromUtf8("før\r\nefter"));
    }

    // A missing file gives an empty box and must not raise a message.
    void htmlBoxFiles_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("shown");
        QTest::newRow("missing file: empty box, no message") << false << "";
        QTest::newRow("present") << true << "<b>x</b>";
    }
    void htmlBoxFiles()
    {
        QFETCH(bool, present);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        TestHost host;
        host.folder = dir.path();
        if (present)
            test::writeAll(dir.filePath("htmlUdskrift.html"), shown.toUtf8());
        THtmlUdskriftForm box(&host);
        // The script collects the messages the UI would show, so the test can check that none
        // came. It is removed right after reload.
        ui::Script script;
        ui::setScript(&script);
        QVERIFY(box.reload());
        ui::setScript(nullptr);
        QCOMPARE(box.text().Text(), shown);
        QVERIFY(script.messages.isEmpty());
        box.splitOff();
        // One line is written from a one-line file and none from an empty box.
        QCOMPARE(box.writeToDocument(), present ? 1 : 0);
    }

    void htmlBoxSavesWhatItShows()
    {
        QTemporaryDir dir;
        TestHost host;
        host.folder = dir.path();
        THtmlUdskriftForm box(&host);
        // A character Windows-1252 lacks must survive the round trip.
        const QString html = QString::fromUtf8("<p>Grød → ☃</p>\r\n<p>x</p>");
        box.text().setText(html);
        QString error;
        // On failure, saveFile fills error, which becomes the test's failure text.
        QVERIFY2(box.saveFile(&error), qPrintable(error));
        QVERIFY(box.reload());
        QCOMPARE(box.text().Text(), html);
    }

    void htmlBoxHintsAndHelp()
    {
        TestHost host;
        THtmlUdskriftForm box(&host);
        // The status tip event is sent by hand, as hovering would send it, so that the status line
        // shows the tip.
        QStatusTipEvent tip(box.falseButton()->statusTip());
        QCoreApplication::sendEvent(box.falseButton(), &tip);
        QCOMPARE(box.statusLine()->currentMessage(),
                 QStringLiteral("Opdel i linjer skal være False før udskrivning i dokument"));
        QCOMPARE(box.trueButton()->statusTip(), QStringLiteral("Opdel i linjer gør teksten læselig"));
        auto buttons = box.findChildren<QAbstractButton *>();
        for (QAbstractButton *b : buttons) {
            QVERIFY(!b->accessibleName().isEmpty());
            // Only buttons whose accessible name begins with "Information" are clicked. Exactly
            // one help request must result.
            if (b->accessibleName().startsWith("Information"))
                b->click();
        }
        QCOMPARE(host.help, QStringList{"Information/Omskriver tekstfiler til Html"});
    }
};

// Expands to the main function that runs every private slot as a test.
QTEST_MAIN(TestCommandBoxes)
#include "tst_commandboxes.moc"
