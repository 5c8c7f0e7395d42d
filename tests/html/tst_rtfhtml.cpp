// Plain and rich text to HTML lines: the edge cases as tables, and golden
// files over RTF written by pandoc and by our own writer.
#include "core/rtf/rtfreader.h"
#include "core/rtf/rtfwriter.h"
#include "core/text/textfile.h"
#include "html/htmludskrivning.h"
#include "html/rtfhtml.h"
#include "support/goldenswitch.h"
#include "support/testsupport.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using namespace taglund;

namespace {

// The opening line that expected blocks start with for a left-aligned Courier New 10pt paragraph;
// the tables build their expectations from it.
const QString courierDiv = QStringLiteral(
    "<div style=\"margin-left: 0px; text-align: left; font-family: 'Courier New'; font-size: 10pt; color: #000000;\">");

QStringList plain(const QString &text)
{
    // Converts plain text with the Courier New 10pt default that courierDiv matches.
    return RTF_HTML(htmlLinjerFraTekst(text, QStringLiteral("Courier New"), 10));
}

// A rich document built paragraph by paragraph; "*x*" is bold, "/x/" italic,
// "_x_" underlined, toggling at each mark.
struct RichDoc {
    QTextDocument doc;
    QTextCursor c{&doc};
    // The first paragraph takes over the document's existing block; without this flag an empty
    // first paragraph would appear in the output.
    bool first = true;
    QTextCharFormat base;
    RichDoc()
    {
        base.setFontFamilies({QStringLiteral("Courier New")});
        base.setFontPointSize(10);
    }
    // Each call adds one paragraph with the given alignment and left margin, and returns the
    // builder so calls chain.
    RichDoc &para(const QString &marked, Qt::Alignment align = Qt::AlignLeft, QTextCharFormat fmt = {},
                  qreal indent = 0)
    {
        QTextBlockFormat bf;
        bf.setAlignment(align);
        bf.setLeftMargin(indent);
        if (first)
            c.setBlockFormat(bf);
        else
            c.insertBlock(bf);
        first = false;
        // The paragraph's format starts from base merged with fmt, so fmt can override the family
        // or size, and the marks then toggle on top of that.
        QTextCharFormat f = base;
        f.merge(fmt);
        // Marks are not inserted. Each other character is inserted alone with the format in force,
        // so "et *fed* ord" yields three runs with only "fed" bold.
        for (QChar ch : marked) {
            // Bold toggles by comparing the weight with Normal, so any heavier weight counts as
            // on.
            if (ch == u'*')
                f.setFontWeight(f.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
            else if (ch == u'/')
                f.setFontItalic(!f.fontItalic());
            else if (ch == u'_')
                f.setFontUnderline(!f.fontUnderline());
            else
                c.insertText(QString(ch), f);
        }
        return *this;
    }
    // These converted lines are what the tables compare against.
    QStringList html() const { return RTF_HTML(htmlLinjerFraDokument(doc)); }
};

QTextCharFormat colour(const QColor &c)
{
    QTextCharFormat f;
    f.setForeground(c);
    return f;
}

QTextCharFormat withFormat(QTextCharFormat base, const QTextCharFormat &more)
{
    // Merging onto a copy of base keeps its family and size while adding a colour, size or weight.
    base.merge(more);
    return base;
}

QString goldenPath(const QString &name)
{
    return QDir(QStringLiteral(TAGLUND_TESTDATA)).filePath(QStringLiteral("rtfhtml/") + name);
}

// Compares with the golden file; the suite's golden switch writes it instead.
void compareGolden(const QStringList &lines, const QString &name)
{
    const QString path = goldenPath(name);
    // Lines are joined with LF and end with one, the form the golden files are stored in.
    const QByteArray got = (lines.join(u'\n') + u'\n').toUtf8();
    // When regenerating, the file is written first and then compared, so such a run passes by
    // construction.
    if (test::regenerateGoldens())
        test::writeAll(path, got);
    const QByteArray want = test::readAll(path);
    // An empty or missing golden file fails with its path instead of comparing against nothing.
    QVERIFY2(!want.isEmpty(), qPrintable(QStringLiteral("no golden file ") + path));
    QCOMPARE(QString::fromUtf8(got), QString::fromUtf8(want));
}

// The output box's public calls, for the command over it.
struct Box {
    QPlainTextEdit field;
    // Declared after field, so the document it wraps already exists when it is built.
    TDocText txt{field.document()};
    QList<int> progress;
    QString file;
    // The window calls do nothing, each progress value is recorded, and saving writes the text's
    // lines to file.
    void show() {}
    void raise() {}
    void activateWindow() {}
    QPlainTextEdit *textField() { return &field; }
    TDocText &text() { return txt; }
    void setProgress(int p) { progress << p; }
    bool saveFile(QString *error) { return TextFile::writeLines(file, txt.Lines(), error); }
};

} // namespace

class TestRtfHtml : public QObject {
    Q_OBJECT
private slots:
    void plainText_data();
    void plainText();
    void richText_data();
    void richText();
    void logicalLinesNotVisualOnes();
    void goldenPandoc();
    void goldenOwnWriter();
    void goldenFiles_data();
    void goldenFiles();
    void progressRises();
    void specialChars_data();
    void specialChars();
    void selectionReplaced();
    void command();
};

void TestRtfHtml::plainText_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("body");  // the lines between the div tags

    // A run of two blanks becomes a blank and &nbsp;, and every line but the last ends in <br>.
    QTest::newRow("to linjer") << "Hej  verden\r\nLinje to" << QStringList{"Hej &nbsp;verden<br>", "Linje to"};
    QTest::newRow("tom linje imellem") << "a\r\n\r\nb" << QStringList{"a<br><br>", "b"};
    // Runs alternate blank and &nbsp;, starting with a plain blank: four blanks give " &nbsp;
    // &nbsp;", and five add a closing blank.
    QTest::newRow("fire blanke") << "a    b" << QStringList{"a &nbsp; &nbsp;b"};
    QTest::newRow("fem blanke") << "a     b" << QStringList{"a &nbsp; &nbsp; b"};
    // A blank at the start of a line follows no other character, so it becomes &nbsp;.
    QTest::newRow("blank efter linjeskift") << "a\r\n x" << QStringList{"a<br>", "&nbsp;x"};
    QTest::newRow("blank i første linje") << " x" << QStringList{"&nbsp;x"};
    QTest::newRow("tom første linje") << "\r\nb" << QStringList{"<br>", "b"};
    QTest::newRow("html tegn") << "<p class=\"a\">x & y</p>"
                               << QStringList{"&lt;p class=\"a\"&gt;x &amp; y&lt;/p&gt;"};
    // ★ and 😀 become decimal references of their whole code points, while €, æ, ø and å stay as
    // they are.
    QTest::newRow("uden for tabellen") << QString::fromUtf8("★ og 😀, men € æøå")
                                       << QStringList{QString::fromUtf8("&#9733; og &#128512;, men € æøå")};
    // A lone LF and a lone CR each end a line, just as CR LF does.
    QTest::newRow("lf og cr") << "a\nb\rc" << QStringList{"a<br>", "b<br>", "c"};
    // Empty text gives no lines at all, not even the div pair.
    QTest::newRow("tom") << "" << QStringList{};
}

void TestRtfHtml::plainText()
{
    QFETCH(QString, source);
    QFETCH(QStringList, body);
    // The expectations list only the body, so the div tags are added here except in the empty
    // case.
    const QStringList want = body.isEmpty() ? QStringList() : QStringList{courierDiv} + body + QStringList{"</div>"};
    QCOMPARE(plain(source), want);
}

void TestRtfHtml::richText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("want");
    const QString centerDiv = QStringLiteral(
        "<div style=\"margin-left: 0px; text-align: center; font-family: 'Courier New'; font-size: 10pt; color: #000000;\">");

    QTest::newRow("eksemplet") << 0 << QStringList{courierDiv, "Hej &nbsp;verden<br>", "Linje to", "</div>"};
    QTest::newRow("fed ord") << 1 << QStringList{courierDiv, "et <b>fed</b> ord", "</div>"};
    // The change of format starts a new b element instead of nesting italic inside the first one.
    QTest::newRow("fed og kursiv slutter sammen")
        << 2 << QStringList{courierDiv, "<b>a</b><b><i>bc</i></b>d", "</div>"};
    // A change of alignment closes the div and opens one with text-align: center.
    QTest::newRow("centreret efter venstre") << 3 << QStringList{courierDiv, "venstre<br>", "</div>", centerDiv,
                                                                 "midt", "</div>"};
    // A font element inside a line stays on that line: a line end would be a blank.
    QTest::newRow("farve midt i") << 4 << QStringList{courierDiv, "sort <span style=\"color: #FF0000;\">rød</span> sort",
                                                      "</div>"};
    QTest::newRow("indrykning") << 5
                                << QStringList{courierDiv, "a<br>", "</div>",
                                               "<div style=\"margin-left: 48px; text-align: left; font-family: "
                                               "'Courier New'; font-size: 10pt; color: #000000;\">",
                                               "b", "</div>"};
    QTest::newRow("ny skrift og størrelse ved linjestart")
        << 6 << QStringList{courierDiv, "a<br>", "<span style=\"font-family: 'Arial';font-size: 14pt;\">", "b",
                            "</span>", "</div>"};
    // The empty middle paragraph adds a second <br> to the first line instead of a line of its
    // own.
    QTest::newRow("fed linje efter tom linje") << 7 << QStringList{courierDiv, "<b>a</b><br><br>", "<b>b</b>", "</div>"};
    QTest::newRow("farve midt i et ord") << 8 << QStringList{courierDiv, "H<span style=\"color: #FF0000;\">e</span>j",
                                                             "</div>"};
    QTest::newRow("størrelse og fed midt i et ord")
        << 9 << QStringList{courierDiv, "a<span style=\"font-size: 14pt;\"><b>b</b></span>c", "</div>"};
    // The blank before the colour change stays plain, the blank at the start of the span becomes
    // &nbsp;, and the span closes on its own line.
    QTest::newRow("blanke omkring et skift") << 10 << QStringList{courierDiv,
                                                                  "a <span style=\"color: #FF0000;\">&nbsp;b", "</span>", "</div>"};
    // A name a quote would cut short is left out; other values are escaped.
    QTest::newRow("skrift med anførselstegn")
        << 11 << QStringList{"<div style=\"margin-left: 0px; text-align: left; font-size: 10pt; color: #000000;\">", "x",
                             "</div>"};
    // A font name with an apostrophe is dropped, so "y" gets no span of its own.
    QTest::newRow("skrift med apostrof i et ord") << 12 << QStringList{courierDiv, "xy", "</div>"};
    QTest::newRow("skrift med & og <")
        << 13 << QStringList{courierDiv, "x<span style=\"font-family: 'A&amp;B&lt;C&gt;';\">y", "</span>", "</div>"};
}

void TestRtfHtml::richText()
{
    QFETCH(int, kind);
    QFETCH(QStringList, want);
    RichDoc d;
    switch (kind) {
    case 0:
        d.para(QStringLiteral("Hej  verden")).para(QStringLiteral("Linje to"));
        break;
    case 1:
        d.para(QStringLiteral("et *fed* ord"));
        break;
    case 2: {
        // After this paragraph "a" is bold and "b" bold and italic; the closing marks turn both
        // off, so the "c" that follows sets bold and italic explicitly to continue the run before
        // "d" returns to base.
        d.para(QStringLiteral("*a/b/*"));
        // bold and italic from one run to the next, then both end together
        d.c.insertText(QStringLiteral("c"), [&] {
            QTextCharFormat f = d.base;
            f.setFontWeight(QFont::Bold);
            f.setFontItalic(true);
            f.setFontUnderline(false);
            return f;
        }());
        d.c.insertText(QStringLiteral("d"), d.base);
        break;
    }
    case 3:
        d.para(QStringLiteral("venstre")).para(QStringLiteral("midt"), Qt::AlignHCenter);
        break;
    case 4:
        d.para(QStringLiteral("sort "));
        d.c.insertText(QStringLiteral("rød"), [&] {
            QTextCharFormat f = d.base;
            f.setForeground(QColor(255, 0, 0));
            return f;
        }());
        d.c.insertText(QStringLiteral(" sort"), d.base);
        break;
    case 5:
        d.para(QStringLiteral("a")).para(QStringLiteral("b"), Qt::AlignLeft, {}, 48);
        break;
    case 6: {
        QTextCharFormat f;
        f.setFontFamilies({QStringLiteral("Arial")});
        f.setFontPointSize(14);
        d.para(QStringLiteral("a")).para(QStringLiteral("b"), Qt::AlignLeft, f);
        break;
    }
    case 7:
        // A null string adds an empty paragraph between the two bold ones.
        d.para(QStringLiteral("*a*")).para(QString()).para(QStringLiteral("*b*"));
        break;
    case 8:
        d.para(QStringLiteral("H"));
        d.c.insertText(QStringLiteral("e"), withFormat(d.base, colour(QColor(255, 0, 0))));
        d.c.insertText(QStringLiteral("j"), d.base);
        break;
    case 9: {
        QTextCharFormat f;
        f.setFontPointSize(14);
        f.setFontWeight(QFont::Bold);
        d.para(QStringLiteral("a"));
        d.c.insertText(QStringLiteral("b"), withFormat(d.base, f));
        d.c.insertText(QStringLiteral("c"), d.base);
        break;
    }
    case 10:
        d.para(QStringLiteral("a "));
        d.c.insertText(QStringLiteral(" b"), withFormat(d.base, colour(QColor(255, 0, 0))));
        break;
    case 11: {
        QTextCharFormat f;
        // A family holding quotes and an attribute-like tail; the expected div leaves the font
        // family out entirely.
        f.setFontFamilies({QStringLiteral("Q\"uote\" style=\"x")});
        d.para(QStringLiteral("x"), Qt::AlignLeft, f);
        break;
    }
    case 12: {
        QTextCharFormat f;
        f.setFontFamilies({QStringLiteral("It's")});
        d.para(QStringLiteral("x"));
        d.c.insertText(QStringLiteral("y"), withFormat(d.base, f));
        break;
    }
    case 13: {
        QTextCharFormat f;
        f.setFontFamilies({QStringLiteral("A&B<C>")});
        d.para(QStringLiteral("x"));
        d.c.insertText(QStringLiteral("y"), withFormat(d.base, f));
        break;
    }
    }
    QCOMPARE(d.html(), want);
}

void TestRtfHtml::logicalLinesNotVisualOnes()
{
    // One long paragraph is one line however narrow a view would wrap it,
    // and a soft line break inside a paragraph is a line end.
    RichDoc d;
    // Two hundred words joined by single blanks, so the line is long and no &nbsp; appears.
    const QString longText = QString(QStringLiteral("ord ")).repeated(200).trimmed();
    d.para(longText);
    d.c.insertText(QString(QChar::LineSeparator) + QStringLiteral("næste"));
    // The narrow width changes only the layout; the output must still be one line for the
    // paragraph and one after the separator.
    d.doc.setTextWidth(50);
    QCOMPARE(d.html(), (QStringList{courierDiv, longText + QStringLiteral("<br>"), QStringLiteral("næste"), "</div>"}));
}

void TestRtfHtml::goldenPandoc()
{
    // The file overload reports success in ok, an error text in fejl and the lines in linjer.
    const TRtfHtmlResultat r = RTF_HTML(goldenPath(QStringLiteral("pandoc.rtf")), QStringLiteral("Courier New"), 10);
    QVERIFY2(r.ok, qPrintable(r.fejl));
    compareGolden(r.linjer, QStringLiteral("pandoc.html"));
}

void TestRtfHtml::goldenOwnWriter()
{
    // Bold, italic, underline; two fonts; three sizes; centred and indented
    // paragraphs; a colour; Danish letters; a character Windows-1252 lacks.
    RichDoc d;
    QTextCharFormat arial;
    arial.setFontFamilies({QStringLiteral("Arial")});
    arial.setFontPointSize(20);
    d.para(QStringLiteral("*Overskrift på dansk*"), Qt::AlignHCenter, arial);
    d.para(QStringLiteral("Brødtekst med *fed*, /kursiv/ og _understreget_ tekst."));
    d.para(QStringLiteral("Indrykket afsnit: æøå ÆØÅ ★"), Qt::AlignLeft, {}, 48);
    QTextCharFormat small = colour(QColor(0x00, 0x66, 0xCC));
    small.setFontPointSize(8);
    d.para(QStringLiteral("Lille blå tekst til højre"), Qt::AlignRight, small);
    d.para(QStringLiteral("Slut  med   blanke"));

    QTemporaryDir dir;
    const QString rtf = dir.filePath(QStringLiteral("egen.rtf"));
    QString error;
    // The document is saved with the program's own RTF writer, so reading it back checks both
    // directions.
    QVERIFY2(saveRtfFile(rtf, &d.doc, &error), qPrintable(error));
    const TRtfHtmlResultat r = RTF_HTML(rtf, QStringLiteral("Courier New"), 10);
    QVERIFY2(r.ok, qPrintable(r.fejl));
    compareGolden(r.linjer, QStringLiteral("egen.html"));
}

// Files converted as "Udskriv som html" reads them: a hand-written RTF with
// formats changing inside words, an indent, and font names that a quote or
// markup characters would break; a text file with a line long enough to wrap.
void TestRtfHtml::goldenFiles_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("golden");
    QTest::newRow("skift midt i ord og skriftnavne") << "skift.rtf" << "skift.html";
    QTest::newRow("tekstfil med lang linje") << "lang.txt" << "lang.html";
}

void TestRtfHtml::goldenFiles()
{
    QFETCH(QString, source);
    QFETCH(QString, golden);
    const TRtfHtmlResultat r = RTF_HTML(goldenPath(source), QStringLiteral("Courier New"), 10);
    QVERIFY2(r.ok, qPrintable(r.fejl));
    compareGolden(r.linjer, golden);
}

void TestRtfHtml::progressRises()
{
    QList<int> seen;
    // The callback records each progress value reported during the conversion.
    RTF_HTML(htmlLinjerFraTekst(QStringLiteral("a\nb\nc\nd"), QStringLiteral("Arial"), 10),
             [&seen](int p) { seen << p; });
    QCOMPARE(seen.first(), 5);
    QCOMPARE(seen.last(), 100);
    QVERIFY(std::all_of(seen.begin(), seen.end(), [](int p) { return p >= 0 && p <= 100; }));
    QCOMPARE(seen.size(), 2 + 4 + 1);  // start, after the first paragraph, each line, end
}

void TestRtfHtml::specialChars_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("udskiftet");
    QTest::addColumn<QString>("gendannet");
    QTest::newRow("eksemplet") << "a<b>c" << "a&lt;b&gt;c" << "a<b>c";
    QTest::newRow("ingen tegn") << "abc" << "abc" << "abc";
    // A reference without its semicolon is left alone both ways.
    QTest::newRow("halv reference") << "&lt" << "&lt" << "&lt";
    // Existing references are not escaped again, and restoring turns only &lt; back, leaving &amp;
    // as it is.
    QTest::newRow("andre referencer bliver") << "&amp;&lt;" << "&amp;&lt;" << "&amp;<";
}

void TestRtfHtml::specialChars()
{
    QFETCH(QString, text);
    QFETCH(QString, udskiftet);
    QFETCH(QString, gendannet);
    QCOMPARE(udskiftSpecialtegn(text), udskiftet);
    QCOMPARE(gendanSpecialtegn(text), gendannet);
}

void TestRtfHtml::selectionReplaced()
{
    QTextDocument doc;
    TDocText t(&doc);
    t.setText(QStringLiteral("før a<b>c\r\nefter &lt;i"));
    // With nothing selected, the call reports false and the text is unchanged.
    QVERIFY(!udskiftMarkering(t, false));  // nothing selected
    t.setSelStart(4);
    // "før " is four characters, so this selects "a<b>c".
    t.setSelLength(5);
    QVERIFY(udskiftMarkering(t, false));
    QCOMPARE(t.Text(), QStringLiteral("før a&lt;b&gt;c\r\nefter &lt;i"));
    QCOMPARE(t.SelText(), QStringLiteral("a&lt;b&gt;c"));
    // Restoring turns the escaped selection back into the original characters and leaves it
    // selected.
    QVERIFY(udskiftMarkering(t, true));
    QCOMPARE(t.SelText(), QStringLiteral("a<b>c"));
    // A reference cut by the selection's end stays as it is.
    const int at = int(t.Text().indexOf(QStringLiteral("&lt;i"))) - 1;  // one CR LF before it
    t.setSelStart(at);
    // Three characters take "&lt" without its semicolon, so the call still succeeds but leaves the
    // text unchanged.
    t.setSelLength(3);
    QVERIFY(udskiftMarkering(t, true));
    QCOMPARE(t.Text(), QStringLiteral("før a<b>c\r\nefter &lt;i"));
}

void TestRtfHtml::command()
{
    QTemporaryDir dir;
    // The installed script collects the messages and questions from the ui calls and hands out
    // queued answers; it is removed again at the end.
    ui::Script script;
    ui::setScript(&script);
    Box box;
    box.file = dir.filePath(QStringLiteral("htmlUdskrift.html"));
    // Only .txt and .rtf count as suitable; any other extension makes the command ask first.
    const auto egnet = [](const QString &ext) { return ext == u".txt" || ext == u".rtf"; };

    // Never saved.
    QVERIFY(!udskrivSomHtml(box, nullptr, QString(), QStringLiteral("Arial"), 12, egnet));
    // An empty file name counts as never saved: the command returns false and shows exactly this
    // one message.
    QCOMPARE(script.messages, QStringList{QStringLiteral("Gem filen og prøv igen!")});

    // An unsuitable type answered "Nej" changes nothing.
    const QString html = dir.filePath(QStringLiteral("side.htm"));
    test::writeAll(html, "<p>x</p>");
    // The one queued answer is used by the question that follows.
    script.answers = {ui::Answer::Nej};
    QVERIFY(!udskrivSomHtml(box, nullptr, html, QStringLiteral("Arial"), 12, egnet));
    QCOMPARE(script.asked.size(), 1);
    QCOMPARE(script.asked[0], QStringLiteral("Filtypen .htm er muligvist uegnet.\nEr det en tekstfil, der kan omskrives til HTML?"));
    QVERIFY(!QFile::exists(box.file));

    // "Ja" converts in the bar's font and saves the box's file.
    script.answers = {ui::Answer::Ja};
    QVERIFY(udskrivSomHtml(box, nullptr, html, QStringLiteral("Arial"), 12, egnet));
    const QStringList want = {
        "<div style=\"margin-left: 0px; text-align: left; font-family: 'Arial'; font-size: 12pt; color: #000000;\">",
        "&lt;p&gt;x&lt;/p&gt;", "</div>"};
    QCOMPARE(box.txt.Lines(), want);
    // The box's field takes the font given to the command.
    QCOMPARE(box.field.font().family(), QStringLiteral("Arial"));
    QStringList saved;
    // The saved file is read back to show that the box's lines were written out.
    QVERIFY(TextFile::readLines(box.file, saved));
    QCOMPARE(saved, want);
    QCOMPARE(box.progress.last(), 100);

    // A suitable type is converted without asking.
    const QString txt = dir.filePath(QStringLiteral("a.txt"));
    test::writeAll(txt, "ny");
    QVERIFY(udskrivSomHtml(box, nullptr, txt, QStringLiteral("Arial"), 12, egnet));
    QCOMPARE(script.asked.size(), 2);
    // The second line, after the opening div, is the new file's text, so the box's earlier lines
    // were overwritten, not appended to.
    QCOMPARE(box.txt.Lines().value(1), QStringLiteral("ny"));
    ui::setScript(nullptr);
}

QTEST_MAIN(TestRtfHtml)
#include "tst_rtfhtml.moc"
