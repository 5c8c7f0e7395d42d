// A saved window place is used only when the window can be reached there.
#include "ui/skaermplads.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using namespace taglund;

// Checks, from table rows placed relative to the first screen's free area, that ui::naasPaaSkaerm
// reports whether a window rectangle is reachable and that ui::gemtPlads keeps the saved point in
// exactly those cases. Each row is turned into a point before both functions are compared with the
// same expected flag.
class TestSkaermplads : public QObject {
    Q_OBJECT
private slots:
    // Places relative to the first screen's free area (x, y from its
    // top-left corner; "r" and "b" count from its right and bottom edges).
    void reachable_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("naas");
        // Every row uses this 400x300 size except the small-corner and zero-size rows.
        const QSize box(400, 300);
        QTest::newRow("inside") << "20" << "30" << box << true;
        QTest::newRow("top-left corner") << "0" << "0" << box << true;
        QTest::newRow("mostly off to the right, title bar in reach") << "r-60" << "30" << box << true;
        QTest::newRow("only 20 pixels of the title bar on screen") << "r-20" << "30" << box << false;
        QTest::newRow("mostly off to the left, title bar in reach") << "-340" << "30" << box << true;
        QTest::newRow("right of the screen") << "r+10" << "30" << box << false;
        QTest::newRow("far away") << "5000" << "5000" << box << false;
        QTest::newRow("below the screen") << "20" << "b+5" << box << false;
        QTest::newRow("title bar just above the bottom") << "20" << "b-10" << box << true;
        QTest::newRow("title bar above the screen, body on it") << "20" << "-100" << box << false;
        QTest::newRow("a small box in a corner") << "r-30" << "b-20" << QSize(30, 20) << true;
        QTest::newRow("no size") << "20" << "30" << QSize(0, 0) << false;
    }
    void reachable()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QSize, size);
        QFETCH(bool, naas);
        const QRect a = QGuiApplication::screens().first()->availableGeometry();
        auto place = [](const QString &v, int start, int end) {
            // QRect::right() and bottom() are the last pixel inside, so end + 1 is the first pixel
            // past the edge; for a free area spanning x 0..1919, "r-60" gives 1860, leaving 60
            // pixels on screen.
            if (v.startsWith(u'r') || v.startsWith(u'b'))
                return end + 1 + v.mid(1).toInt();
            // Plain values offset from the left or top edge and may be negative: "-340" with width
            // 400 leaves 60 pixels visible.
            return start + v.toInt();
        };
        const QPoint p(place(x, a.left(), a.right()), place(y, a.top(), a.bottom()));
        QCOMPARE(ui::naasPaaSkaerm(QRect(p, size)), naas);
        // The fallback point must differ from every row's point, or a wrong rejection could not be
        // seen.
        const QPoint standard(8, 8);
        QCOMPARE(ui::gemtPlads(p, size, standard), naas ? p : standard);
    }
};

// The application object this creates is needed before QGuiApplication::screens() can be called.
QTEST_MAIN(TestSkaermplads)
#include "tst_skaermplads.moc"
