// "css.txt", the property browser's place and size, read headless.
#include "css/cssgruppeform.h"
#include "support/testsupport.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace taglund;
using namespace taglund::test;

// Every row writes "css.txt" into the same temporary folder, replacing the previous row's file,
// and then reads it back.
class TestCssIndstillinger : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Reading "css.txt" stops at a bad line and keeps what came before it.
    void browserSettingsPartlyRead_data()
    {
        QTest::addColumn<QByteArray>("fil");
        QTest::addColumn<QList<int>>("ventet");  // top, left, height, width, panel; -1: not from the file
        // Defaults when nothing usable is read: no place, height 420, width 640, panel 190.
        const QList<int> d{-1, -1, 420, 640, 190};
        QTest::newRow("whole") << QByteArray("10\r\n20\r\n300\r\n500\r\n150\r\n") << QList<int>{10, 20, 300, 500, 150};
        // A bad third line keeps top and left but sends height, width and panel back to their
        // defaults, even though the later lines are valid, because reading stops there.
        QTest::newRow("bad height") << QByteArray("10\r\n20\r\nx\r\n500\r\n150\r\n") << QList<int>{10, 20, 420, 640, 190};
        QTest::newRow("bad panel") << QByteArray("10\r\n20\r\n300\r\n500\r\nbred\r\n") << QList<int>{10, 20, 300, 500, 190};
        QTest::newRow("ends after width") << QByteArray("10\r\n20\r\n300\r\n500") << QList<int>{10, 20, 300, 500, 190};
        // A zero width falls back to 640 but reading goes on, so the panel value 150 is kept.
        QTest::newRow("zero width is no width") << QByteArray("10\r\n20\r\n300\r\n0\r\n150\r\n") << QList<int>{10, 20, 300, 640, 150};
        // A file holding only the top value does not count as read from the file.
        QTest::newRow("only top") << QByteArray("10\r\n") << d;
        QTest::newRow("empty") << QByteArray() << d;
    }
    void browserSettingsPartlyRead()
    {
        QFETCH(QByteArray, fil);
        QFETCH(QList<int>, ventet);
        writeAll(TCssGruppeSettings::fileName(m_dir.path()), fil);
        const TCssGruppeSettings s = TCssGruppeSettings::read(m_dir.path());
        QCOMPARE(s.fraFil, ventet[0] >= 0);
        // Top and left are compared only when the file counted, because the expected list has no
        // defaults for them.
        if (s.fraFil)
            QCOMPARE((QList<int>{s.top, s.left}), ventet.mid(0, 2));
        QCOMPARE((QList<int>{s.height, s.width, s.panelWidth}), ventet.mid(2));
    }

};

QTEST_MAIN(TestCssIndstillinger)
#include "tst_cssindstillinger.moc"
