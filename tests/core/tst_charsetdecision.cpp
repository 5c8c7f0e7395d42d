/*
 * Checks how a page's declared charset is found, weighed against its text and the encoding it was
 * read in, and then used when reading and saving. The pure functions come first
 * (findCharsetDeclaration, decideCharset, decodeDeclaredDocument, readCharset and
 * decideSaveCharset), each driven by a data table of inputs and the expected encoding and flags.
 * settleDeclaredCharset runs on a TDocText with a callback that records each question and replies
 * from a list, so both the number of questions and the rewritten text can be checked. kodeZoner is
 * compared letter by letter with a zone string. The last two tests drive a TestHost window through
 * Gem, lukDokument and openwin, with a ui::Script that answers in order and is cleared with
 * setScript(nullptr) at the end.
 */
#include "core/text/charsetdecision.h"
#include "core/text/kodezoner.h"
#include "core/text/doctext.h"
#include "core/text/textfile.h"
#include "support/testhost.h"
#include "support/testsupport.h"
#include "core/winform.h"
#include "ui/questions.h"

#include <QTextDocument>
#include <QtTest>

using namespace taglund;

// Registers the custom types used as data columns, so QTest can store them in QVariant and fetch
// them.
Q_DECLARE_METATYPE(taglund::TextEncoding)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(taglund::ui::Answer)

namespace {

// A character outside the Basic Multilingual Plane: it takes two UTF-16 units and has no
// Windows-1252 form, which is why it forces a question or a mark in the rows below.
const QString kEmoji = QString::fromUtf8("😀");

// Wraps head and body in a minimal HTML skeleton with CR LF breaks, so declarations sit in a head
// as they would in a real page; the body follows <body> directly, with no break.
QString page(const QString &head, const QString &body)
{
    return "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n" + head + "\r\n</head>\r\n<body>" + body + "</body>\r\n</html>\r\n";
}

} // namespace

class TestCharsetDecision : public QObject {
    Q_OBJECT
private slots:
    void declarations_data()
    {
        // ext chooses the kind of declaration searched for, through charsetKindFor, so the same
        // tag can count for one extension and not for another, as the wsf and txt rows show.
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");   // empty: no declaration
        QTest::newRow("meta charset") << ".html" << page("<meta charset=\"utf-8\">", "") << "utf-8";
        // Expected names are lower case however the source spells them.
        QTest::newRow("meta single quotes, capitals")
            << ".htm" << page("<META CharSet='Windows-1252'>", "") << "windows-1252";
        QTest::newRow("meta unquoted self-closed") << ".html" << page("<meta charset=utf-8/>", "") << "utf-8";
        QTest::newRow("http-equiv")
            << ".asp"
            << page("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">", "")
            << "iso-8859-1";
        // The charset can come from the content attribute even when it appears before http-equiv,
        // and even with spaces around the equals sign.
        QTest::newRow("content before http-equiv")
            << ".html" << page("<meta content=\"text/html;charset = UTF-8\" http-equiv=\"content-type\">", "")
            << "utf-8";
        QTest::newRow("other meta first")
            << ".html" << page("<meta name=\"viewport\" content=\"width=device-width\">\r\n<meta charset=\"utf-8\">", "")
            << "utf-8";
        // A declaration inside a comment counts for nothing, and so does a tag whose name merely
        // starts with meta.
        QTest::newRow("commented out") << ".html" << page("<!-- <meta charset=\"utf-8\"> -->", "") << "";
        QTest::newRow("metadata is no meta") << ".html" << page("<metadata charset=\"utf-8\">", "") << "";
        // An XML declaration also counts in an HTML page, while a .wsf file ignores meta tags and
        // accepts only the XML form.
        QTest::newRow("xml declaration in a page")
            << ".html" << "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<html></html>" << "windows-1252";
        QTest::newRow("wsf") << ".wsf" << "<?xml version=\"1.0\" encoding='UTF-8' ?>\r\n<job></job>" << "utf-8";
        QTest::newRow("wsf ignores meta") << ".wsf" << "<job><meta charset=\"utf-8\"></job>" << "";
        // For CSS, the rows accept @charset only at the very start and only with double quotes.
        QTest::newRow("css") << ".css" << "@charset \"UTF-8\";\r\nbody { color: red }" << "utf-8";
        QTest::newRow("css not first") << ".css" << "body {}\r\n@charset \"utf-8\";" << "";
        QTest::newRow("css single quote") << ".css" << "@charset 'utf-8';" << "";
        // Script and plain text carry no declaration, even when they contain one word for word.
        QTest::newRow("script carries none") << ".js" << "// <meta charset=\"utf-8\">" << "";
        QTest::newRow("plain text") << ".txt" << "<meta charset=\"utf-8\">" << "";
        // Twenty thousand spaces push the tag past the point where the search stops looking.
        QTest::newRow("too far down")
            << ".html" << QString(20000, u' ') + "<meta charset=\"utf-8\">" << "";
    }
    void declarations()
    {
        QFETCH(QString, ext);
        QFETCH(QString, text);
        QFETCH(QString, name);
        const TCharsetDeclaration d = findCharsetDeclaration(text, charsetKindFor(ext));
        QCOMPARE(d.name, name);
        QCOMPARE(d.found(), !name.isEmpty());
        // The span at d.at of d.length covers only the name itself, without quotes or attribute,
        // so the slice, lower-cased, equals the expected name.
        if (d.found())
            QCOMPARE(text.mid(d.at, d.length).toLower(), name);
    }

    void decisions_data()
    {
        QTest::addColumn<QString>("declared");
        QTest::addColumn<QString>("text");
        // readAs is the encoding the file was read in. declaredWins says the declared name chose
        // the result. The rows expect ask only when the text holds a character the chosen charset
        // lacks.
        QTest::addColumn<TextEncoding>("readAs");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<bool>("declaredWins");
        QTest::addColumn<bool>("ask");
        const QString danish = QString::fromUtf8("æøå€");
        const auto cp = TextEncoding::Cp1252, u8 = TextEncoding::Utf8, bom = TextEncoding::Utf8Bom;
        // A declared UTF-8 overrides a Windows-1252 reading, and a declared windows-1252 overrides
        // a UTF-8 reading, as long as the text fits.
        QTest::newRow("utf-8 new page") << "utf-8" << danish << cp << u8 << true << false;
        QTest::newRow("utf-8 emoji") << "utf-8" << kEmoji << cp << u8 << true << false;
        QTest::newRow("windows-1252 from utf-8 file") << "windows-1252" << danish << u8 << cp << true << false;
        QTest::newRow("windows-1252 emoji") << "windows-1252" << kEmoji << cp << cp << true << true;
        // iso-8859-1 is handled as Cp1252, so the euro sign fits and nothing is asked.
        QTest::newRow("iso-8859-1 euro") << "iso-8859-1" << danish << cp << cp << true << false;
        // A reading with a byte-order mark beats any declaration, so declaredWins is false.
        QTest::newRow("mark wins") << "windows-1252" << kEmoji << bom << bom << false << false;
        QTest::newRow("utf-16 mark wins") << "utf-8" << danish << TextEncoding::Utf16LE << TextEncoding::Utf16LE
                                          << false << false;
        // An unknown name, or no name at all, falls back to the older rule: keep the read encoding
        // unless the text needs more, in which case a UTF-8 mark is added.
        QTest::newRow("unknown name, old rule") << "koi8-r" << danish << cp << cp << false << false;
        QTest::newRow("none, old rule keeps utf-8") << "" << danish << u8 << u8 << false << false;
        QTest::newRow("none, emoji gets a mark") << "" << kEmoji << cp << bom << false << false;
    }
    void decisions()
    {
        QFETCH(QString, declared);
        QFETCH(QString, text);
        QFETCH(TextEncoding, readAs);
        QFETCH(TextEncoding, encoding);
        QFETCH(bool, declaredWins);
        QFETCH(bool, ask);
        const TCharsetDecision d = decideCharset(declared, text, readAs);
        QCOMPARE(d.encoding, encoding);
        QCOMPARE(d.declared, declaredWins);
        QCOMPARE(d.ask, ask);
    }

    void reading_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextEncoding>("encoding");
        const QByteArray u8meta = "<meta charset=\"utf-8\">";
        const QByteArray cpmeta = "<meta charset=\"windows-1252\">";
        // decodeDeclaredDocument starts from raw bytes. Under a windows-1252 declaration, the
        // bytes C3 A6 come out as the two characters Ã¦, even though they are valid UTF-8.
        QTest::newRow("declared 1252, bytes look like utf-8")
            << ".html" << cpmeta + "\xC3\xA6" << QString::fromUtf8("<meta charset=\"windows-1252\">Ã¦")
            << TextEncoding::Cp1252;
        QTest::newRow("declared utf-8") << ".html" << u8meta + "\xC3\xA6" << QString::fromUtf8("<meta charset=\"utf-8\">æ")
                                        << TextEncoding::Utf8;
        // Pure ASCII under a utf-8 declaration still reports Utf8, not Cp1252.
        QTest::newRow("declared utf-8, ascii only") << ".html" << u8meta << QString::fromLatin1(u8meta)
                                                    << TextEncoding::Utf8;
        // When a utf-8 declaration sits over bytes that are not valid UTF-8, the reading falls
        // back to Cp1252, so the lone byte survives as æ rather than being lost.
        QTest::newRow("declared utf-8 but is not: nothing lost")
            << ".html" << u8meta + "\xE6" << QString::fromUtf8("<meta charset=\"utf-8\">æ") << TextEncoding::Cp1252;
        // A leading UTF-8 mark beats the windows-1252 declaration, and the mark does not appear in
        // the text.
        QTest::newRow("mark wins") << ".html" << "\xEF\xBB\xBF" + cpmeta + "\xC3\xA6"
                                   << QString::fromUtf8("<meta charset=\"windows-1252\">æ") << TextEncoding::Utf8Bom;
        QTest::newRow("css") << ".css" << QByteArray("@charset \"windows-1252\";\xC3\xA6")
                             << QString::fromUtf8("@charset \"windows-1252\";Ã¦") << TextEncoding::Cp1252;
        // A .js file ignores the meta tag and keeps the older rule, which reads valid UTF-8 as
        // Utf8.
        QTest::newRow("script: old rule") << ".js" << cpmeta + "\xC3\xA6"
                                          << QString::fromUtf8("<meta charset=\"windows-1252\">æ") << TextEncoding::Utf8;
    }
    void reading()
    {
        QFETCH(QString, ext);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(TextEncoding, encoding);
        const DecodedText d = decodeDeclaredDocument(bytes, ext);
        QCOMPARE(d.text, text);
        QCOMPARE(d.encoding, encoding);
    }

    // Both ways out of a page that declares a charset too small for its text.
    void settling_data()
    {
        // answers are the replies given to the questions, in order. questions is how many should
        // be asked, write is what settleDeclaredCharset returns, and after is the text it should
        // leave behind.
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("write");
        QTest::addColumn<QString>("after");
        const QString head = "<meta charset=\"windows-1252\">\r\n";
        const QString euro = QString::fromUtf8("€");
        // Answering yes to the first question turns each character outside Windows-1252 into one
        // decimal reference for its whole code point; the euro sign stays, because Windows-1252
        // holds it.
        QTest::newRow("references") << ".html" << head + "a" + kEmoji + "b\r\n" + euro + QChar(0x2603)
                                    << QList<bool>{true} << 1 << true
                                    << head + "a&#128512;b\r\n" + euro + "&#9731;";
        // Answering no to references and then yes rewrites the declaration to utf-8 and leaves the
        // emoji as it is.
        QTest::newRow("utf-8") << ".html" << head + kEmoji << QList<bool>{false, true} << 2 << true
                               << "<meta charset=\"utf-8\">\r\n" + kEmoji;
        // Two noes leave the text untouched and return false, so nothing should be written.
        QTest::newRow("neither") << ".html" << head + kEmoji << QList<bool>{false, false} << 2 << false
                                 << head + kEmoji;
        // CSS gets no offer of references, so its single question is about switching @charset to
        // utf-8.
        QTest::newRow("css has no references")
            << ".css" << "@charset \"iso-8859-1\";\r\na{content:\"" + kEmoji + "\"}" << QList<bool>{true} << 1 << true
            << "@charset \"utf-8\";\r\na{content:\"" + kEmoji + "\"}";
        // When the text fits the declared charset, nothing is asked and the result is true.
        QTest::newRow("nothing to ask") << ".html" << head + euro << QList<bool>{} << 0 << true << head + euro;
    }
    void settling()
    {
        QFETCH(QString, ext);
        QFETCH(QString, text);
        QFETCH(QList<bool>, answers);
        QFETCH(int, questions);
        QFETCH(bool, write);
        QFETCH(QString, after);
        QTextDocument doc;
        TDocText t(&doc);
        t.setText(text);
        // The caret is placed at the end so that the test can check that rewriting keeps it there.
        t.setSelStart(t.Length());
        QStringList asked;
        const bool ok = settleDeclaredCharset(t, ext, TextEncoding::Cp1252, [&](const QString &q) {
            asked << q;
            // Each question is recorded and answered from the list by position. A question past
            // the end of the list gets false, thanks to the short-circuit, so an extra question
            // shows up as a count mismatch rather than as an out-of-range read.
            return asked.size() <= answers.size() && answers[asked.size() - 1];
        });
        QCOMPARE(ok, write);
        QCOMPARE(asked.size(), questions);
        QCOMPARE(t.Text(), after);
        QCOMPARE(t.SelStart(), t.Length());   // the caret stays at the end it was at
        // After a successful settle, deciding again on the new text must raise no question.
        if (ok)
            QVERIFY(!decideDocumentCharset(t.Text(), ext, TextEncoding::Cp1252).ask);
    }

    // Each character of a page by the letter of its stretch: t text,
    // v attribute value, k script, style or server code, o markup and comments.
    void zones_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("zones");
        QTest::newRow("text and a tag") << "a<b>c</b>" << "toootoooo";
        QTest::newRow("quoted values") << "<a href=\"x\" title='y z'>" << "ooooooooovooooooooovvvoo";
        // An unquoted value runs up to the closing >, and that > is markup again.
        QTest::newRow("unquoted value") << "<td width=5>x" << "oooooooooovot";
        // Script content counts as code up to its end tag, even across a < sign, and the style row
        // shows that tag names match in any case.
        QTest::newRow("script to its end tag") << "<script>a<b</script>c" << "ooooooookkkooooooooot";
        QTest::newRow("style in capitals") << "<STYLE>p{}</style>" << "oooooookkkoooooooo";
        // Server code is code in full, delimiters included, even inside a quoted attribute value,
        // while the quotes around it stay markup.
        QTest::newRow("server code") << "x<%= y %>z" << "tkkkkkkkkt";
        QTest::newRow("server code in a value") << "<a b=\"<%=\"q\"%>\">" << "ooooookkkkkkkkoo";
        QTest::newRow("comment") << "<!-- x -->y" << "oooooooooot";
        // A < that no tag name follows stays text.
        QTest::newRow("lone less-than") << "a < b" << "ttttt";
        // An unclosed script runs to the end of the page.
        QTest::newRow("unclosed script") << "<script>x" << "ooooooook";
        QTest::newRow("php") << "<?php echo 1; ?>!" << "kkkkkkkkkkkkkkkkt";
    }
    void zones()
    {
        QFETCH(QString, page);
        QFETCH(QString, zones);
        // zoneAt maps an index to its stretch. The int cast indexes "tvko", so this depends on the
        // zone enum order being text, value, code, markup.
        const std::vector<TZoneStykke> stykker = kodeZoner(page);
        QString got;
        for (qsizetype i = 0; i < page.size(); ++i)
            got += QStringLiteral("tvko")[int(zoneAt(stykker, i))];
        QCOMPARE(got, zones);
    }

    // Bytes meant as UTF-8 but read as Windows-1252, read again as meant.
    void utf8WhereValid_data()
    {
        // Each row decodes its bytes as Windows-1252 first, as a wrong reading would;
        // asUtf8WhereValid should turn valid UTF-8 runs back into their characters and leave the
        // rest alone.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("meant");
        QTest::newRow("all utf-8") << QByteArray("bl\xC3\xA5") << QString::fromUtf8("blå");
        // A lone byte that starts no valid sequence stays as its Windows-1252 character, while the
        // valid sequence before it is rejoined.
        QTest::newRow("one latin-1 byte") << QByteArray("\xC3\xA6 \xE9t") << QString::fromUtf8("æ ét");
        // A sequence cut short at the end is left exactly as read.
        QTest::newRow("cut sequence") << QByteArray("a\xE2\x82") << QString::fromUtf8("aâ‚");
        QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80!") << kEmoji + "!";
        // An overlong form is not valid UTF-8, so it stays as two Windows-1252 characters.
        QTest::newRow("overlong stays") << QByteArray("\xC0\xAF") << QString::fromUtf8("À¯");
        // The lone 0x80 byte, read as Windows-1252, already gives €, which matches the rejoined
        // sequence before it.
        QTest::newRow("euro sign") << QByteArray("\xE2\x82\xAC \x80") << QString::fromUtf8("€ €");
    }
    void utf8WhereValid()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, meant);
        QCOMPARE(asUtf8WhereValid(TextFile::decodeText(bytes, TextEncoding::Cp1252)), meant);
        // A character typed since (outside Windows-1252) passes through.
        QCOMPARE(asUtf8WhereValid(TextFile::decodeText(bytes, TextEncoding::Cp1252) + kEmoji), meant + kEmoji);
    }

    void readingFindsDisagreement_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QString>("declared");
        // disagrees flags bytes that do not fit the declaration, or XML with no declaration whose
        // bytes are not valid UTF-8. declared stays empty when no declaration applies, including
        // when a mark decided the encoding.
        QTest::addColumn<bool>("disagrees");
        const auto cp = TextEncoding::Cp1252, u8 = TextEncoding::Utf8;
        QTest::newRow("utf-8 declared, latin-1 byte") << ".html" << QByteArray("<meta charset=utf-8>\xE9") << cp << "utf-8" << true;
        QTest::newRow("utf-8 declared, valid") << ".html" << QByteArray("<meta charset=utf-8>\xC3\xA9") << u8 << "utf-8" << false;
        QTest::newRow("utf-8 declared, ascii") << ".asp" << QByteArray("<meta charset=utf-8>") << u8 << "utf-8" << false;
        QTest::newRow("xml without declaration, ascii") << ".xml" << QByteArray("<a/>") << u8 << "" << false;
        QTest::newRow("xml without declaration, latin-1") << ".wsf" << QByteArray("<a>\xE6</a>") << cp << "" << true;
        // An XML declaration of ISO-8859-1 matches a Cp1252 reading, so nothing disagrees.
        QTest::newRow("xml latin-1 declared") << ".xml" << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE6</a>")
                                               << cp << "iso-8859-1" << false;
        // An HTML page with no declaration is not flagged, unlike XML in the same case.
        QTest::newRow("page without declaration") << ".html" << QByteArray("\xE6") << cp << "" << false;
        // The mark decides, and the meta tag's name is not even reported.
        QTest::newRow("marked utf-8 wins") << ".html" << QByteArray("\xEF\xBB\xBF<meta charset=windows-1252>")
                                            << TextEncoding::Utf8Bom << "" << false;
        QTest::newRow("script: no declaration") << ".js" << QByteArray("// charset=utf-8 \xE6") << cp << "" << false;
    }
    void readingFindsDisagreement()
    {
        QFETCH(QString, ext);
        QFETCH(QByteArray, bytes);
        QFETCH(TextEncoding, encoding);
        QFETCH(QString, declared);
        QFETCH(bool, disagrees);
        const TCharsetReading r = readCharset(bytes, ext);
        QCOMPARE(r.encoding, encoding);
        QCOMPARE(r.declared, declared);
        QCOMPARE(r.disagrees, disagrees);
    }

    // What a save writes, given what was read.
    void saveDecisions_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextEncoding>("readAs");
        QTest::addColumn<std::optional<QString>>("readDeclaration");
        QTest::addColumn<TextEncoding>("encoding");
        // readDeclaration is what was declared when the file was read: nullopt for a new document,
        // an empty string when the reading found none.
        QTest::addColumn<bool>("ask");
        const auto cp = TextEncoding::Cp1252, u8 = TextEncoding::Utf8, bom = TextEncoding::Utf8Bom;
        const QString u8page = "<meta charset=\"utf-8\">";
        const QString cppage = "<meta charset=\"windows-1252\">";
        const std::optional<QString> none;
        // A utf-8 page that was read as Windows-1252 stays Cp1252 on save while its declaration is
        // still the one it was read with; the next row shows that a changed declaration switches
        // the encoding.
        QTest::newRow("utf-8 page read as windows-1252 stays so") << ".html" << u8page + "Ã¦" << cp
                                                                  << std::optional<QString>("utf-8") << cp << false;
        QTest::newRow("utf-8 page read as utf-8") << ".html" << u8page + "æ" << u8 << std::optional<QString>("utf-8") << u8 << false;
        QTest::newRow("declaration changed by the user") << ".html" << u8page + "æ" << cp
                                                         << std::optional<QString>("windows-1252") << u8 << false;
        // A new page follows its declaration.
        QTest::newRow("new page declaring utf-8") << ".html" << u8page + "æ" << cp << none << u8 << false;
        QTest::newRow("windows-1252 page with an emoji") << ".html" << cppage + kEmoji << cp
                                                         << std::optional<QString>("windows-1252") << cp << true;
        // New XML, and XML read as UTF-8, are saved as UTF-8 without a mark.
        QTest::newRow("new xml") << ".xml" << "<a>æ</a>" << cp << none << u8 << false;
        QTest::newRow("xml read as utf-8") << ".wsf" << "<job>æ</job>" << u8 << std::optional<QString>("") << u8 << false;
        // XML that declares iso-8859-1 or us-ascii keeps Cp1252 but asks, because € and æ fall
        // outside the declared set; the HTML row after shows that a page's iso-8859-1 does hold
        // the euro.
        QTest::newRow("xml latin-1 has no euro") << ".xml" << "<?xml encoding=\"iso-8859-1\"?>€" << cp
                                                 << std::optional<QString>("iso-8859-1") << cp << true;
        QTest::newRow("xml us-ascii has no æ") << ".xml" << "<?xml encoding=\"us-ascii\"?>æ" << cp
                                               << std::optional<QString>("us-ascii") << cp << true;
        QTest::newRow("page iso-8859-1 holds the euro") << ".html" << "<meta charset=\"iso-8859-1\">€" << cp
                                                        << std::optional<QString>("iso-8859-1") << cp << false;
        // An undeclared page that needs more than Windows-1252 gets a UTF-8 mark and no question.
        QTest::newRow("undeclared page, emoji: a mark") << ".html" << "x" + kEmoji << cp << std::optional<QString>("")
                                                        << bom << false;
    }
    void saveDecisions()
    {
        QFETCH(QString, ext);
        QFETCH(QString, text);
        QFETCH(TextEncoding, readAs);
        QFETCH(std::optional<QString>, readDeclaration);
        QFETCH(TextEncoding, encoding);
        QFETCH(bool, ask);
        const TCharsetDecision d = decideSaveCharset(text, ext, readAs, readDeclaration);
        QCOMPARE(d.encoding, encoding);
        QCOMPARE(d.ask, ask);
    }

    // Through the document area: saved as declared, and read back the same.
    void utf8PageRoundTrip()
    {
        // TempRoot supplies a scratch directory for the file. saveFileName answers any request for
        // a file name with path, since the window starts without one.
        test::TempRoot root;
        test::TestHost host;
        ui::Script script;
        // setScript takes the address of this local script, so it is reset to nullptr at the end.
        ui::setScript(&script);
        const QString path = root.file(QStringLiteral("side.html"));
        script.saveFileName = [&](const QString &, const QString &) { return path; };
        Twinform *w = host.openwin(QString(), QStringLiteral("*.html"));
        const QString text = QString::fromUtf8("<meta charset=\"utf-8\">\r\næøå€");
        w->text().setText(text);
        // Gem saves the window. The page declares utf-8, so the file must hold the plain UTF-8
        // bytes of the text, with no mark.
        QVERIFY(host.documents()->Gem(w));
        QCOMPARE(test::readAll(path), text.toUtf8());
        // lukDokument closes the document by path, so openwin reads the file afresh.
        QVERIFY(host.documents()->lukDokument(path));
        Twinform *again = host.openwin(path);
        // The closed window's memory may be reused, so its address proves nothing.
        QVERIFY(again);
        QCOMPARE(again->Filnavn, path);
        QCOMPARE(again->text().Text(), text);
        QVERIFY(!again->text().Modified());
        // Saved again unchanged: the same bytes, still without a mark.
        again->text().setModified(true);
        QVERIFY(host.documents()->Gem(again));
        QCOMPARE(test::readAll(path), text.toUtf8());
        // Nothing is asked, because UTF-8 can hold every character of the text.
        QVERIFY(script.asked.isEmpty());
        ui::setScript(nullptr);
    }

    void emojiInWindows1252Page_data()
    {
        QTest::addColumn<QList<ui::Answer>>("answers");
        QTest::addColumn<bool>("saved");
        // answers are given to the script in order, and saved is what Gem should return.
        QTest::addColumn<QByteArray>("bytes");   // empty: no file
        const QByteArray rest = "\r\nSmil ";
        // With references, the emoji becomes one decimal reference, while æ is written as its
        // single Windows-1252 byte.
        QTest::newRow("references") << QList<ui::Answer>{ui::Answer::Ja} << true
                                    << "<meta charset=\"windows-1252\">" + rest + "&#128512; \xE6";
        // Choosing UTF-8 rewrites the declaration and writes both characters as UTF-8.
        QTest::newRow("utf-8") << QList<ui::Answer>{ui::Answer::Nej, ui::Answer::Ja} << true
                               << "<meta charset=\"utf-8\">" + rest + "\xF0\x9F\x98\x80 \xC3\xA6";
        // Refusing both offers, or closing the box twice, saves nothing and creates no file.
        QTest::newRow("neither") << QList<ui::Answer>{ui::Answer::Nej, ui::Answer::Nej} << false << QByteArray();
        QTest::newRow("box closed") << QList<ui::Answer>{ui::Answer::Ingen, ui::Answer::Ingen} << false
                                    << QByteArray();
    }
    void emojiInWindows1252Page()
    {
        QFETCH(QList<ui::Answer>, answers);
        QFETCH(bool, saved);
        QFETCH(QByteArray, bytes);
        test::TempRoot root;
        test::TestHost host;
        ui::Script script;
        script.answers = answers;
        ui::setScript(&script);
        const QString path = root.file(QStringLiteral("side.html"));
        script.saveFileName = [&](const QString &, const QString &) { return path; };
        Twinform *w = host.openwin(QString(), QStringLiteral("*.html"));
        w->text().setText(QString::fromUtf8("<meta charset=\"windows-1252\">\r\nSmil ") + kEmoji
                          + QString::fromUtf8(" æ"));
        QCOMPARE(host.documents()->Gem(w), saved);
        QCOMPARE(script.asked.size(), answers.size());
        // The first question names the declared charset.
        QVERIFY(script.asked.first().contains(QStringLiteral("windows-1252")));
        QCOMPARE(w->text().Modified(), !saved);
        // A refused save leaves the text modified and as it was, emoji included.
        if (!saved) {
            QVERIFY(!QFileInfo::exists(path));
            QVERIFY(w->text().Text().contains(kEmoji));
        } else {
            QCOMPARE(test::readAll(path), bytes);
            // What the editor shows is what a new reading gives.
            QVERIFY(host.documents()->lukDokument(path));
            // Reopening must show exactly what decodeDeclaredDocument makes of the written bytes,
            // so the editor and a fresh reading agree.
            QCOMPARE(host.openwin(path)->text().Text(), decodeDeclaredDocument(bytes, QStringLiteral(".html")).text);
        }
        ui::setScript(nullptr);
    }
};

// QTEST_MAIN creates the application object and runs every private slot; each _data slot fills the
// rows for the slot of the same name.
QTEST_MAIN(TestCharsetDecision)
#include "tst_charsetdecision.moc"
