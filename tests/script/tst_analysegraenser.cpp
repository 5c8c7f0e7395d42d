// Where a statement begins and ends for the analyser: lines continued with
// " _" are one statement, and a statement too long to be one a person wrote
// is reported once and passed over while the pass goes on.
#include "scriptcases.h"
#include "script/scripttext.h"

#include <QtTest>

using namespace taglund;
using namespace taglund::test;
using namespace taglund::ScriptText;

// m_values is the shipped Values structure. It is loaded once in initTestCase and shared by every
// pass.
class TestAnalyseGraenser : public QObject {
    Q_OBJECT
    TStruktur m_values;

    // Runs a pass up to toLine, where -1 means the whole script, and returns only the row texts,
    // with messages appended to *messages. The document and the analyser's Editor are destroyed on
    // return, so the rows are copied out first.
    QStringList pass(const QStringList &script, int toLine, QStringList *messages)
    {
        QTextDocument doc;
        doc.setPlainText(script.join(u'\n'));
        TDocText text(&doc);
        TwinScript a;
        a.OnMessage = [messages](const QString &m) { *messages << m; };
        a.setStrukturValues(&m_values);
        a.Editor = &text;
        a.registerAll(toLine);
        QStringList rows;
        for (const TInfoRow &r : a.infoBox())
            rows << r.text;
        return rows;
    }

private slots:
    // If the structure cannot be loaded, the whole test case stops here.
    void initTestCase() { QVERIFY(loadPair(m_values, shippedScriptDir(), "Values")); }

    void continuesOnNextLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("continues");
        // An underscore continues a line only as a token of its own, after a blank, a tab or "&",
        // with trailing blanks allowed. It does not continue a line inside a string or after a
        // comment apostrophe. An apostrophe inside quotes does not start a comment, and a line
        // holding only "_" does not continue.
        QTest::newRow("blank underscore") << "x = a & _" << true;
        QTest::newRow("trailing blanks") << "x = a & _   " << true;
        QTest::newRow("tab before") << "x = a &\t_" << true;
        QTest::newRow("ampersand underscore") << "x = \"a\" &_" << true;
        QTest::newRow("name ending in underscore") << "x = a_" << false;
        QTest::newRow("underscore inside quotes") << "x = \"a _" << false;
        QTest::newRow("in a comment") << "x = 1 ' se _" << false;
        QTest::newRow("comment line") << "' _" << false;
        QTest::newRow("quote then apostrophe") << "x = \"it's\" & _" << true;
        QTest::newRow("underscore alone") << "_" << false;
        QTest::newRow("empty") << "" << false;
    }
    void continuesOnNextLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, continues);
        QCOMPARE(ScriptText::continuesOnNextLine(line), continues);
    }

    void joinContinuedLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("joined");
        // '1' marks a line that was folded into the statement above it. The joined list keeps one
        // entry per input line, leaving folded lines empty so that indexes still match line
        // numbers.
        QTest::addColumn<QString>("continued");  // one digit per line
        QTest::newRow("two lines") << QStringList{"a = f(1, _", "  2)", "b = 1"}
                                   << QStringList{"a = f(1, 2)", "", "b = 1"} << "010";
        QTest::newRow("three lines") << QStringList{"s = \"a\" & _", "\"b\" &_", "\"c\""}
                                     << QStringList{"s = \"a\" & \"b\" & \"c\"", "", ""} << "011";
        // An unfinished statement at the end is dropped to "" and not marked as continued.
        QTest::newRow("unfinished at the end") << QStringList{"x = 1", "y = a & _"} << QStringList{"x = 1", ""} << "00";
        // A blank line also ends the statement unfinished, so both lines become "".
        QTest::newRow("blank line ends it unfinished") << QStringList{"y = a & _", "", "z = 2"}
                                                       << QStringList{"", "", "z = 2"} << "000";
        QTest::newRow("nothing continued") << QStringList{"a", "b"} << QStringList{"a", "b"} << "00";
    }
    void joinContinuedLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, joined);
        QFETCH(QString, continued);
        QList<bool> flags;
        QCOMPARE(ScriptText::joinContinuedLines(lines, &flags), joined);
        QString digits;
        for (bool f : flags)
            digits += f ? u'1' : u'0';
        QCOMPARE(digits, continued);
    }

    // A statement over the limit is passed over with one message per pass;
    // the lines around it are explained as usual.
    void tooLongAStatement_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("refused");
        // The limit is inclusive: a statement of exactly kLaengsteLinje characters is still
        // analysed.
        QTest::newRow("at the limit") << int(TwinScript::kLaengsteLinje) << false;
        QTest::newRow("over the limit") << int(TwinScript::kLaengsteLinje) + 1 << true;
    }
    void tooLongAStatement()
    {
        QFETCH(int, length);
        QFETCH(bool, refused);
        const QString prefix = QStringLiteral("t = \"");
        // Builds t = "xxx…" of exactly length characters: 5 for the prefix, the x's, and 1 for the
        // closing quote. A length of 10 gives 4 x's.
        const QString longLine = prefix + QString(length - prefix.size() - 1, u'x') + u'"';
        QCOMPARE(longLine.size(), length);
        QStringList messages;
        // The long statement appears twice, but a refused pass must give only one message.
        const QStringList rows = pass({"a = 1", longLine, "b = \"s\"", longLine}, -1, &messages);
        QCOMPARE(messages, refused ? QStringList{"Scriptet kan ikke analyseres."} : QStringList());
        QVERIFY(rows.contains("Linje: 1"));
        QCOMPARE(rows.contains("Linje: 2"), !refused);
        QVERIFY(rows.contains("Linje: 3"));
    }

    // A pass up to a line inside a continued statement leaves that
    // statement's rows, under its first line's number.
    void passUpToAContinuedLine_data()
    {
        QTest::addColumn<int>("toLine");
        QTest::addColumn<QString>("header");
        // toLine counts from 0 and the headers from 1. Rows 1 to 3 are the three lines of the
        // statement headed "Linje: 2", and 4 is "n = len(s)", headed "Linje: 5".
        QTest::newRow("first line") << 1 << "Linje: 2";
        QTest::newRow("middle line") << 2 << "Linje: 2";
        QTest::newRow("last line") << 3 << "Linje: 2";
        QTest::newRow("the line after") << 4 << "Linje: 5";
    }
    void passUpToAContinuedLine()
    {
        QFETCH(int, toLine);
        QFETCH(QString, header);
        QStringList messages;
        const QStringList rows =
            pass({"a = 1", "s = \"a\" & _", "    \"b\" & _", "    \"c\"", "n = len(s)"}, toLine, &messages);
        QCOMPARE(rows.value(0), header);
        // The statement's header appears once, however many of its lines were passed.
        QCOMPARE(rows.count(header), 1);
        // No parenthesis warning may appear for any stopping line.
        QVERIFY(!rows.contains("Der er måske noget galt med parenteserne."));
    }
};

QTEST_MAIN(TestAnalyseGraenser)
#include "tst_analysegraenser.moc"
