// Pages saved through the program keep their bytes: the encoding a page was
// read in, XML's own default, and character references only where they
// mean a character. Each case opens a file on disk, types as a user does,
// saves with Ctrl+S and compares the file byte for byte.
#include "app/mainform.h"
#include "appstart.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QDir>
#include <QKeyEvent>
#include <QtTest>

#include <memory>

using namespace taglund;

Q_DECLARE_METATYPE(taglund::ui::Answer)

namespace {

struct Program {
    test::TempRoot root;
    ui::Script script;
    std::unique_ptr<Tmainform> main;

    Program()
    {
        ui::setScript(&script);
        main = std::make_unique<Tmainform>(QStringLiteral("/opt/taglund"), QStringList());
        main->show();
        test::waitForStartFiles(*main);
        test::closeFilebox(*main);
        main->activateWindow();
        QTest::qWaitForWindowActive(main.get());
    }
    ~Program()
    {
        main.reset();
        ui::setScript(nullptr);
    }
    Twinform *open(const QString &name, const QByteArray &bytes)
    {
        const QString path = root.file(name);
        test::writeAll(path, bytes);
        Twinform *w = main->openwin(path);
        if (w)
            w->editorWidget()->setFocus();
        return w;
    }
    // Any character, also outside Latin-1, as a key press carrying its text.
    static void type(Twinform *w, const QString &text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w->editorWidget(), &press);
            QApplication::sendEvent(w->editorWidget(), &release);
        }
    }
    // A change and its undoing by hand: the page is modified, its text as read.
    static void touch(Twinform *w)
    {
        type(w, QStringLiteral("x"));
        QTest::keyClick(w->editorWidget(), Qt::Key_Backspace);
    }
    static void key(Twinform *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier)
    {
        // The commands' update after a change runs while events are handled.
        QCoreApplication::processEvents();
        QTest::keyClick(w->editorWidget(), k, m);
    }
    // Puts the caret on the first "@" of the text and selects it.
    static void selectMarker(Twinform *w)
    {
        const int at = w->text().CaretFromTextIndex(int(w->text().Text().indexOf(u'@')));
        w->text().setSelStart(at);
        w->text().setSelLength(1);
    }
};

const QString kStar = QString(QChar(0x2605));

} // namespace

class TestTegnsaet : public QObject {
    Q_OBJECT
private slots:
    // A page saved as it was read gives back its bytes; a page whose bytes
    // are not the UTF-8 it declares says so when it opens and asks which
    // of the two to save in.
    void pagesKeepTheirBytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<ui::Answer>>("answers");
        QTest::addColumn<QByteArray>("saved");     // empty: the bytes as they were
        QTest::addColumn<QString>("shown");        // the text after the save; empty: as read
        QTest::addColumn<bool>("status");          // the status bar told of the disagreement
        const QByteArray u8 = "<meta charset=\"utf-8\">\r\n<p>bl\xC3\xA5" "b\xC3\xA6r";
        const QByteArray mixed = u8 + " \xE9t</p>\r\n";
        QTest::newRow("utf-8 declared, one latin-1 byte, as read")
            << "side.html" << mixed << QList<ui::Answer>{ui::Answer::Ja} << QByteArray() << QString() << true;
        QTest::newRow("utf-8 declared, one latin-1 byte, as utf-8")
            << "side.html" << mixed << QList<ui::Answer>{ui::Answer::Nej, ui::Answer::Ja}
            << u8 + " \xC3\xA9t</p>\r\n" << QString::fromUtf8("<meta charset=\"utf-8\">\r\n<p>blåbær ét</p>\r\n")
            << true;
        QTest::newRow("utf-8 declared, one latin-1 byte, neither")
            << "side.html" << mixed << QList<ui::Answer>{ui::Answer::Nej, ui::Answer::Nej} << QByteArray()
            << QString() << true;
        QTest::newRow("utf-8 declared, box closed")
            << "side.html" << mixed << QList<ui::Answer>{ui::Answer::Ingen, ui::Answer::Ingen} << QByteArray()
            << QString() << true;
        QTest::newRow("utf-8 declared and valid")
            << "side.html" << QByteArray("<meta charset=\"utf-8\">\n<p>bl\xC3\xA5" "b\xC3\xA6r</p>\n") << QList<ui::Answer>{} << QByteArray() << QString() << false;
        QTest::newRow("windows-1252 declared")
            << "side.asp" << QByteArray("<meta charset=\"windows-1252\">\r\n<p>bl\xE5" "b\xE6r \x80</p>")
            << QList<ui::Answer>{} << QByteArray() << QString() << false;
        QTest::newRow("undeclared windows-1252")
            << "side.inc" << QByteArray("<p>\xE6\xF8\xE5</p>\n") << QList<ui::Answer>{} << QByteArray() << QString()
            << false;
        QTest::newRow("style sheet declared utf-8, latin-1 bytes")
            << "stil.css" << QByteArray("@charset \"utf-8\";\n/* \xE6 */\np { }\n") << QList<ui::Answer>{ui::Answer::Ja}
            << QByteArray() << QString() << true;
        QTest::newRow("script carries no declaration")
            << "kode.js" << QByteArray("// <meta charset=\"utf-8\">\n// \xE6\n") << QList<ui::Answer>{} << QByteArray()
            << QString() << false;
    }
    void pagesKeepTheirBytes()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QList<ui::Answer>, answers);
        QFETCH(QByteArray, saved);
        QFETCH(QString, shown);
        QFETCH(bool, status);
        Program p;
        Twinform *w = p.open(name, bytes);
        QVERIFY(w);
        QCOMPARE(p.main->statusText(5).contains(QStringLiteral("men den er ikke skrevet i UTF-8")), status);
        const QString read = w->text().Text();
        p.touch(w);
        p.script.answers = answers;
        p.key(w, Qt::Key_S);
        QCOMPARE(p.script.asked.size(), answers.size());
        if (status)
            QVERIFY(p.script.asked.first().startsWith(QStringLiteral("Filen ") + name + QStringLiteral(" erklærer")));
        const bool written = answers.isEmpty() || answers.contains(ui::Answer::Ja);
        QCOMPARE(test::readAll(p.root.file(name)), saved.isEmpty() ? bytes : saved);
        QCOMPARE(w->text().Modified(), !written);
        QCOMPARE(w->text().Text(), shown.isEmpty() ? read : shown);
        if (!written)
            return;
        // Saved again: no second question, the same bytes.
        p.touch(w);
        p.key(w, Qt::Key_S);
        QCOMPARE(p.script.asked.size(), answers.size());
        QCOMPARE(test::readAll(p.root.file(name)), saved.isEmpty() ? bytes : saved);
    }

    // Kept in Windows-1252 as read, the page is given a character that code
    // page lacks: it can only become the UTF-8 it declares, read as meant.
    void keptPageOutgrowsWindows1252()
    {
        Program p;
        Twinform *w = p.open("side.html", "<meta charset=\"utf-8\">\r\n<p>bl\xC3\xA5 \xE9t</p>\r\n");
        QVERIFY(w);
        p.touch(w);
        p.script.answers = {ui::Answer::Ja};
        p.key(w, Qt::Key_S);
        QCOMPARE(p.script.asked.size(), 1);
        p.key(w, Qt::Key_End);
        p.type(w, kStar);
        p.script.answers = {ui::Answer::Nej};
        p.key(w, Qt::Key_S);
        QCOMPARE(p.script.asked.size(), 2);
        QVERIFY(p.script.asked[1].contains(QStringLiteral("kan ikke længere gemmes som Windows-1252")));
        QVERIFY(w->text().Modified());
        QCOMPARE(test::readAll(p.root.file("side.html")), QByteArray("<meta charset=\"utf-8\">\r\n<p>bl\xC3\xA5 \xE9t</p>\r\n"));
        p.script.answers = {ui::Answer::Ja};
        p.key(w, Qt::Key_S);
        QCOMPARE(test::readAll(p.root.file("side.html")),
                 QByteArray("<meta charset=\"utf-8\">\r\n<p>bl\xC3\xA5 \xC3\xA9t</p>\r\n\xE2\x98\x85"));
        QCOMPARE(w->text().Text(), QString::fromUtf8("<meta charset=\"utf-8\">\r\n<p>blå ét</p>\r\n") + kStar);
    }

    // XML without a declaration is UTF-8; its narrow charsets hold only
    // their own characters.
    void xmlCharsets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");     // empty: a new document
        QTest::addColumn<QString>("typed");        // at the end of the text
        QTest::addColumn<QList<ui::Answer>>("answers");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("xml without declaration, ascii, typed æ")
            << "tegning.xml" << QByteArray("<svg>\n</svg>\n") << "æ" << QList<ui::Answer>{}
            << QByteArray("<svg>\n</svg>\n\xC3\xA6");
        QTest::newRow("xml without declaration, utf-8, as read")
            << "data.xml" << QByteArray("<a>\xC3\xA6</a>\r\n") << "" << QList<ui::Answer>{}
            << QByteArray("<a>\xC3\xA6</a>\r\n");
        QTest::newRow("wsf without declaration, not utf-8: as read")
            << "vis.wsf" << QByteArray("<a>\xE6</a>\r\n") << "" << QList<ui::Answer>{ui::Answer::Ja}
            << QByteArray("<a>\xE6</a>\r\n");
        QTest::newRow("iso-8859-1 as read")
            << "data.xml" << QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<a>\xE6</a>\n") << ""
            << QList<ui::Answer>{} << QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<a>\xE6</a>\n");
        QTest::newRow("iso-8859-1 has no euro: saved as utf-8")
            << "data.xml" << QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<a>\xE6</a>\n") << "€"
            << QList<ui::Answer>{ui::Answer::Ja}
            << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a>\xC3\xA6</a>\n\xE2\x82\xAC");
        QTest::newRow("us-ascii has no æ: not saved")
            << "job.wsf" << QByteArray("<?xml version=\"1.0\" encoding=\"us-ascii\"?>\r\n<job></job>\r\n") << "æ"
            << QList<ui::Answer>{ui::Answer::Nej}
            << QByteArray("<?xml version=\"1.0\" encoding=\"us-ascii\"?>\r\n<job></job>\r\n");
        QTest::newRow("new xml document") << "ny.xml" << QByteArray() << "<a>æ€</a>" << QList<ui::Answer>{}
                                          << QByteArray("<a>\xC3\xA6\xE2\x82\xAC</a>");
    }
    void xmlCharsets()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, typed);
        QFETCH(QList<ui::Answer>, answers);
        QFETCH(QByteArray, saved);
        Program p;
        const QString path = p.root.file(name);
        Twinform *w = nullptr;
        if (bytes.isEmpty()) {
            w = p.main->openwin(QString(), QStringLiteral("*.xml"));
            p.script.saveFileName = [&](const QString &, const QString &) { return path; };
        } else {
            w = p.open(name, bytes);
        }
        QVERIFY(w);
        w->editorWidget()->setFocus();
        p.key(w, Qt::Key_End);
        if (typed.isEmpty())
            p.touch(w);
        else
            p.type(w, typed);
        p.script.answers = answers;
        p.key(w, Qt::Key_S);
        QCOMPARE(p.script.asked.size(), answers.size());
        QCOMPARE(test::readAll(path), saved);
    }

    // "Skriv som tegnreferencer" writes references where they mean the
    // character; a character in script, style, server code or a comment
    // makes the page UTF-8 instead. The references go into the document
    // only once the file is written, as one undo step.
    void referencesOnlyWhereTheyMeanACharacter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("body");     // "@" is replaced by a typed star
        QTest::addColumn<QByteArray>("saved");    // the body as saved; "*" for the star in UTF-8
        QTest::addColumn<bool>("references");     // the reference question was asked
        QTest::newRow("text") << "side.html" << QByteArray("<p>@ og \xE6</p>") << QByteArray("<p>&#9733; og \xE6</p>")
                              << true;
        QTest::newRow("attribute value") << "side.html" << QByteArray("<img alt='@' src=\"a.png\">")
                                         << QByteArray("<img alt='&#9733;' src=\"a.png\">") << true;
        QTest::newRow("script") << "side.html" << QByteArray("<script>var s = \"@\";</script>")
                                << QByteArray("<script>var s = \"*\";</script>") << false;
        QTest::newRow("style") << "side.html" << QByteArray("<STYLE media=\"print\">p:after{content:\"@\"}</style>")
                               << QByteArray("<STYLE media=\"print\">p:after{content:\"*\"}</style>") << false;
        QTest::newRow("server code") << "side.asp" << QByteArray("<p><% s = \"@\" %></p>")
                                     << QByteArray("<p><% s = \"*\" %></p>") << false;
        QTest::newRow("server code in a value") << "side.asp" << QByteArray("<a title=\"<%= \"@\" %>\">x</a>")
                                                << QByteArray("<a title=\"<%= \"*\" %>\">x</a>") << false;
        QTest::newRow("comment") << "side.html" << QByteArray("<!-- @ -->") << QByteArray("<!-- * -->") << false;
        QTest::newRow("text after a script") << "side.html" << QByteArray("<script>if (a<b) x();</script><b>@</b>")
                                             << QByteArray("<script>if (a<b) x();</script><b>&#9733;</b>") << true;
    }
    void referencesOnlyWhereTheyMeanACharacter()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, saved);
        QFETCH(bool, references);
        Program p;
        const QByteArray head = "<meta charset=\"windows-1252\">\r\n";
        Twinform *w = p.open(name, head + body + "\r\n");
        QVERIFY(w);
        p.selectMarker(w);
        p.type(w, kStar);
        const QString typed = w->text().Text();
        p.script.answers = {ui::Answer::Ja};
        p.key(w, Qt::Key_S);
        QCOMPARE(p.script.asked.size(), 1);
        QCOMPARE(p.script.asked[0].contains(QStringLiteral("tegnreferencer")), references);
        QCOMPARE(p.script.asked[0].contains(QStringLiteral("script, typografi eller serverkode")), !references);
        const QByteArray expected =
            references ? head + saved + "\r\n"
                       : "<meta charset=\"utf-8\">\r\n" + QByteArray(saved).replace("*", "\xE2\x98\x85") + "\r\n";
        QCOMPARE(test::readAll(p.root.file(name)), expected);
        QVERIFY(!w->text().Modified());
        // The document shows what was written; one Ctrl+Z gives back what was typed.
        QCOMPARE(w->text().Text(), references ? QString::fromLatin1(expected) : QString::fromUtf8(expected));
        p.key(w, Qt::Key_Z);
        QCOMPARE(w->text().Text(), typed);
    }

    // Several references are one undo step, and a write that fails changes nothing.
    void referencesAreOneStepAndOnlyAfterTheWrite()
    {
        Program p;
        const QByteArray page = "<meta charset=\"windows-1252\">\r\n<p>@</p>\r\n";
        Twinform *w = p.open("side.html", page);
        QVERIFY(w);
        p.selectMarker(w);
        p.type(w, kStar + QStringLiteral(" og ") + kStar + QChar(0x2603));
        const QString typed = w->text().Text();
        // The file's place is taken by a folder: the write fails.
        const QString path = p.root.file("side.html");
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        // Not read again from the folder; overwritten; written with references.
        p.script.answers = {ui::Answer::Nej, ui::Answer::Ja, ui::Answer::Ja};
        p.key(w, Qt::Key_S);
        QCOMPARE(p.script.asked.size(), 3);
        QVERIFY(p.script.asked[2].contains(QStringLiteral("tegnreferencer")));
        QCOMPARE(p.script.messages.size(), 1);
        QVERIFY2(p.script.messages[0].startsWith(QStringLiteral("Filen ") + path + QStringLiteral(" kunne ikke gemmes")),
                 qPrintable(p.script.messages[0]));
        QCOMPARE(w->text().Text(), typed);
        QVERIFY(w->text().Modified());
        QVERIFY(QDir().rmdir(path));
        p.script.answers = {ui::Answer::Ja};
        p.key(w, Qt::Key_S);
        QCOMPARE(test::readAll(path), "<meta charset=\"windows-1252\">\r\n<p>&#9733; og &#9733;&#9731;</p>\r\n");
        p.key(w, Qt::Key_Z);
        QCOMPARE(w->text().Text(), typed);
    }
};

QTEST_MAIN(TestTegnsaet)
#include "tst_tegnsaet.moc"
