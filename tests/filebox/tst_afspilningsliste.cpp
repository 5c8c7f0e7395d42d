// Play-list pages with the names people really give their files: each name
// must stay one address where it is a URL, one string in the script and
// plain text in the list, and a page that cannot be written is said.
#include "filboks_test.h"
#include "filebox/afspilningsliste.h"
#include "support/testsupport.h"

#include <QUrl>
#include <sys/fsuid.h>
#include <sys/stat.h>

using namespace taglund;
using namespace taglund::test;

class TstAfspilningsliste : public QObject {
    Q_OBJECT
private slots:
    void hostileNames_data();
    void hostileNames();
    void baseIsAnEncodedFolder_data();
    void baseIsAnEncodedFolder();
    void styleLineHasItsColon();
    void pageForANamedFile();
    void pageThatCannotBeWritten();
    void nothingToPlay_data();
    void nothingToPlay();
};

namespace {

// The line of `page` that starts with `prefix` (after leading blanks), or "".
QString lineStarting(const QStringList &page, const QString &prefix)
{
    for (const QString &l : page)
        if (l.trimmed().startsWith(prefix.trimmed()))
            return l;
    return QString();
}

} // namespace

void TstAfspilningsliste::hostileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");    // src and the script's string
    QTest::addColumn<QString>("shown");  // the row's text
    QTest::newRow("plain") << "a.mp3" << "a.mp3" << "a.mp3";
    QTest::newRow("ampersand") << "Tom & Jerry.mp3" << "Tom%20%26%20Jerry.mp3" << "Tom &amp; Jerry.mp3";
    QTest::newRow("double quote") << "\"x\".mp3" << "%22x%22.mp3" << "&quot;x&quot;.mp3";
    QTest::newRow("single quote") << "don't.mp3" << "don%27t.mp3" << "don't.mp3";
    QTest::newRow("hash") << "#1.mp3" << "%231.mp3" << "#1.mp3";
    QTest::newRow("percent") << "100%.mp3" << "100%25.mp3" << "100%.mp3";
    QTest::newRow("question mark") << "hvad?.mp3" << "hvad%3F.mp3" << "hvad?.mp3";
    QTest::newRow("backslash") << "a\\b.mp3" << "a%5Cb.mp3" << "a\\b.mp3";
    QTest::newRow("script end") << "</script>.mp3" << "%3C%2Fscript%3E.mp3" << "&lt;/script&gt;.mp3";
    QTest::newRow("blanks") << "to  mellemrum.mp3" << "to%20%20mellemrum.mp3" << "to  mellemrum.mp3";
    QTest::newRow("Danish letters") << "Æble på ø.mp3" << "%C3%86ble%20p%C3%A5%20%C3%B8.mp3" << "Æble på ø.mp3";
    QTest::newRow("slash-free name with angle") << "a<b>.mp3" << "a%3Cb%3E.mp3" << "a&lt;b&gt;.mp3";
}

void TstAfspilningsliste::hostileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, url);
    QFETCH(QString, shown);
    for (int type = 1; type <= 3; ++type) {
        const QStringList page = afspilningsside(type, QStringLiteral("/m/"), {QStringLiteral("first.mp3"), name});
        QVERIFY(!page.isEmpty());
        QCOMPARE(page.count(QStringLiteral("eleSrc=\"") + url + QStringLiteral("\";")), 1);
        QCOMPARE(page.count(QStringLiteral(" <td>") + shown + QStringLiteral("</td>")), 1);
        // Nothing of the name leaks raw into the script.
        const int start = page.indexOf(QStringLiteral("<script>"));
        const int end = page.indexOf(QStringLiteral("</script>"));
        QVERIFY(start >= 0 && end > start);
        for (int i = start + 1; i < end; ++i)
            QVERIFY2(!page[i].contains(QLatin1String("</")), qPrintable(page[i]));
        // As the first item it is the player's source.
        const QStringList first = afspilningsside(type, QStringLiteral("/m/"), {name});
        const QString src = type == 3 ? lineStarting(first, QStringLiteral("<img id="))
                                      : lineStarting(first, QStringLiteral("<source src="));
        QVERIFY2(src.contains(QStringLiteral("src=\"") + url + QStringLiteral("\">")), qPrintable(src));
    }
}

void TstAfspilningsliste::baseIsAnEncodedFolder_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << "/home/ib/Musik/" << "<base href=\"/home/ib/Musik/\">";
    QTest::newRow("blank and Danish letter") << "/home/ib/Min mappe/å/" << "<base href=\"/home/ib/Min%20mappe/%C3%A5/\">";
    QTest::newRow("hash and quote") << "/m/#1 \"x\"/" << "<base href=\"/m/%231%20%22x%22/\">";
}

void TstAfspilningsliste::baseIsAnEncodedFolder()
{
    QFETCH(QString, base);
    QFETCH(QString, line);
    QCOMPARE(lineStarting(afspilningsside(2, base, {QStringLiteral("a.mp3")}), QStringLiteral("<base ")), line);
}

void TstAfspilningsliste::styleLineHasItsColon()
{
    for (int type = 1; type <= 3; ++type)
        QCOMPARE(lineStarting(afspilningsside(type, QStringLiteral("/m/"), {QStringLiteral("a.mp4")}), QStringLiteral("*{")),
                 QStringLiteral("*{font-family: Verdana; font-size: 9pt; color: #000000;}"));
}

// Through the file box as the film button writes it: a name with every
// character that used to break the page.
void TstAfspilningsliste::pageForANamedFile()
{
    Filboks fb;
    const QString name = QStringLiteral("Tom & \"Jerry\" #1.mp4");
    makeTree(fb.root, {name + QStringLiteral("="), QStringLiteral("zz.mp4=")});
    fb.vis(QString());
    QVERIFY(fb.vaelg({name, QStringLiteral("zz.mp4")}));
    QVERIFY(fb.funk.SkrivTekstfil(QStringLiteral("Film_afspilningsliste.html"), 1));
    QCOMPARE(fb.funk.Filnavn, fb.path(QStringLiteral("Film_afspilningsliste.html")));
    QCOMPARE(fb.liste.text(fb.liste.selected()), QStringLiteral("Film_afspilningsliste.html"));
    QByteArray expected = readAll(QFINDTESTDATA("golden/tomogjerry.html"));
    QVERIFY(!expected.isEmpty());
    expected.replace("$BASE", QUrl::toPercentEncoding(fb.root + u'/', "/"));
    expected.replace("\r\n", "\n").replace("\n", "\r\n");
    QCOMPARE(QString::fromUtf8(readAll(fb.funk.Filnavn)), QString::fromUtf8(expected));
    QVERIFY(fb.script.messages.isEmpty());
}

// A folder the user may not write in: the page is not there, the message
// names where it should have gone, and the selection stays the user's.
void TstAfspilningsliste::pageThatCannotBeWritten()
{
    Filboks fb;
    makeTree(fb.root, {"a.mp3=", "b.mp3="});
    fb.vis(QString());
    QVERIFY(fb.vaelg({"a.mp3", "b.mp3"}));
    const QStringList before = snapshot(fb.root);
    QVERIFY(::chmod(QFile::encodeName(fb.root).constData(), 0555) == 0);
    const bool root = ::geteuid() == 0;
    if (root)
        setfsuid(65534);
    const bool written = fb.funk.SkrivTekstfil(QStringLiteral("Musik_afspilningsliste.html"), 2);
    if (root)
        setfsuid(0);
    ::chmod(QFile::encodeName(fb.root).constData(), 0755);
    QVERIFY(!written);
    QCOMPARE(snapshot(fb.root), before);
    QCOMPARE(fb.script.messages,
             QStringList{QStringLiteral("Afspilningslisten \"") + fb.path(QStringLiteral("Musik_afspilningsliste.html"))
                         + QStringLiteral("\" kunne ikke oprettes.\rAdgang nægtet.")});
    QCOMPARE(fb.texts(), (QStringList{"a.mp3", "b.mp3"}));
    QVERIFY(fb.liste.isSelected(0) && fb.liste.isSelected(1));
}

// A selection with no entry that has an extension writes no page and says so.
void TstAfspilningsliste::nothingToPlay_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("type");
    QTest::newRow("a folder") << QStringList{"Musik"} << 2;
    QTest::newRow("files without extension") << QStringList{"LÆSMIG", "noder"} << 1;
    QTest::newRow("nothing selected") << QStringList{} << 3;
}

void TstAfspilningsliste::nothingToPlay()
{
    QFETCH(QStringList, selected);
    QFETCH(int, type);
    Filboks fb;
    makeTree(fb.root, {"Musik/", "LÆSMIG=", "noder="});
    fb.vis(QString());
    QVERIFY(fb.vaelg(selected));
    const QStringList before = snapshot(fb.root);
    QVERIFY(!fb.funk.SkrivTekstfil(QStringLiteral("Afspilningsliste.html"), type));
    QCOMPARE(snapshot(fb.root), before);
    QCOMPARE(fb.script.messages, QStringList{QStringLiteral("Der er ikke valgt nogen filer med en filtype, så der er "
                                                             "ikke skrevet nogen afspilningsliste.")});
}

QTEST_MAIN(TstAfspilningsliste)
#include "tst_afspilningsliste.moc"
