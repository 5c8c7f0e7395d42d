// The shipped character code sets, read as the box reads them: eight files,
// UTF-8 with a byte-order mark, pairs of lines whose code line decodes to
// exactly the character shown, each character assigned and drawable in the
// list's font.
#include "generators/tegnkoder.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QRawFont>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtTest>

using namespace taglund;

namespace {

// The generator's table of named references: name to code point.
QHash<QString, char32_t> navne()
{
    // Builds the name table from navne.txt; a missing file gives an empty table, which the size
    // check in navnetabel then fails.
    QHash<QString, char32_t> t;
    QFile f(QStringLiteral(TAGLUND_SOURCE_DIR "/scripts/tegndata/navne.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return t;
    for (const QByteArray &line : f.readAll().split('\n')) {
        // Only lines that split on single spaces into exactly two fields count, so blank lines and
        // any others are skipped. The number is read as decimal: "euro 8364" maps to 0x20AC.
        const QList<QByteArray> p = line.split(' ');
        if (p.size() == 2)
            t.insert(QString::fromLatin1(p[0]), char32_t(p[1].toUInt()));
    }
    return t;
}

QString saetMappe()
{
    // tegnSaetMappe ends its result with a slash (see the mappe test in tst_tegnkoder), so callers
    // such as saet append a file name directly.
    return tegnSaetMappe(test::sourceDataDir() + QStringLiteral("/Program"));
}

} // namespace

class TstTegndata : public QObject {
    Q_OBJECT
private slots:
    void navnetabel()
    {
        const auto t = navne();
        // The table of the whole standard, not a few names.
        QVERIFY2(t.size() > 2000, qPrintable(QString::number(t.size())));
        QCOMPARE(t.value(QStringLiteral("alpha")), char32_t(0x3B1));
        QCOMPARE(t.value(QStringLiteral("euro")), char32_t(0x20AC));
    }

    void saet_data()
    {
        QTest::addColumn<QString>("fil");
        // One row per button, named by its caption and file, so a failure names the set.
        for (const TTegnSaetKnap &k : tegnSaetKnapper())
            QTest::newRow(qPrintable(k.caption + u' ' + k.fil)) << k.fil;
    }
    void saet()
    {
        QFETCH(QString, fil);
        const QString path = saetMappe() + fil;
        const QByteArray bytes = test::readAll(path);
        QVERIFY2(bytes.startsWith("\xEF\xBB\xBF"), qPrintable(path));
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(bytes);
        QVERIFY(!utf8.hasError());
        QVERIFY(!decoded.isEmpty());

        QStringList linjer;
        QVERIFY(laesTegnSaet(path, linjer));
        // Lines come in pairs, display line then code line, so an odd count means a set file out
        // of step.
        QCOMPARE(linjer.size() % 2, 0);
        const QStringList vist = tegnVisning(linjer);
        QVERIFY2(vist.size() >= 30 && vist.size() <= 120, qPrintable(QString::number(vist.size())));

        const auto t = navne();
        // The name table reversed: every code point that some name reaches. It lets the test
        // require that a named character is never written as a number.
        QHash<char32_t, bool> harNavn;
        for (auto it = t.cbegin(); it != t.cend(); ++it)
            harNavn.insert(it.value(), true);
        // Only a single named reference starting with a letter, or a single decimal numeric
        // reference, is accepted. A hex form, two references or plain text fails in the else
        // branch.
        static const QRegularExpression navn(QStringLiteral("^&([A-Za-z][A-Za-z0-9]*);$"));
        static const QRegularExpression tal(QStringLiteral("^&#([0-9]+);$"));
        const QRawFont font = QRawFont::fromFont(tegnListeSkrift());
        QVERIFY(font.isValid());
        QSet<char32_t> set;
        for (int k = 0; k < vist.size(); ++k) {
            // toUcs4 counts a surrogate pair as one code point, so characters outside the BMP pass
            // the single-character check.
            const QList<uint> cps = vist[k].toUcs4();
            const QString hvor = fil + u' ' + QString::number(k) + u' ' + vist[k];
            QVERIFY2(cps.size() == 1, qPrintable(hvor));
            const char32_t cp = char32_t(cps.first());
            QVERIFY2(!set.contains(cp), qPrintable(hvor + QStringLiteral(" twice")));
            set.insert(cp);
            QVERIFY2(QChar::category(cp) != QChar::Other_NotAssigned, qPrintable(hvor));
            QVERIFY2(font.supportsCharacter(uint(cp)), qPrintable(hvor + QStringLiteral(" has no glyph in ") + font.familyName()));

            const QString kode = tegnKode(linjer, k);
            const auto n = navn.match(kode);
            const auto m = tal.match(kode);
            if (n.hasMatch()) {
                QVERIFY2(t.contains(n.captured(1)), qPrintable(hvor + u' ' + kode));
                QCOMPARE(t.value(n.captured(1)), cp);
            } else {
                QVERIFY2(m.hasMatch(), qPrintable(hvor + u' ' + kode));
                QCOMPARE(char32_t(m.captured(1).toUInt()), cp);
                // A character with a name is written by it.
                QVERIFY2(!harNavn.contains(cp), qPrintable(hvor + u' ' + kode));
            }
        }
    }

    // The box's buttons find their files in the installed layout too.
    void installeret()
    {
        QDir dir(saetMappe());
        // Both lists are sorted and compared whole, so a stray .txt file in the folder, or a
        // button whose file is absent, fails.
        QStringList filer = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
        QStringList forventet;
        for (const TTegnSaetKnap &k : tegnSaetKnapper())
            forventet << k.fil;
        forventet.sort();
        QCOMPARE(filer, forventet);
    }
};

QTEST_MAIN(TstTegndata)
#include "tst_tegndata.moc"
