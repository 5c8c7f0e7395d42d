// The link box's writer: each case folder under golden/links holds the
// box's values (felter.txt: "skriv=css" for "Udskriv css", "efter.antal" the
// count as writing leaves it), optionally the document before (ind.txt) and
// the document after (ud.txt); "|" marks the caret in both. Also its
// settings file.
#include "core/text/doctext.h"
#include "generators/linkskriver.h"
#include "html/infotag.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <QtTest>

using namespace taglund;

namespace {

QString goldenDir()
{
    // TAGLUND_SOURCE_DIR is built into the path, so the cases are read from the source tree
    // wherever the test runs.
    return QStringLiteral(TAGLUND_SOURCE_DIR "/tests/generators/golden/links");
}

// A case file exactly as written, line ends as LF; null when missing.
QString caseFile(const QString &folder, const QString &name)
{
    QFile f(QDir(folder).filePath(name));
    // A missing file gives a null string rather than an empty one, so golden can tell a missing
    // ud.txt from an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QHash<QString, QString> felter(const QString &folder)
{
    QHash<QString, QString> f;
    // Empty lines are skipped. Each line is split at its first "=" only, so "link=a=b" gives the
    // key "link" and the value "a=b". A line without "=" gives an empty value, and a repeated key
    // keeps its last value.
    for (const QString &line : caseFile(folder, QStringLiteral("felter.txt")).split(u'\n', Qt::SkipEmptyParts))
        f.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    return f;
}

TLinkValg valg(const QHash<QString, QString> &f)
{
    TLinkValg v;
    // A missing key falls back: slags to 2, and target to TLinkValg's own default. Flags are true
    // only for exactly "1".
    v.slags = f.value(QStringLiteral("slags"), QStringLiteral("2")).toInt();
    v.target = f.value(QStringLiteral("target"), v.target);
    v.omgivende = f.value(QStringLiteral("omgivende")).split(u',', Qt::SkipEmptyParts);
    v.link = f.value(QStringLiteral("link"));
    v.tekst = f.value(QStringLiteral("tekst"));
    v.medtagTarget = f.value(QStringLiteral("medtagTarget")) == u"1";
    // antal is overwritten only when the case names it, so cases without it test the struct's
    // default count.
    if (f.contains(QStringLiteral("antal")))
        v.antal = f.value(QStringLiteral("antal"));
    v.medtagStyle = f.value(QStringLiteral("medtagStyle")) == u"1";
    return v;
}

} // namespace

class TstLinkskriver : public QObject {
    Q_OBJECT
private slots:
    void golden_data()
    {
        QTest::addColumn<QString>("folder");
        const QDir dir(goldenDir());
        const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        // The row floor makes the test fail if the folder is moved or emptied, instead of passing
        // with no rows at all.
        QVERIFY(names.size() >= 19);
        for (const QString &n : names)
            QTest::newRow(qPrintable(n)) << dir.filePath(n);
    }
    void golden()
    {
        QFETCH(QString, folder);
        const auto f = felter(folder);
        QVERIFY(!f.isEmpty());
        TLinkValg v = valg(f);

        QTextDocument doc;
        TDocText text(&doc);
        Tinfotag writer;
        writer.setEditor(&text);
        const test::MarkedText ind = test::parseMarked(caseFile(folder, QStringLiteral("ind.txt")));
        text.setText(ind.plain);
        text.setSelStart(ind.caret);

        // "skriv=css" writes the CSS lines through skrivLinjer. Any other value, or none, writes
        // the text pieces through skrivTekster.
        if (f.value(QStringLiteral("skriv")) == u"css")
            skrivLinjer(writer, linkCssLinjer(v));
        else
            skrivTekster(writer, linkSkrivninger(v));
        QString ud = text.Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        ud.insert(text.SelStart(), u'|');
        const QString expected = caseFile(folder, QStringLiteral("ud.txt"));
        QVERIFY(!expected.isNull());
        QCOMPARE(ud, expected);
        // Writing can change v.antal, as antal shows, so a case may also fix the count that the
        // field shows afterwards.
        if (f.contains(QStringLiteral("efter.antal")))
            QCOMPARE(v.antal, f.value(QStringLiteral("efter.antal")));
    }

    // The count as the field shows it after a write.
    void antal_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("empty") << "" << "1";
        QTest::newRow("zero stays") << "0" << "0";
        QTest::newRow("three digits") << "999" << "999";
        // Only digits are kept, at most three of them: "1000" keeps "100", and "-3" and " 5 " lose
        // the sign and blanks. Input with no digits becomes "1", while "0" stays "0".
        QTest::newRow("four digits") << "1000" << "100";
        QTest::newRow("blanks") << " 5 " << "5";
        QTest::newRow("letters only") << "abc" << "1";
        QTest::newRow("minus") << "-3" << "3";
    }
    void antal()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // linkAntal and linkSkrivninger must agree. The number of writes whose s1 opens an anchor
        // equals the kept count, so "999" gives 999 anchors and "0" gives none.
        QCOMPARE(linkAntal(typed), kept);
        TLinkValg v;
        v.antal = typed;
        const TTekstSkrivninger writes = linkSkrivninger(v);
        QCOMPARE(v.antal, kept);
        int anchors = 0;
        for (const TTekstSkrivning &w : writes)
            anchors += w.s1.startsWith(QLatin1String("<a "));
        QCOMPARE(anchors, kept.toInt());
    }

    // Top and left, written and read back; missing and damaged files.
    void indstillinger_data()
    {
        QTest::addColumn<QByteArray>("file");   // "-" no file
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left");
        QTest::newRow("missing") << QByteArray("-") << 8 << 8;
        QTest::newRow("both") << QByteArray("120\r\n340\r\n") << 120 << 340;
        // Reading stops at the first damaged line. A bad second line keeps the first value, and a
        // bad first line leaves both defaults even though the second line is valid.
        QTest::newRow("damaged second line keeps the first") << QByteArray("120\r\nx\r\n") << 120 << 8;
        QTest::newRow("damaged first line") << QByteArray("øh\r\n340\r\n") << 8 << 8;
        QTest::newRow("short") << QByteArray("55\r\n") << 55 << 8;
        QTest::newRow("empty") << QByteArray("") << 8 << 8;
    }
    void indstillinger()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, top);
        QFETCH(int, left);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("links.txt"));
        if (file != "-")
            test::writeAll(path, file);
        const TLinkIndstillinger s = laesLinkIndstillinger(path);
        QCOMPARE(s.top, top);
        QCOMPARE(s.left, left);
    }
    void indstillingerGemt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("links.txt"));
        // A negative top survives the round trip. Each value is written on its own CR LF line,
        // including the last one.
        QVERIFY(gemLinkIndstillinger(path, TLinkIndstillinger{-20, 1600}));
        QCOMPARE(test::readAll(path), QByteArray("-20\r\n1600\r\n"));
        const TLinkIndstillinger s = laesLinkIndstillinger(path);
        QCOMPARE(s.top, -20);
        QCOMPARE(s.left, 1600);
        QString error;
        // Saving into a folder that does not exist must fail and fill the error text.
        QVERIFY(!gemLinkIndstillinger(dir.filePath(QStringLiteral("mangler/links.txt")), {}, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(TstLinkskriver)
#include "tst_linkskriver.moc"
