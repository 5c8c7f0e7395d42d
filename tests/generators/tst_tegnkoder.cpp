// The character code box's engine: a set file read as line pairs, the list it
// shows, the text an entry writes with the two check boxes, and where that
// text lands in the document.
#include "core/text/doctext.h"
#include "generators/tegnkoder.h"
#include "html/infotag.h"
#include "support/testsupport.h"

#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using namespace taglund;

namespace {

// "a,b,c" as a set's lines; "~" stands for an empty line.
QStringList saet(const QString &s)
{
    // An empty string gives no lines at all, where split would give one empty line.
    if (s.isEmpty())
        return {};
    QStringList l = s.split(u',');
    // Clearing after the split lets a row hold an empty line, which the comma syntax cannot
    // express otherwise.
    for (QString &x : l)
        if (x == u"~")
            x.clear();
    return l;
}

} // namespace

class TstTegnkoder : public QObject {
    Q_OBJECT
private slots:
    void visning_data()
    {
        QTest::addColumn<QString>("linjer");
        QTest::addColumn<QStringList>("vist");
        QTest::newRow("six lines, three entries") << "©,&copy;,®,&reg;,™,&trade;" << QStringList{"©", "®", "™"};
        // Three lines make two entries; the second has no code line but is still shown.
        QTest::newRow("odd count shows the last display line") << "©,&copy;,®" << QStringList{"©", "®"};
        QTest::newRow("one line") << "α" << QStringList{"α"};
        QTest::newRow("empty set") << "" << QStringList{};
        // An empty display line still counts as an entry and is shown as an empty string.
        QTest::newRow("empty display line kept") << "~,&#32;,β,&beta;" << QStringList{"", "β"};
    }
    void visning()
    {
        QFETCH(QString, linjer);
        QFETCH(QStringList, vist);
        QCOMPARE(tegnVisning(saet(linjer)), vist);
    }

    // Entry k writes line 2k+1; the odd last entry its own characters.
    void kode_data()
    {
        QTest::addColumn<QString>("linjer");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("kode");
        QTest::addColumn<bool>("findes");
        const QString seks = QStringLiteral("©,&copy;,®,&reg;,™,&trade;");
        // Entry 1 of the six-line set maps to index 3, which is &reg;.
        QTest::newRow("second of three writes the fourth line") << seks << 1 << "&reg;" << true;
        QTest::newRow("first") << seks << 0 << "&copy;" << true;
        QTest::newRow("last") << seks << 2 << "&trade;" << true;
        // A missing entry yields a null string, which the test reads as not found.
        QTest::newRow("past the end") << seks << 3 << "" << false;
        QTest::newRow("none chosen") << seks << -1 << "" << false;
        // With no code line, the entry writes its own characters as decimal numeric references. €
        // becomes &#8364;, "½x" gets one reference per character, and 🂡 gets one reference for the
        // whole code point 127137, not one for each of its two UTF-16 halves.
        QTest::newRow("odd last entry writes itself") << "©,&copy;,€" << 1 << "&#8364;" << true;
        QTest::newRow("odd last entry of two characters") << "©,&copy;,½x" << 1 << "&#189;&#120;" << true;
        QTest::newRow("odd last entry outside the BMP") << "♔,&#9812;,🂡" << 1 << "&#127137;" << true;
        // An empty odd last entry still exists: its result is empty but not null.
        QTest::newRow("odd last entry empty") << "©,&copy;,~" << 1 << "" << true;
        QTest::newRow("lone line") << "§" << 0 << "&#167;" << true;
        // The code line is returned with its surrounding blanks.
        QTest::newRow("code line taken untrimmed") << "a, &amp; " << 0 << " &amp; " << true;
        QTest::newRow("empty set") << "" << 0 << "" << false;
    }
    void kode()
    {
        QFETCH(QString, linjer);
        QFETCH(int, k);
        QFETCH(QString, kode);
        QFETCH(bool, findes);
        const QString got = tegnKode(saet(linjer), k);
        // A null result means there is no entry; an empty one is a real, empty code.
        QCOMPARE(!got.isNull(), findes);
        if (findes)
            QCOMPARE(got, kode);
    }

    void tekst_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("font");
        QTest::addColumn<bool>("mellemrum");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("plain") << 0 << false << false << "&alpha;";
        QTest::newRow("space") << 0 << false << true << "&alpha;&nbsp;";
        // With the font box set, the code is wrapped in a span set to Arial 18pt.
        QTest::newRow("font") << 1 << true << false << "<span style=\"font-family: Arial; font-size: 18pt\">&beta;</span>";
        // With both boxes set, the &nbsp; goes inside the span, on the same line and with nothing
        // between.
        QTest::newRow("both, one line, nothing between")
            << 0 << true << true << "<span style=\"font-family: Arial; font-size: 18pt\">&alpha;&nbsp;</span>";
        // The five-line set ends on an odd line, so entry 2 is γ, written as &#947;.
        QTest::newRow("odd last entry with both")
            << 2 << true << true << "<span style=\"font-family: Arial; font-size: 18pt\">&#947;&nbsp;</span>";
        QTest::newRow("nothing chosen") << -1 << true << true << QString();
    }
    void tekst()
    {
        QFETCH(int, k);
        QFETCH(bool, font);
        QFETCH(bool, mellemrum);
        QFETCH(QString, tekst);
        const QString got = tegnTekst(saet(QStringLiteral("α,&alpha;,β,&beta;,γ")), k, font, mellemrum);
        // QString equality treats null and empty alike, so nullness is checked on its own first.
        QCOMPARE(got.isNull(), tekst.isNull());
        QCOMPARE(got, tekst);
    }

    // A set file as stored: UTF-8 with a mark, CR LF or LF, lines untrimmed.
    void laes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("linjer");
        const QByteArray bom("\xEF\xBB\xBF");
        QTest::newRow("mark and CR LF") << bom + QByteArray("\xC2\xA9\r\n&copy;\r\n") << QStringList{"©", "&copy;"};
        QTest::newRow("mark and LF, no last break")
            << bom + QByteArray("\xE2\x99\x94\n&#9812;\n\xCE\xB1\n&alpha;") << QStringList{"♔", "&#9812;", "α", "&alpha;"};
        QTest::newRow("blanks kept") << bom + QByteArray(" x \r\n &amp;\r\n") << QStringList{" x ", " &amp;"};
        QTest::newRow("empty line inside kept") << bom + QByteArray("\r\n&#32;\r\n") << QStringList{"", "&#32;"};
        // An empty file and a file holding only the mark both read as no lines.
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("mark only") << bom << QStringList{};
    }
    void laes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, linjer);
        QTemporaryDir dir;
        // The name has a space and a non-ASCII letter, to check that the path is passed through
        // intact.
        const QString path = dir.filePath(QStringLiteral("brøker og script.txt"));
        test::writeAll(path, bytes);
        // The list starts non-empty, so the test shows that reading replaces its contents instead
        // of appending.
        QStringList got{QStringLiteral("før")};
        QVERIFY(laesTegnSaet(path, got));
        QCOMPARE(got, linjer);
    }

    // A missing set, or a folder by the set's name, leaves the shown set.
    void laesMangler()
    {
        QTemporaryDir dir;
        // A folder named like a set file must fail to read, just as a missing file does.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("tal.txt")));
        const QStringList foer{QStringLiteral("©"), QStringLiteral("&copy;")};
        QStringList got = foer;
        QVERIFY(!laesTegnSaet(dir.filePath(QStringLiteral("mangler.txt")), got));
        QCOMPARE(got, foer);
        QVERIFY(!laesTegnSaet(dir.filePath(QStringLiteral("tal.txt")), got));
        QCOMPARE(got, foer);
    }

    void mappe_data()
    {
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QString>("mappe");
        QTest::newRow("with slash") << "/opt/taglund/" << "/opt/taglund/Dir/Unicode/";
        // A missing trailing slash on the program folder is added before Dir/Unicode/.
        QTest::newRow("without slash") << "/opt/taglund" << "/opt/taglund/Dir/Unicode/";
    }
    void mappe()
    {
        QFETCH(QString, programDir);
        QFETCH(QString, mappe);
        QCOMPARE(tegnSaetMappe(programDir), mappe);
    }

    // "tegnkoder.txt": top, then left; what was read before a bad line stays.
    void indstillinger_data()
    {
        QTest::addColumn<QByteArray>("bytes");   // "-" for no file
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        // With no file, both values default to 8.
        QTest::newRow("missing") << QByteArray("-") << 8 << 8;
        QTest::newRow("both") << QByteArray("120\r\n340\r\n") << 120 << 340;
        QTest::newRow("negative kept") << QByteArray("-20\r\n5\r\n") << -20 << 5;
        QTest::newRow("left missing") << QByteArray("77\r\n") << 77 << 8;
        // A line that is not a number ends reading: top is kept and left falls back to 8.
        QTest::newRow("left damaged") << QByteArray("77\r\nvenstre\r\n") << 77 << 8;
        // A bad first line stops reading there, so the 99 on the next line is never used as left.
        QTest::newRow("top damaged stops there") << QByteArray("x\r\n99\r\n") << 8 << 8;
        QTest::newRow("empty") << QByteArray() << 8 << 8;
    }
    void indstillinger()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, top);
        QFETCH(int, left);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tegnkoder.txt"));
        if (bytes != "-")
            test::writeAll(path, bytes);
        const TTegnIndstillinger s = laesTegnIndstillinger(path);
        QCOMPARE(s.top, top);
        QCOMPARE(s.left, left);
    }
    void indstillingerGemt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tegnkoder.txt"));
        QVERIFY(gemTegnIndstillinger(path, {215, 16}));
        // Values are written as decimal lines, each ended by CR LF.
        QCOMPARE(test::readAll(path), QByteArray("215\r\n16\r\n"));
        const TTegnIndstillinger s = laesTegnIndstillinger(path);
        QCOMPARE(s.top, 215);
        QCOMPARE(s.left, 16);
        // A folder in the file's place: not written, and said so.
        const QString mappe = dir.filePath(QStringLiteral("mappe"));
        QVERIFY(QDir().mkdir(mappe));
        QString fejl;
        // Writing onto a folder fails and fills the optional error text.
        QVERIFY(!gemTegnIndstillinger(mappe, {1, 2}, &fejl));
        QVERIFY(!fejl.isEmpty());
    }

    // Where the text lands; "|" marks the caret, "[...]" the selection.
    void skriv_data()
    {
        QTest::addColumn<QString>("ind");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("nyLinje");
        QTest::addColumn<QString>("ud");
        QTest::newRow("at the caret") << "<p>Pris 10| kr</p>" << "&euro;" << false << "<p>Pris 10&euro;| kr</p>";
        QTest::newRow("replaces the selection") << "a [b] c" << "&beta;&nbsp;" << false << "a &beta;&nbsp;| c";
        QTest::newRow("empty document") << "|" << "&copy;" << false << "&copy;|";
        QTest::newRow("empty text writes nothing") << "ab|c" << "" << false << "ab|c";
        // With own line set, the caret's whole line is replaced by the text, followed by an empty
        // line holding the caret. Here "ge|ammel tekst" becomes "&alpha;" with an empty caret line
        // after it.
        QTest::newRow("own line replaces the caret's line")
            << "<p>\nge|ammel tekst\n</p>" << "&alpha;" << true << "<p>\n&alpha;\n|\n</p>";
        QTest::newRow("own line on an empty line") << "x\n|\ny" << "&#8364;" << true << "x\n&#8364;\n|\ny";
        QTest::newRow("own line on the last line") << "x\ny|" << "&sect;" << true << "x\n&sect;\n|";
    }
    void skriv()
    {
        QFETCH(QString, ind);
        QFETCH(QString, tekst);
        QFETCH(bool, nyLinje);
        QFETCH(QString, ud);
        QTextDocument doc;
        TDocText text(&doc);
        Tinfotag writer;
        writer.setEditor(&text);
        const test::MarkedText m = test::parseMarked(ind);
        text.setText(m.plain);
        text.setSelStart(m.caret);
        text.setSelLength(m.length);
        skrivTegn(writer, tekst, nyLinje);
        // Selection positions count a line break as one character, so CR LF is folded to LF before
        // the caret mark is inserted at SelStart.
        QString got = text.Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        got.insert(text.SelStart(), u'|');
        QCOMPARE(got, ud);
    }
};

QTEST_MAIN(TstTegnkoder)
#include "tst_tegnkoder.moc"
