// The media box's writer: each case folder under golden/medie holds the
// box's values (felter.txt: "element", "omgivende", "grundmappe=." for a
// document saved in the case folder, and "<column>.<field>" for the audio,
// video and img columns, "valgt" naming a file picked in the dialog),
// optionally the document before (ind.txt) and the document after (ud.txt);
// "|" marks the caret in both. The media files a case needs lie beside it.
// Also the size fields, the URL form of picked files, the settings file, and
// the box's information buttons and control names.
#include "core/text/doctext.h"
#include "generators/medieform.h"
#include "generators/medieskriver.h"
#include "html/infotag.h"
#include "support/testhost.h"
#include "support/testsupport.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QFile>
#include <QTextDocument>
#include <QtTest>

using namespace taglund;

namespace {

QString goldenDir()
{
    // TAGLUND_SOURCE_DIR is built into the path, so the cases and the media files beside them are
    // read from the source tree.
    return QStringLiteral(TAGLUND_SOURCE_DIR "/tests/generators/golden/medie");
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
    // Empty lines are skipped. Each line is split at its first "=" only, so the value keeps any
    // later "=". A line without "=" gives an empty value, and a repeated key keeps its last value.
    for (const QString &line : caseFile(folder, QStringLiteral("felter.txt")).split(u'\n', Qt::SkipEmptyParts))
        f.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    return f;
}

void kolonne(const QHash<QString, QString> &f, const QString &navn, const QString &folder, TMedieKolonne &k)
{
    // Keys are "<column>.<field>". A field the case does not name leaves the TMedieKolonne default
    // in place.
    auto tekst = [&](const char *key, QString &out) {
        const QString full = navn + u'.' + QLatin1String(key);
        if (f.contains(full))
            out = f.value(full);
    };
    // A flag is true only for exactly "1". Any other present value sets it false, and an absent
    // key leaves the default.
    auto flag = [&](const char *key, bool &out) {
        const QString full = navn + u'.' + QLatin1String(key);
        if (f.contains(full))
            out = f.value(full) == u"1";
    };
    tekst("fil", k.fil);
    tekst("bredde", k.bredde);
    tekst("hoejde", k.hoejde);
    tekst("preloadVaerdi", k.preloadVaerdi);
    tekst("posterFil", k.posterFil);
    QString valgt, posterValgt;
    tekst("valgt", valgt);
    tekst("posterValgt", posterValgt);
    // A picked file is named relative to the case folder and turned into a full path, so a case
    // can pick a media file that lies beside it. An empty name leaves valgtSti untouched.
    if (!valgt.isEmpty())
        k.valgtSti = QDir(folder).filePath(valgt);
    if (!posterValgt.isEmpty())
        k.posterValgtSti = QDir(folder).filePath(posterValgt);
    flag("src", k.src);
    flag("controls", k.controls);
    flag("autoplay", k.autoplay);
    flag("loop", k.loop);
    flag("muted", k.muted);
    flag("preload", k.preload);
    flag("width", k.width);
    flag("height", k.height);
    flag("poster", k.poster);
    flag("alt", k.alt);
    flag("title", k.title);
}

TMedieValg valg(const QHash<QString, QString> &f, const QString &folder)
{
    TMedieValg v;
    const QString e = f.value(QStringLiteral("element"));
    // "video" and "img" choose those elements. Anything else, including a missing key, chooses
    // Audio.
    v.element = e == u"video" ? TMedieElement::Video : e == u"img" ? TMedieElement::Img : TMedieElement::Audio;
    v.omgivende = f.value(QStringLiteral("omgivende")).split(u',', Qt::SkipEmptyParts);
    // All three columns are filled whatever the element, so a case can check that only the chosen
    // column is written.
    kolonne(f, QStringLiteral("audio"), folder, v.audio);
    kolonne(f, QStringLiteral("video"), folder, v.video);
    kolonne(f, QStringLiteral("img"), folder, v.img);
    return v;
}

} // namespace

class TstMedieskriver : public QObject {
    Q_OBJECT
private slots:
    void golden_data()
    {
        QTest::addColumn<QString>("folder");
        const QDir dir(goldenDir());
        const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        // The row floor makes the test fail if the folder is moved or emptied, instead of passing
        // with no rows at all.
        QVERIFY(names.size() >= 26);
        for (const QString &n : names)
            QTest::newRow(qPrintable(n)) << dir.filePath(n);
    }
    void golden()
    {
        QFETCH(QString, folder);
        const auto f = felter(folder);
        QVERIFY(!f.isEmpty());
        const TMedieValg v = valg(f, folder);
        // "grundmappe=." makes the case folder the document's folder. Otherwise the empty string
        // stands for an unsaved document.
        const QString grundmappe = f.value(QStringLiteral("grundmappe")) == u"." ? folder : QString();

        // The process's current folder holds the case's files too: a name
        // must never be found through it.
        const QString foer = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder));
        const TKodeLinjer lines = medieLinjer(v, grundmappe);
        // The current folder is restored before any comparison, so a failing case cannot leave the
        // process in the case folder.
        QDir::setCurrent(foer);

        QTextDocument doc;
        TDocText text(&doc);
        Tinfotag writer;
        writer.setEditor(&text);
        const test::MarkedText ind = test::parseMarked(caseFile(folder, QStringLiteral("ind.txt")));
        text.setText(ind.plain);
        text.setSelStart(ind.caret);
        // The lines are computed first and written afterwards, so lookups happen only while the
        // current folder is the case folder.
        skrivLinjer(writer, lines);
        QString ud = text.Text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        ud.insert(text.SelStart(), u'|');
        const QString expected = caseFile(folder, QStringLiteral("ud.txt"));
        QVERIFY(!expected.isNull());
        QCOMPARE(ud, expected);
    }

    // Width and height as written: digits only, five at most.
    void stoerrelse_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("five digits") << "99999" << "99999";
        // Only digits are kept, at most five. "123456" gives "12345", leading zeros go ("007"
        // gives "7"), and input with no digits gives "0".
        QTest::newRow("six digits") << "123456" << "12345";
        QTest::newRow("leading zeros") << "007" << "7";
        QTest::newRow("blanks and unit") << " 12 px" << "12";
        QTest::newRow("minus") << "-40" << "40";
        QTest::newRow("letters only") << "auto" << "0";
    }
    void stoerrelse()
    {
        QFETCH(QString, typed);
        QFETCH(QString, read);
        QCOMPARE(medieStoerrelse(typed), read);
    }

    // A picked file's path as it stands in src or poster.
    void urlSti_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << "/home/ida/musik/sang.mp3" << "/home/ida/musik/sang.mp3";
        QTest::newRow("blank") << "/home/ida/min musik/a b.mp3" << "/home/ida/min%20musik/a%20b.mp3";
        QTest::newRow("hash") << "nr#1.mp3" << "nr%231.mp3";
        QTest::newRow("percent first") << "100%.png" << "100%25.png";
        QTest::newRow("question") << "hvad?.ogg" << "hvad%3F.ogg";
        QTest::newRow("quote") << "Tom & \"Jerry\".mp4" << "Tom%20&%20%22Jerry%22.mp4";
        QTest::newRow("danish letters kept") << "/sø/æble.wav" << "/sø/æble.wav";
        QTest::newRow("already encoded is encoded again") << "a%20b" << "a%2520b";
    }
    void urlSti()
    {
        QFETCH(QString, path);
        QFETCH(QString, url);
        // Blanks, "#", "%", "?" and double quotes are percent-encoded. "&", "/" and non-ASCII
        // letters stay as typed. Because "%" itself is encoded, an already encoded name is encoded
        // again.
        QCOMPARE(medieUrlSti(path), url);
    }

    // The audio type for a typed name, by where the name is looked up.
    void lydType_data()
    {
        QTest::addColumn<QString>("fil");       // "@" stands for the temporary folder
        QTest::addColumn<bool>("gemt");         // the document has a folder
        QTest::addColumn<QString>("type");
        QTest::newRow("bare name beside the document") << "a.mp3" << true << "audio/mpeg";
        QTest::newRow("bare name, unsaved document") << "a.mp3" << false << "audio/UKENDT";
        QTest::newRow("absolute name, unsaved document") << "@/a.mp3" << false << "audio/mpeg";
        QTest::newRow("a folder named like a file") << "mappe.mp3" << true << "audio/UKENDT";
        QTest::newRow("upper-case wav") << "B.WAV" << true << "audio/wav";
        QTest::newRow("no extension") << "uden" << true << "audio/UKENDT";
        QTest::newRow("empty") << "" << true << "audio/UKENDT";
    }
    void lydType()
    {
        QFETCH(QString, fil);
        QFETCH(bool, gemt);
        QFETCH(QString, type);
        QTemporaryDir dir;
        // The files are empty, so a type such as audio/mpeg can only come from the extension, not
        // from the content.
        test::writeAll(dir.filePath(QStringLiteral("a.mp3")), "");
        test::writeAll(dir.filePath(QStringLiteral("B.WAV")), "");
        test::writeAll(dir.filePath(QStringLiteral("uden")), "");
        // A folder given a media extension must not count as a media file, so its row expects
        // "audio/UKENDT".
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("mappe.mp3")));
        const QString foer = QDir::currentPath();
        // The current folder holds the same files. The unsaved-document row still expects
        // "audio/UKENDT", which shows a bare name is not found through the current folder.
        QVERIFY(QDir::setCurrent(dir.path()));
        TMedieKolonne k;
        // "@" becomes the temporary folder's path, so the absolute-name row is found even without
        // a document folder.
        k.fil = QString(fil).replace(u'@', dir.path());
        // An empty string passed as the document folder stands for an unsaved document.
        const QString found = medieLydType(k, gemt ? dir.path() : QString());
        QDir::setCurrent(foer);
        QCOMPARE(found, type);
    }

    // A picked file typed over afterwards is the typed text again.
    void valgtMedStiGivesUrl()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Tom & \"Jerry\" #1.mp3"));
        test::writeAll(path, "");
        TMedieValg v;
        v.audio.fil = path;
        v.audio.valgtSti = path;
        // While valgtSti matches the typed name, the source line holds the URL form: the folder
        // through medieUrlSti, and the name with blanks, quotes and "#" percent-encoded.
        QCOMPARE(medieLinjer(v, QString())[2].text,
                 QStringLiteral("<source src=\"") + medieUrlSti(dir.path())
                     + QStringLiteral("/Tom%20&%20%22Jerry%22%20%231.mp3\" type=\"audio/mpeg\">"));
        v.audio.valgtSti.clear();
        // Once the picked path is cleared, the typed text is written as it stands. Blanks, "#" and
        // "&" are kept, and only the double quotes become &quot;.
        QCOMPARE(medieLinjer(v, QString())[2].text,
                 QStringLiteral("<source src=\"") + dir.path()
                     + QStringLiteral("/Tom & &quot;Jerry&quot; #1.mp3\" type=\"audio/mpeg\">"));
    }

    // Top, left and the four sizes; missing and damaged files.
    void indstillinger_data()
    {
        QTest::addColumn<QByteArray>("file");   // "-" no file
        QTest::addColumn<QList<int>>("values");
        // The six values are top, left, audio width and height, and video width and height. A
        // missing file gives 8, 8 and four zeros.
        QTest::newRow("missing") << QByteArray("-") << QList<int>{8, 8, 0, 0, 0, 0};
        QTest::newRow("all") << QByteArray("120\r\n340\r\n300\r\n40\r\n640\r\n480\r\n") << QList<int>{120, 340, 300, 40, 640, 480};
        // Reading stops at the first damaged line. Every later value keeps its default even when
        // it is valid, as the 640 and 480 here show.
        QTest::newRow("damaged fourth line keeps three")
            << QByteArray("120\r\n340\r\n300\r\nhøj\r\n640\r\n480\r\n") << QList<int>{120, 340, 300, 0, 0, 0};
        // A size over five digits or with a minus sign is damaged. Top and left may be negative,
        // as the next rows show.
        QTest::newRow("size too long is damaged") << QByteArray("1\r\n2\r\n123456\r\n4\r\n") << QList<int>{1, 2, 0, 0, 0, 0};
        QTest::newRow("negative size is damaged") << QByteArray("1\r\n2\r\n3\r\n-4\r\n") << QList<int>{1, 2, 3, 0, 0, 0};
        QTest::newRow("negative place is kept") << QByteArray("-20\r\n-5\r\n") << QList<int>{-20, -5, 0, 0, 0, 0};
        QTest::newRow("short") << QByteArray("55\r\n") << QList<int>{55, 8, 0, 0, 0, 0};
        QTest::newRow("empty") << QByteArray("") << QList<int>{8, 8, 0, 0, 0, 0};
    }
    void indstillinger()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, values);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("multimedie.txt"));
        if (file != "-")
            test::writeAll(path, file);
        const TMedieIndstillinger s = laesMedieIndstillinger(path);
        QCOMPARE((QList<int>{s.top, s.left, s.audioBredde, s.audioHoejde, s.videoBredde, s.videoHoejde}), values);
    }
    void indstillingerGemt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("multimedie.txt"));
        // 99999, the largest five-digit size, and a zero size both survive writing and reading
        // back. Each value goes on its own CR LF line.
        QVERIFY(gemMedieIndstillinger(path, TMedieIndstillinger{-20, 1600, 300, 40, 99999, 0}));
        QCOMPARE(test::readAll(path), QByteArray("-20\r\n1600\r\n300\r\n40\r\n99999\r\n0\r\n"));
        const TMedieIndstillinger s = laesMedieIndstillinger(path);
        QCOMPARE((QList<int>{s.top, s.left, s.audioBredde, s.audioHoejde, s.videoBredde, s.videoHoejde}),
                 (QList<int>{-20, 1600, 300, 40, 99999, 0}));
        QString error;
        // Saving into a folder that does not exist must fail and fill the error text.
        QVERIFY(!gemMedieIndstillinger(dir.filePath(QStringLiteral("mangler/multimedie.txt")), {}, &error));
        QVERIFY(!error.isEmpty());
    }

    // The box's information buttons open the entries they stand beside;
    // the element's own button follows the chosen element.
    void informationsknapper()
    {
        test::TempRoot root;
        test::TestHost host;
        Tmedieform box(&host, &host);
        QSet<QString> small;
        for (QToolButton *b : box.findChildren<QToolButton *>()) {
            // Every tool button must be named "Information: <entry>". A click must send exactly
            // one help call, "Html5|" followed by the entry.
            QVERIFY(b->accessibleName().startsWith(QLatin1String("Information: ")));
            host.helpCalls.clear();
            b->click();
            QCOMPARE(host.helpCalls,
                     QStringList{QStringLiteral("Html5|") + b->accessibleName().mid(int(qstrlen("Information: ")))});
            // The entries heard are collected so that the set can be compared with the expected
            // list once all buttons have been clicked.
            small << host.helpCalls.value(0).section(u'|', 1);
        }
        const QStringList entries{"audio", "video", "img", "section", "blockquote", "p", "div", "span", "pre", "src",
                                  "controls", "autoplay", "loop", "muted", "preload", "width", "height", "poster", "alt",
                                  "title"};
        // Set equality means a missing button or an unexpected extra button both fail, though two
        // buttons sharing one entry would not.
        QCOMPARE(small, QSet<QString>(entries.cbegin(), entries.cend()));

        // Each group id is paired with the entry the element button should then open. The list
        // ends on id 0, so the button must follow a change back as well as away.
        const QList<QPair<int, QString>> elementer{{1, "video"}, {2, "img"}, {0, "audio"}};
        for (const auto &[id, navn] : elementer) {
            box.elementGroup->button(id)->click();
            host.helpCalls.clear();
            box.elementInfoKnap->click();
            QCOMPARE(host.helpCalls, QStringList{QStringLiteral("Html5|") + navn});
        }
        // Any push button captioned "Information" must open the box's own entry in the Information
        // help.
        for (QPushButton *b : box.findChildren<QPushButton *>())
            if (b->text() == QLatin1String("Information")) {
                host.helpCalls.clear();
                b->click();
                QCOMPARE(host.helpCalls, QStringList{QStringLiteral("Information|Medie boksen")});
            }
    }

    // Every control is known by its caption or, without one, a name.
    void navngivneKontroller()
    {
        test::TempRoot root;
        test::TestHost host;
        Tmedieform box(&host, &host);
        for (QAbstractButton *b : box.findChildren<QAbstractButton *>())
            QVERIFY2(!b->text().isEmpty() || !b->accessibleName().isEmpty(), qPrintable(b->toolTip()));
        for (QLineEdit *e : box.findChildren<QLineEdit *>())
            QVERIFY(!e->accessibleName().isEmpty());
        // Every list widget in the box must carry the accessible name "Værdier".
        for (QListWidget *l : box.findChildren<QListWidget *>())
            QCOMPARE(l->accessibleName(), QStringLiteral("Værdier"));
    }
};

QTEST_MAIN(TstMedieskriver)
#include "tst_medieskriver.moc"
