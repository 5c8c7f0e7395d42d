// The suite's one golden switch writes expected files only when it is
// exactly "1"; other values and the names older helpers read compare.
#include "support/goldenswitch.h"

#include <QtTest>

using namespace taglund::test;

class TestGoldenSwitch : public QObject {
    Q_OBJECT
private slots:
    // Each row sets one of the three names, so all three are cleared after every row; otherwise a
    // value left over from one row would fail the next row's opening check.
    void cleanup()
    {
        for (const char *name : {"TAGLUND_REGEN_GOLDEN", "TAGLUND_REGOLD", "TAGLUND_UPDATE_GOLDEN"})
            qunsetenv(name);
    }

    // Only the first row expects writing. The other rows cover "0", an empty value, a word, "1"
    // with a trailing blank, and the two older names set to exactly "1". All of them must compare.
    void onlyOneMeansWrite_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("writes");
        QTest::newRow("1") << QByteArray("TAGLUND_REGEN_GOLDEN") << QByteArray("1") << true;
        QTest::newRow("0") << QByteArray("TAGLUND_REGEN_GOLDEN") << QByteArray("0") << false;
        QTest::newRow("empty") << QByteArray("TAGLUND_REGEN_GOLDEN") << QByteArray("") << false;
        QTest::newRow("yes") << QByteArray("TAGLUND_REGEN_GOLDEN") << QByteArray("yes") << false;
        QTest::newRow("1 with a blank") << QByteArray("TAGLUND_REGEN_GOLDEN") << QByteArray("1 ") << false;
        QTest::newRow("old name REGOLD") << QByteArray("TAGLUND_REGOLD") << QByteArray("1") << false;
        QTest::newRow("old name UPDATE") << QByteArray("TAGLUND_UPDATE_GOLDEN") << QByteArray("1") << false;
    }
    void onlyOneMeansWrite()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QFETCH(bool, writes);
        // Checking the switch before setting anything proves it starts off, so a true result can
        // only come from this row's own name and value.
        QVERIFY(!regenerateGoldens());
        qputenv(name.constData(), value);
        QCOMPARE(regenerateGoldens(), writes);
    }
};

QTEST_MAIN(TestGoldenSwitch)
#include "tst_goldenswitch.moc"
