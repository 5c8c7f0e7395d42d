/*
 * Checks TFlydeLayout, which places widgets left to right and starts a new row when the next one
 * would pass the given width. Each case builds fixed-size buttons and then compares
 * heightForWidth, the geometry setGeometry gives each button, and the minimum and preferred sizes.
 * It also checks that hidden buttons are skipped and that rows are laid out again when the window
 * is resized.
 */
#include "ui/flydelayout.h"

#include <QToolButton>
#include <QWidget>
#include <QtTest>

using namespace taglund::ui;

// Buttons of the given widths (all 20 high), laid out at a given width with
// 2 pixels between them; each row of the expected layout lists the buttons
// it holds.
class TestFlydeLayout : public QObject {
    Q_OBJECT
private slots:
    void rows_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("rows");   // "0 1 2|3 4": indexes of the buttons on each row
        QTest::addRow("all on one row") << QList<int>{40, 40, 40} << 200 << "0 1 2";
        // 40+2+40+2+40 is 124, so at 124 all three fit and at 123 the third wraps.
        QTest::addRow("exactly fits") << QList<int>{40, 40, 40} << 124 << "0 1 2";
        QTest::addRow("one pixel short") << QList<int>{40, 40, 40} << 123 << "0 1|2";
        QTest::addRow("one a row") << QList<int>{60, 50, 70} << 70 << "0|1|2";
        // 100+2+30 is 132, which passes 130, so the wide button sits alone and the three 30s share
        // a row of 94.
        QTest::addRow("wide one first") << QList<int>{100, 30, 30, 30} << 130 << "0|1 2 3";
        QTest::addRow("narrower than one button") << QList<int>{80, 80} << 50 << "0|1";
        // The first row is 42+57+49+46 plus gaps, which is 200, and adding 45 would make 247, past
        // 240. The next rows hold 195 and 224, and the last row 118.
        QTest::addRow("fourteen category buttons in a narrow panel")
            << QList<int>{42, 57, 49, 46, 45, 41, 53, 50, 62, 64, 44, 48, 50, 66} << 240
            << "0 1 2 3|4 5 6 7|8 9 10 11|12 13";
    }
    void rows()
    {
        QFETCH(QList<int>, widths);
        QFETCH(int, width);
        QFETCH(QString, rows);
        QWidget w;
        auto *lay = new TFlydeLayout(&w, 2);
        QList<QToolButton *> buttons;
        for (int bw : widths) {
            auto *b = new QToolButton(&w);
            b->setFixedSize(bw, 20);
            lay->addWidget(b);
            buttons << b;
        }
        const QStringList expected = rows.split(u'|');
        // The height is rows times 20 plus a 2-pixel gap between rows, for example 64 for three
        // rows.
        QCOMPARE(lay->heightForWidth(width), int(expected.size()) * 20 + (int(expected.size()) - 1) * 2);
        lay->setGeometry(QRect(0, 0, width, lay->heightForWidth(width)));
        for (int r = 0; r < expected.size(); ++r) {
            int x = 0;
            for (const QString &index : expected[r].split(u' ')) {
                QToolButton *b = buttons[index.toInt()];
                // Each row starts at x 0 and y r*22, and every button moves x on by its width plus
                // 2.
                QCOMPARE(b->geometry(), QRect(x, r * 22, b->width(), 20));
                x += b->width() + 2;
            }
        }
        // It asks for no more than its widest button.
        QCOMPARE(lay->minimumSize().width(), *std::max_element(widths.begin(), widths.end()));
    }

    // With room to spare it asks for rows of the preferred number of buttons.
    void preferredWidth_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("perRow");
        QTest::addColumn<QSize>("hint");
        // A perRow of 0 keeps all buttons on one row, 40+50+60+4 = 154. With three a row, 154
        // beats the second row's 100+2+30 = 132, and two rows make height 42.
        QTest::addRow("all on one row") << QList<int>{40, 50, 60} << 0 << QSize(154, 20);
        QTest::addRow("three a row") << QList<int>{40, 50, 60, 100, 30} << 3 << QSize(154, 42);
        // Here the second row, 90+2+90 = 182, sets the width.
        QTest::addRow("widest row last") << QList<int>{10, 10, 90, 90} << 2 << QSize(182, 42);
    }
    void preferredWidth()
    {
        QFETCH(QList<int>, widths);
        QFETCH(int, perRow);
        QFETCH(QSize, hint);
        QWidget w;
        auto *lay = new TFlydeLayout(&w, 2);
        lay->setPreferredPerRow(perRow);
        for (int bw : widths) {
            auto *b = new QToolButton(&w);
            b->setFixedSize(bw, 20);
            lay->addWidget(b);
        }
        QCOMPARE(lay->sizeHint(), hint);
    }

    // Hidden buttons take no place.
    void hiddenButtonsTakeNoPlace()
    {
        QWidget w;
        auto *lay = new TFlydeLayout(&w, 2);
        QList<QToolButton *> b;
        for (int i = 0; i < 3; ++i) {
            b << new QToolButton(&w);
            b.last()->setFixedSize(40, 20);
            lay->addWidget(b.last());
        }
        // With the middle button hidden, the third moves to x 42, and 40+2+40 = 82 fits 90 in one
        // row.
        b[1]->hide();
        lay->setGeometry(QRect(0, 0, 90, 20));
        QCOMPARE(b[2]->geometry(), QRect(42, 0, 40, 20));
        QCOMPARE(lay->heightForWidth(90), 20);
    }

    // In a window the rows follow the window's width.
    void followsTheWindow()
    {
        QWidget w;
        auto *lay = new TFlydeLayout(&w, 2);
        for (int i = 0; i < 6; ++i) {
            auto *b = new QToolButton(&w);
            b->setFixedSize(50, 20);
            lay->addWidget(b);
        }
        // At 400 the six 50-pixel buttons take 310 on one row. At 110 only two fit (102), so three
        // rows put the last at y 44 once the resize has been handled.
        w.resize(400, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.findChildren<QToolButton *>().last()->y(), 0);
        w.resize(110, 100);
        QTRY_COMPARE(w.findChildren<QToolButton *>().last()->y(), 44);
        QVERIFY(w.minimumSizeHint().width() <= 50);
    }
};

QTEST_MAIN(TestFlydeLayout)
#include "tst_flydelayout.moc"
