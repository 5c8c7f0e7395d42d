/*
 * Checks TDocText, the line-and-caret view of a QTextDocument, both on plain documents and on a
 * TPlainEditor that splits long lines. The tests expose two index spaces: caret positions count a
 * line break as one position, while Text() spells each break as CR LF, and TextIndexFromCaret and
 * CaretFromTextIndex convert between the two. Line editing, search, clamping of bad positions and
 * revisions are checked directly. TFortrydTrin is checked by making many writes inside its scope
 * and expecting a single undo to restore the starting text.
 */
#include "core/editor.h"
#include "core/text/doctext.h"
#include "core/text/fortrydtrin.h"

#include <QTextDocument>
#include <QtTest>

using namespace taglund;

// A document of lines with its own caret, as the engines see it.
struct Doc {
    QTextDocument doc;
    // text holds doc by pointer, so doc must be declared first: members are built in declaration
    // order.
    TDocText text{&doc};
    // The plain text uses LF breaks, and TDocText reports them as CR LF.
    explicit Doc(const QString &plain) { doc.setPlainText(plain); }
};

class TestDocText : public QObject {
    Q_OBJECT
private slots:
    void caretAndTextIndex()
    {
        Doc d("ab\ncd");
        // In ab\ncd caret 3 is before c, while in Text() c sits at index 4, one further on because
        // of the CR.
        d.text.setSelStart(3);   // before c
        QCOMPARE(d.text.SelStart(), 3);
        // CaretPos gives the column first, then the line.
        QCOMPARE(d.text.CaretPos(), QPoint(0, 1));
        QCOMPARE(d.text.Text(), QString("ab\r\ncd"));
        QCOMPARE(d.text.TextIndexFromCaret(3), 4);
        QCOMPARE(d.text.Text().at(4), QChar('c'));
        QCOMPARE(d.text.CharAt(3), QChar('c'));
        // CharAt reports the break as a single LF.
        QCOMPARE(d.text.CharAt(2), QChar('\n'));
        QCOMPARE(d.text.CaretFromTextIndex(4), 3);
        // Both halves of the CR LF pair map back to caret 2, the break's single position.
        QCOMPARE(d.text.CaretFromTextIndex(2), 2);   // the CR of the break
        QCOMPARE(d.text.CaretFromTextIndex(3), 2);   // its LF
    }

    void textIndexRoundTrip()
    {
        // Empty lines put breaks next to each other. Every caret position, the end included, must
        // survive a round trip through the text index, and away from breaks the character at each
        // end must agree.
        Doc d("x\n\nyz\n\nlast");
        const QString t = d.text.Text();
        for (int p = 0; p <= d.text.Length(); ++p) {
            const int i = d.text.TextIndexFromCaret(p);
            QCOMPARE(d.text.CaretFromTextIndex(i), p);
            if (p < d.text.Length() && d.text.CharAt(p) != '\n')
                QCOMPARE(t.at(i), d.text.CharAt(p));
        }
    }

    void selTextInsertion_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("result");
        // caretAfter is where setSelText leaves the caret, just after the inserted text, counted
        // in caret positions.
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("insert at 5") << "0123456789" << 5 << 0 << "x" << "01234x56789" << 6;
        QTest::newRow("replace selection") << "hello world" << 6 << 5 << "there" << "hello there" << 11;
        // The inserted CR LF counts as one caret position, so the caret lands at 4 (a, 1, break,
        // 2), not at 5.
        QTest::newRow("cr lf makes one break") << "ab" << 1 << 0 << "1\r\n2" << "a1\r\n2b" << 4;
        // A lone CR also becomes a break, and Text() writes it back as CR LF.
        QTest::newRow("lone cr makes a break") << "ab" << 1 << 0 << "\r" << "a\r\nb" << 2;
        // Three positions from 1 in ab\ncd cover b, the break and c.
        QTest::newRow("selection over a break") << "ab\ncd" << 1 << 3 << "-" << "a-d" << 2;
    }
    void selTextInsertion()
    {
        QFETCH(QString, initial);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, insert);
        QFETCH(QString, result);
        QFETCH(int, caretAfter);
        Doc d(initial);
        d.text.setSelStart(start);
        d.text.setSelLength(length);
        QCOMPARE(d.text.SelLength(), length);
        d.text.setSelText(insert);
        QCOMPARE(d.text.Text(), result);
        QCOMPARE(d.text.SelStart(), caretAfter);
        QCOMPARE(d.text.SelLength(), 0);
        QVERIFY(d.text.Modified());
    }

    void selectedTextUsesCrLf()
    {
        Doc d("ab\ncd");
        d.text.setSelStart(1);
        d.text.setSelLength(3);
        // SelText and TextRange return CR LF, but their arguments are caret positions:
        // TextRange(0, 5) covers a, b, the break, c and d.
        QCOMPARE(d.text.SelText(), QString("b\r\nc"));
        QCOMPARE(d.text.TextRange(0, 5), QString("ab\r\ncd"));
    }

    void outOfRangeIsClamped()
    {
        Doc d("abc");
        // Positions past either end are clamped, and the selection length is clamped to what is
        // left after the start.
        d.text.setSelStart(99);
        QCOMPARE(d.text.SelStart(), 3);
        d.text.setSelStart(-4);
        QCOMPARE(d.text.SelStart(), 0);
        d.text.setSelLength(50);
        QCOMPARE(d.text.SelLength(), 3);
        QCOMPARE(d.text.LineIndex(5), -1);
        QCOMPARE(d.text.LineFromChar(1000), 0);
        QCOMPARE(d.text.CharAt(3), QChar('\0'));
        QCOMPARE(d.text.Line(7), QString());
    }

    void linesOperations()
    {
        Doc d("one\ntwo\nthree");
        QCOMPARE(d.text.LineCount(), 3);
        QCOMPARE(d.text.Lines(), (QStringList{"one", "two", "three"}));
        QCOMPARE(d.text.LineIndex(2), 8);
        QCOMPARE(d.text.LineFromChar(8), 2);
        QCOMPARE(d.text.LineFromChar(7), 1);   // the break ending line 1
        d.text.setLine(1, "TWO");
        d.text.insertLine(0, "zero");
        // Inserting at the line count appends: after zero goes in at 0 there are four lines, so 4
        // is one past three.
        d.text.insertLine(4, "four");
        QCOMPARE(d.text.Text(), QString("zero\r\none\r\nTWO\r\nthree\r\nfour"));
        d.text.deleteLine(4);
        d.text.deleteLine(0);
        QCOMPARE(d.text.Text(), QString("one\r\nTWO\r\nthree"));
        d.text.deleteLine(1);
        QCOMPARE(d.text.Text(), QString("one\r\nthree"));

        Doc empty("");
        QCOMPARE(empty.text.LineCount(), 1);
        // The final text has no empty line, so inserting at 1 into an empty document takes the
        // place of its single empty line.
        empty.text.insertLine(1, "first");
        empty.text.insertLine(1, "second");
        QCOMPARE(empty.text.Text(), QString("first\r\nsecond"));
    }

    void findText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<int>("found");
        // start and length are caret positions bounding the search, and a match must lie wholly
        // inside them; found is the match's caret position, or -1.
        QTest::newRow("plain") << "Hello hello" << "hello" << 0 << 11 << false << false << 0;
        QTest::newRow("match case") << "Hello hello" << "hello" << 0 << 11 << false << true << 6;
        // Whole-word search from 1 skips the cat inside concat and finds the last cat at 11.
        QTest::newRow("whole word") << "cat concat cat" << "cat" << 1 << 13 << true << false << 11;
        QTest::newRow("not wholly inside") << "abcdef" << "cde" << 0 << 4 << false << false << -1;
        // The pattern's CR LF matches the one break, and the result is still a caret position.
        QTest::newRow("across a break") << "ab\ncd" << "b\r\nc" << 0 << 5 << false << false << 1;
        QTest::newRow("empty") << "abc" << "" << 0 << 3 << false << false << -1;
        // Without matchCase, Æ and æ match each other. The search starts at 1, which leaves out
        // the capital word at 0, so the match is at 5.
        QTest::newRow("danish case") << QString::fromUtf8("ÆBLE æble") << QString::fromUtf8("æble") << 1 << 8
                                     << false << false << 5;
    }
    void findText()
    {
        QFETCH(QString, text);
        QFETCH(QString, what);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(bool, whole);
        QFETCH(bool, matchCase);
        QFETCH(int, found);
        Doc d(text);
        QCOMPARE(d.text.FindText(what, start, length, {whole, matchCase}), found);
    }

    // Each search sees the text as it is now, whatever an earlier search saw.
    void findTextAfterEdits()
    {
        Doc d("abc abc");
        QCOMPARE(d.text.FindText("abc", 1, 6), 4);
        d.text.setSelStart(0);
        d.text.setSelText("xyz ");
        // Inserting four characters at 0 moves the first abc from 0 to 4, and the search from 1
        // finds it there.
        QCOMPARE(d.text.FindText("abc", 1, 10), 4);
        QCOMPARE(d.text.FindText("xyz", 0, 10), 0);
        // An undo done directly on the document must also be seen.
        d.doc.undo();
        QCOMPARE(d.text.FindText("xyz", 0, 10), -1);
        d.text.setText("ny\r\ntekst");
        QCOMPARE(d.text.FindText("y\r\nt", 0, 8), 1);
    }

    void revisionFollowsChanges()
    {
        Doc d("abc");
        const int r = d.text.Revision();
        const QString before = d.text.Text();
        d.text.setSelStart(1);
        // Moving the caret leaves the revision as it is; only a change to the text moves it.
        QCOMPARE(d.text.Revision(), r);
        d.text.setSelText("x");
        QVERIFY(d.text.Revision() != r);
        QVERIFY(d.text.Text() != before);
    }

    void noBreakSpaceSurvives()
    {
        Doc d(QString::fromUtf8("a\u00A0b"));
        // The no-break space must not turn into a plain space on its way through Text().
        QCOMPARE(d.text.Text(), QString::fromUtf8("a\u00A0b"));
    }

    // A command's writes inside one step: every read between them sees the
    // writes before it, and one undo gives the text back as it was.
    void oneStep_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("ops");     // "i N text", "s N text", "d N", "c N" (caret), "t text" (SelText)
        QTest::addColumn<QStringList>("seen");    // what Lines() reads after each op
        QTest::addRow("insert lines one by one")
            << "a\nb" << QStringList{"i 1 x", "i 2 y", "i 4 z"}
            << QStringList{"a|x|b", "a|x|y|b", "a|x|y|b|z"};
        // Setting a line and then inserting after it must read back the new value at once, not the
        // old empty line.
        QTest::addRow("replace the caret's line, then insert after it")
            << "<p>\n\n</p>" << QStringList{"s 1 <table>", "i 2 <tr>", "i 3 </table>"}
            << QStringList{"<p>|<table>|</p>", "<p>|<table>|<tr>|</p>", "<p>|<table>|<tr>|</table>|</p>"};
        // After b is deleted, caret 1 is the end of line a, so t writes there.
        QTest::addRow("delete, then write at the caret")
            << "a\nb\nc" << QStringList{"d 1", "c 1", "t <br>"}
            << QStringList{"a|c", "a|c", "a<br>|c"};
        // Inserting at 0 into an empty document keeps the empty line after the new one.
        QTest::addRow("empty document")
            << "" << QStringList{"i 0 one", "i 1 two", "s 0 first"}
            << QStringList{"one|", "one|two|", "first|two|"};
    }
    void oneStep()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, ops);
        QFETCH(QStringList, seen);
        Doc d(start);
        const QString before = d.text.Text();
        {
            // Every write inside these braces must fall into one undo step, and the step ends when
            // step goes out of scope.
            TFortrydTrin step(d.text);
            for (int k = 0; k < ops.size(); ++k) {
                const QString op = ops[k];
                // The number is the second field and the text is everything after it, so the text
                // may hold spaces; t takes everything after its letter.
                const int n = op.section(u' ', 1, 1).toInt();
                const QString arg = op.section(u' ', 2);
                switch (op[0].toLatin1()) {
                case 'i': d.text.insertLine(n, arg); break;
                case 's': d.text.setLine(n, arg); break;
                case 'd': d.text.deleteLine(n); break;
                case 'c': d.text.setSelStart(n); break;
                case 't': d.text.setSelText(op.section(u' ', 1)); break;
                }
                QCOMPARE(d.text.Lines().join(u'|'), seen[k]);
                // LineCount must agree with Lines() within the step as well.
                QCOMPARE(d.text.LineCount(), int(seen[k].count(u'|') + 1));
                QCOMPARE(d.text.Text(), QString(seen[k]).replace(u'|', QLatin1String("\r\n")));
            }
        }
        QVERIFY(d.doc.isUndoAvailable());
        d.doc.undo();
        QCOMPARE(d.text.Text(), before);
        // No undo is left after the one, so every write went into that single step.
        QVERIFY(!d.doc.isUndoAvailable());
    }

    // The same in an editor that splits long lines, where the line table is
    // kept paragraph by paragraph.
    void oneStepInASplittingEditor()
    {
        struct NoEvents : TEditorEvents {} events;
        TPlainEditor ed(&events);
        // A fixed font and a narrow width, with the editor shown and exposed, make the long
        // paragraph lay out over several lines, as wrappedLinesInAnEditor checks.
        ed.setFont(QFont("Liberation Mono", 10));
        ed.resize(220, 300);
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        const QString para = QString("word ").repeated(40).trimmed();
        ed.setPlainText("first\n" + para + "\nlast");
        // Given the editor as well, TDocText counts lines as laid out rather than by paragraph.
        TDocText t(ed.document(), &ed);
        const int lines = t.LineCount();
        {
            TFortrydTrin step(t);
            t.insertLine(0, "top");
            QCOMPARE(t.LineCount(), lines + 1);
            QCOMPARE(t.Line(1), QString("first"));
            t.insertLine(t.LineCount(), para);
            // lines counts first, last and the paragraph's lines, so the paragraph takes lines -
            // 2. Adding top and a second copy of the paragraph gives lines + 1 + lines - 2.
            QCOMPARE(t.LineCount(), 2 * lines - 2 + 1);
            QString tail;
            // The appended copy's laid-out lines start at index lines + 1 and must join back into
            // the paragraph.
            for (int i = lines + 1; i < t.LineCount(); ++i)
                tail += t.Line(i);
            QCOMPARE(tail, para);
            QVERIFY(t.Text().endsWith("last\r\n" + para));
        }
        // The undo goes through the editor and must remove the whole step.
        ed.undo();
        QCOMPARE(t.Text(), QString("first\r\n" + para + "\r\nlast"));
        QCOMPARE(t.LineCount(), lines);
    }

    // While the editor splits lines, a long paragraph is several lines.
    void wrappedLinesInAnEditor()
    {
        struct NoEvents : TEditorEvents {} events;
        TPlainEditor ed(&events);
        ed.setFont(QFont("Liberation Mono", 10));
        ed.resize(220, 300);
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        const QString para = QString("word ").repeated(40).trimmed();
        ed.setPlainText("first\n" + para + "\nlast");
        TDocText t(ed.document(), &ed);
        const int lines = t.LineCount();
        // QVERIFY2 prints the count if the paragraph did not split over enough lines.
        QVERIFY2(lines > 4, qPrintable(QString::number(lines)));
        QCOMPARE(t.Line(0), QString("first"));
        QCOMPARE(t.Line(lines - 1), QString("last"));
        // Every laid-out line starts where the previous one ended.
        QString joined;
        for (int i = 1; i < lines - 1; ++i) {
            QCOMPARE(t.LineIndex(i), 6 + joined.size());
            QCOMPARE(t.LineFromChar(t.LineIndex(i)), i);
            joined += t.Line(i);
        }
        QCOMPARE(joined, para);
        // The caret on the second laid-out line of the paragraph.
        t.setSelStart(t.LineIndex(2) + 1);
        QCOMPARE(t.CaretPos(), QPoint(1, 2));
        // Text() keeps only the real breaks.
        QCOMPARE(t.Text(), QString("first\r\n" + para + "\r\nlast"));
        ed.setSplitLines(false);
        QCOMPARE(t.LineCount(), 3);
        QCOMPARE(t.CaretPos().y(), 1);
    }
};

QTEST_MAIN(TestDocText)
#include "tst_doctext.moc"
