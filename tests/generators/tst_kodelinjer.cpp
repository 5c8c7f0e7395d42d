// The line writer of the generators: lines written in pieces give the text
// and caret that writing them one by one gives; progress is told after each
// piece and can stop the writing; large tables are known as large.
#include "core/text/doctext.h"
#include "generators/kodelinjer.h"
#include "generators/listegenerator.h"
#include "generators/skemagenerator.h"
#include "html/infotag.h"
#include "support/testsupport.h"

#include <QTextDocument>
#include <QtTest>

using namespace taglund;
using namespace taglund::test;

// Registering TKodeLinjer lets it serve as a QTest data column in piecesWriteAsLinesDo_data.
Q_DECLARE_METATYPE(taglund::TKodeLinjer)

namespace {

// Builds n lines with only the text given, numbered from zero after the prefix. For example,
// plain(2) gives "linje 0" and "linje 1".
TKodeLinjer plain(int n, const QString &prefix = QStringLiteral("linje "))
{
    TKodeLinjer l;
    for (int i = 0; i < n; ++i)
        l.append({prefix + QString::number(i)});
    return l;
}

// The text with "|" at the caret after writing into a marked start text.
QString efter(const QString &start, const std::function<void(Tinfotag &)> &write)
{
    const MarkedText m = parseMarked(start);
    QTextDocument doc;
    TDocText text(&doc);
    // The text is set with CR LF line ends and read back to LF at 86, so start texts and results
    // can be written with plain LF.
    text.setText(QString(m.plain).replace(u'\n', QStringLiteral("\r\n")));
    text.setSelStart(m.caret);
    text.setSelLength(m.length);
    Tinfotag writer;
    writer.setEditor(&text);
    write(writer);
    QString t = text.Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The caret is shown by inserting "|" at the selection start after writing, so one string
    // carries both the text and where writing left the caret.
    return t.insert(text.SelStart(), u'|');
}

} // namespace

class TestKodeLinjer : public QObject {
    Q_OBJECT
private slots:
    void piecesWriteAsLinesDo_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<TKodeLinjer>("lines");
        // A default TSkemaValg gives the default table. The three table rows differ only in where
        // the caret or selection stands before writing.
        TSkemaValg skema;
        QTest::newRow("default table on an empty line") << "ab\n|\ncd" << skemaLinjer(skema);
        QTest::newRow("table over a line of text") << "ab\nx|yz\ncd" << skemaLinjer(skema);
        QTest::newRow("table with a selection") << "a[b\nxy]z" << skemaLinjer(skema);
        TListeValg tom;
        // An otherwise default TListeValg with only listeType changed, used for both the list and
        // the option-group rows.
        tom.listeType = 2;
        QTest::newRow("empty list returns to its middle line") << "ab\n|\ncd" << listeLinjer(tom);
        QTest::newRow("option group without options") << "|" << optgroupLinjer(tom);
        TKodeLinjer midt = plain(3);
        midt[1].newLine = false;
        QTest::newRow("a line without break in the middle") << "ab\n|\ncd" << midt;
        // 2 * kLinjerPrStykke + 17 lines make two full pieces and a short third one. The
        // defCursPos mark at kLinjerPrStykke + 3 lies in the second piece, and setCursPos lies on
        // the last line in the third, so the mark and its use fall in different pieces.
        TKodeLinjer mange = plain(2 * kLinjerPrStykke + 17);
        mange[kLinjerPrStykke + 3].defCursPos = true;
        mange.last().setCursPos = true;
        QTest::newRow("several pieces with a mark between") << "|" << mange;
        // kLinjerPrStykke + 1 lines make one full piece followed by a piece of a single line, and
        // that line has no break.
        TKodeLinjer slut = plain(kLinjerPrStykke + 1);
        slut.last().newLine = false;
        QTest::newRow("a piece and one line without break") << "ab\n|" << slut;
    }
    void piecesWriteAsLinesDo()
    {
        QFETCH(QString, start);
        QFETCH(TKodeLinjer, lines);
        // The reference writes each line through InsertLine with all four flags, which is what the
        // piecewise writer must reproduce.
        const QString oneByOne = efter(start, [&](Tinfotag &w) {
            for (const TKodeLinje &l : lines)
                w.InsertLine(l.text, l.newLine, l.defCursPos, l.setCursPos);
        });
        // skrivLinjer must also report that every line was written when no callback stops it.
        const QString pieces = efter(start, [&](Tinfotag &w) { QCOMPARE(skrivLinjer(w, lines), lines.size()); });
        QCOMPARE(pieces, oneByOne);
    }

    void progressAfterEachPiece()
    {
        const TKodeLinjer lines = plain(2 * kLinjerPrStykke + 5);
        QList<qsizetype> heard;
        efter(QStringLiteral("|"), [&](Tinfotag &w) {
            skrivLinjer(w, lines, [&](qsizetype n) {
                heard << n;
                return true;
            });
        });
        // Counts are cumulative, not per piece. With 2 * kLinjerPrStykke + 5 lines the callback
        // hears kLinjerPrStykke, then 2 * kLinjerPrStykke, then the full size after the short last
        // piece.
        QCOMPARE(heard, (QList<qsizetype>{kLinjerPrStykke, 2 * kLinjerPrStykke, lines.size()}));
    }

    void stoppedWritingKeepsWhatWasWritten()
    {
        const TKodeLinjer lines = plain(3 * kLinjerPrStykke);
        qsizetype written = 0;
        const QString t = efter(QStringLiteral("|"), [&](Tinfotag &w) {
            // The callback returns n < kLinjerPrStykke. After the first piece n equals
            // kLinjerPrStykke, so it returns false and writing stops after exactly one piece.
            written = skrivLinjer(w, lines, [](qsizetype n) { return n < kLinjerPrStykke; });
        });
        QCOMPARE(written, qsizetype(kLinjerPrStykke));
        // Each of the kept lines ends with a break, so there are kLinjerPrStykke newlines, and the
        // caret sits after the last kept line, "linje kPrStykke - 1".
        QCOMPARE(t.count(u'\n'), kLinjerPrStykke);
        QVERIFY(t.endsWith(QStringLiteral("linje %1\n|").arg(kLinjerPrStykke - 1)));
    }

    // How many lines a table takes, counted by hand (the box asks before
    // writing more than ten thousand).
    void tableSizes_data()
    {
        QTest::addColumn<QString>("kolonner");
        QTest::addColumn<QString>("thead");
        QTest::addColumn<QString>("tbody");
        QTest::addColumn<QString>("tfoot");
        QTest::addColumn<bool>("enLinje");
        QTest::addColumn<int>("linjer");
        // When rows go on one line the count is the number of rows plus two. The defaults have 1 +
        // 1 rows, giving 4, and 3 * 999 rows give 2999.
        QTest::newRow("defaults") << "4" << "1" << "1" << "0" << true << 4;
        QTest::newRow("999 rows each, rows on one line") << "999" << "999" << "999" << "999" << true << 2999;
        // With a line per cell each row takes its columns plus two lines, and the table adds two
        // more. So 3 * 999 rows of 999 columns give 3 * 999 * 1001 + 2.
        QTest::newRow("999 x 999, a line per cell") << "999" << "999" << "999" << "999" << false << 3 * 999 * 1001 + 2;
        // 1666 rows of 4 cells take 6 lines each: 1666 * 6 + 2 = 9998. One more thead row gives
        // 1667 * 6 + 2 = 10004, which crosses ten thousand.
        QTest::newRow("just below the limit") << "4" << "833" << "833" << "0" << false << 9998;
        QTest::newRow("just above the limit") << "4" << "834" << "833" << "0" << false << 10004;
    }
    void tableSizes()
    {
        QFETCH(QString, kolonner);
        QFETCH(QString, thead);
        QFETCH(QString, tbody);
        QFETCH(QString, tfoot);
        QFETCH(bool, enLinje);
        QFETCH(int, linjer);
        TSkemaValg v;
        v.kolonnerEdit = kolonner;
        v.theadEdit = thead;
        v.tbodyEdit = tbody;
        v.tfootEdit = tfoot;
        v.udskrivCheck = enLinje;
        QCOMPARE(skemaLinjer(v).size(), qsizetype(linjer));
    }
};

QTEST_MAIN(TestKodeLinjer)
#include "tst_kodelinjer.moc"
