/*
 * Checks tildelGenvejsbogstaver, which puts an ampersand before one letter of each plain-text
 * label that has a buddy field, giving every label a different letter. Letters passed as taken are
 * skipped. The data cases make labels in order and compare their texts afterwards. Other cases
 * check labels that get no letter and the count returned, and press Alt with a letter to see which
 * field takes focus.
 */
#include "ui/genvejsbogstaver.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

using namespace taglund::ui;

// Labels made in order on one page, each with a field beside it; what
// they read after the page got its Alt letters.
class TestGenvejsbogstaver : public QObject {
    Q_OBJECT
private slots:
    void letters_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("optaget");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("first letters") << QStringList{"Bredde", "Højde", "Farve"} << QString()
                                       << QStringList{"&Bredde", "&Højde", "&Farve"};
        // Tekst farve takes T. Tekst skygge finds T taken and takes the next word's s. Tekst has
        // no other word, so it takes e.
        QTest::addRow("same first letter: the next word's")
            << QStringList{"Tekst farve", "Tekst skygge", "Tekst"} << QString()
            << QStringList{"&Tekst farve", "Tekst &skygge", "T&ekst"};
        // The lowercase l in "lu" also blocks Luk's capital L, so Luk goes to k and Udskriv to d.
        QTest::addRow("letters the buttons hold are left alone")
            << QStringList{"Luk", "Udskriv"} << QStringLiteral("lu") << QStringList{"Lu&k", "U&dskriv"};
        QTest::addRow("css names: after the hyphen")
            << QStringList{"h-shadow", "v-shadow", "blur"} << QString()
            << QStringList{"&h-shadow", "&v-shadow", "&blur"};
        QTest::addRow("a Danish first letter is passed for a plain one")
            << QStringList{"Ønsket bredde"} << QString() << QStringList{"Ønsket &bredde"};
        QTest::addRow("digits when the letters are gone")
            << QStringList{"ab", "ba 2"} << QString() << QStringList{"&ab", "&ba 2"};
        // The third ab finds both a and b used and is left without a letter.
        QTest::addRow("nothing free stays without")
            << QStringList{"ab", "ba", "ab"} << QString() << QStringList{"&ab", "&ba", "ab"};
        // The doubled ampersand is a literal one, not a mark, so the first letter R is still free.
        QTest::addRow("an ampersand in the caption stays one")
            << QStringList{"R&&D"} << QString() << QStringList{"&R&&D"};
        QTest::addRow("an earlier label moves to free a letter")
            << QStringList{"top", "ot", "po"} << QString() << QStringList{"&top", "&ot", "&po"};
        // The first four labels take their first letters, so left: and top: fall to their second
        // letters, e and o.
        QTest::addRow("css sides all reached")
            << QStringList{"left", "top", "width", "height", "left:", "top:"} << QString()
            << QStringList{"&left", "&top", "&width", "&height", "l&eft:", "t&op:"};
        // The hand-set B of Bund is kept and counts as taken, so Bredde moves to r.
        QTest::addRow("a letter set by hand is kept and counted")
            << QStringList{"Bredde", "&Bund"} << QString() << QStringList{"B&redde", "&Bund"};
    }
    void letters()
    {
        QFETCH(QStringList, labels);
        QFETCH(QString, optaget);
        QFETCH(QStringList, expected);
        QWidget side;
        auto *lay = new QVBoxLayout(&side);
        QList<QLabel *> made;
        for (const QString &t : labels) {
            auto *l = new QLabel(t, &side);
            auto *e = new QLineEdit(&side);
            l->setBuddy(e);
            lay->addWidget(l);
            lay->addWidget(e);
            made << l;
        }
        tildelGenvejsbogstaver(&side, optaget);
        QStringList got;
        for (QLabel *l : made)
            got << l->text();
        QCOMPARE(got, expected);
    }

    // A label with no field beside it, or a heading in rich text, gets none.
    void onlyLabelsOfFields()
    {
        QWidget side;
        auto *plain = new QLabel(QStringLiteral("Overskrift"), &side);
        auto *rich = new QLabel(QStringLiteral("<b>Kant</b>"), &side);
        rich->setBuddy(new QLineEdit(&side));
        // The return value is how many labels were marked, here none.
        QCOMPARE(tildelGenvejsbogstaver(&side), 0);
        QCOMPARE(plain->text(), QStringLiteral("Overskrift"));
        QCOMPARE(rich->text(), QStringLiteral("<b>Kant</b>"));
    }

    // Alt and the letter put the keyboard in the label's field.
    void altReachesTheField()
    {
        QWidget side;
        auto *lay = new QVBoxLayout(&side);
        QList<QLineEdit *> fields;
        for (const QString &t : {QStringLiteral("Bredde"), QStringLiteral("Bund")}) {
            auto *l = new QLabel(t, &side);
            fields << new QLineEdit(&side);
            l->setBuddy(fields.last());
            lay->addWidget(l);
            lay->addWidget(fields.last());
        }
        // Bredde takes B, so Bund gets u; Alt+U must therefore reach the second field and Alt+B
        // the first.
        tildelGenvejsbogstaver(&side);
        side.show();
        side.activateWindow();
        // Waiting for activation makes sure the key clicks reach this window.
        QVERIFY(QTest::qWaitForWindowActive(&side));
        QTest::keyClick(side.windowHandle(), Qt::Key_U, Qt::AltModifier);
        QTRY_VERIFY(fields[1]->hasFocus());
        QTest::keyClick(side.windowHandle(), Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(fields[0]->hasFocus());
    }
};

QTEST_MAIN(TestGenvejsbogstaver)
#include "tst_genvejsbogstaver.moc"
