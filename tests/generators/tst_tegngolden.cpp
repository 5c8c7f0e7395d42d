// The character code box's write, case by case: each folder under
// golden/tegn holds a set file (saet.txt, as shipped: UTF-8 with a mark),
// the box's values (felter.txt: "valgt" the chosen entry, "font",
// "mellemrum" and "nylinje" the check boxes, "rettet" the text field as the
// user edited it), the document before (ind.txt), the text field after the
// choice or the edit (tekst.txt) and the document after (ud.txt); "|" marks
// the caret, "[...]" a selection.
#include "core/text/doctext.h"
#include "generators/tegnkoder.h"
#include "html/infotag.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <QtTest>

using namespace taglund;

namespace {

QString caseFile(const QString &folder, const QString &name)
{
    QFile f(QDir(folder).filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // An empty file is an empty text, not a missing one.
    QString text = QString::fromUtf8(f.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

class TstTegngolden : public QObject {
    Q_OBJECT
private slots:
    void golden_data()
    {
        QTest::addColumn<QString>("folder");
        const QDir dir(QStringLiteral(TAGLUND_SOURCE_DIR "/tests/generators/golden/tegn"));
        const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QVERIFY(names.size() >= 9);
        for (const QString &n : names)
            QTest::newRow(qPrintable(n)) << dir.filePath(n);
    }
    void golden()
    {
        QFETCH(QString, folder);
        QHash<QString, QString> f;
        for (const QString &line : caseFile(folder, QStringLiteral("felter.txt")).split(u'\n', Qt::SkipEmptyParts))
            f.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
        QVERIFY(f.contains(QStringLiteral("valgt")));

        QStringList linjer;
        QVERIFY(laesTegnSaet(QDir(folder).filePath(QStringLiteral("saet.txt")), linjer));
        QString tekst = tegnTekst(linjer, f.value(QStringLiteral("valgt")).toInt(), f.value(QStringLiteral("font")) == u"1",
                                  f.value(QStringLiteral("mellemrum")) == u"1");
        QVERIFY(!tekst.isNull());
        if (f.contains(QStringLiteral("rettet")))
            tekst = f.value(QStringLiteral("rettet"));
        const QString forventetTekst = caseFile(folder, QStringLiteral("tekst.txt"));
        QVERIFY(!forventetTekst.isNull());
        QCOMPARE(tekst, forventetTekst);

        QTextDocument doc;
        TDocText text(&doc);
        Tinfotag writer;
        writer.setEditor(&text);
        const test::MarkedText ind = test::parseMarked(caseFile(folder, QStringLiteral("ind.txt")));
        text.setText(ind.plain);
        text.setSelStart(ind.caret);
        text.setSelLength(ind.length);
        skrivTegn(writer, tekst, f.value(QStringLiteral("nylinje")) == u"1");
        QString ud = text.Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        ud.insert(text.SelStart(), u'|');
        const QString expected = caseFile(folder, QStringLiteral("ud.txt"));
        QVERIFY(!expected.isNull());
        QCOMPARE(ud, expected);
    }
};

QTEST_MAIN(TstTegngolden)
#include "tst_tegngolden.moc"
