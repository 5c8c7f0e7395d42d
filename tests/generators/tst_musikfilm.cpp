// The music-and-film box's engine: each case folder under golden/musikfilm
// holds the box's values (felter.txt: "type", "navn" and one "fil" per file
// chosen, as a path below the base folder) and the page "Udskriv hjemmeside"
// writes (side.html, the base folder written as "{grundmappe}"). The files
// are made below a temporary base folder. Also the collecting of chosen
// files, the base-folder messages, the removal of an entry and the settings
// file with the user's own folders as defaults.
#include "core/text/doctext.h"
#include "core/text/paths.h"
#include "generators/musikfilm.h"
#include "html/checks.h"
#include "html/infotag.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using namespace taglund;

namespace {

QString goldenDir()
{
    // The macro is set at build time, so the golden cases are read from the source tree and not
    // from the build folder.
    return QStringLiteral(TAGLUND_SOURCE_DIR "/tests/generators/golden/musikfilm");
}

// A missing or unreadable file gives an empty string rather than an error, so a broken case shows
// up later as no fields. CRLF is turned into LF so that files compare the same whatever line ends
// they carry on disk.
QString readUtf8(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

bool writeUtf8(const QString &path, const QByteArray &bytes)
{
    // Missing parent folders are made first, so a "fil" value such as "sub/dyb/b.ogg" can be
    // written. The result of mkpath is not checked; a folder that could not be made shows up as
    // open failing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // True only when the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Restores an environment variable when the test ends.
struct EnvGuard {
    QByteArray name, old;
    bool had;
    explicit EnvGuard(const char *n) : name(n), old(qgetenv(n)), had(qEnvironmentVariableIsSet(n)) {}
    ~EnvGuard()
    {
        if (had)
            qputenv(name.constData(), old);
        else
            qunsetenv(name.constData());
    }
};

} // namespace

class TstMusikFilm : public QObject {
    Q_OBJECT
private slots:
    void golden_data()
    {
        QTest::addColumn<QString>("folder");
        const QDir dir(goldenDir());
        const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        // Requiring at least two case folders makes a moved or empty golden folder fail instead of
        // passing with no rows.
        QVERIFY(names.size() >= 2);
        for (const QString &n : names)
            QTest::newRow(qPrintable(n)) << dir.filePath(n);
    }
    void golden()
    {
        QFETCH(QString, folder);
        bool video = false;
        QString navn;
        QStringList filer;
        // section(u'=', 1) keeps everything after the first '=', so a value may itself hold '='.
        // For example "fil=sub/a=b.mp3" gives the key "fil" and the value "sub/a=b.mp3". Unknown
        // keys are skipped, and any type other than "video" leaves video false.
        for (const QString &line : readUtf8(folder + QStringLiteral("/felter.txt")).split(u'\n', Qt::SkipEmptyParts)) {
            const QString key = line.section(u'=', 0, 0), value = line.section(u'=', 1);
            if (key == u"type")
                video = value == u"video";
            else if (key == u"navn")
                navn = value;
            else if (key == u"fil")
                filer << value;
        }
        QVERIFY(!filer.isEmpty());
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        // The "grund" folder does not exist yet; the mkpath inside the first writeUtf8 creates it,
        // which is why grundmappeFejl can find it afterwards.
        const QString base = tmp.path() + QStringLiteral("/grund/");
        QStringList absolut;
        for (const QString &f : filer) {
            QVERIFY(writeUtf8(base + f, "x"));
            absolut << base + f;
        }
        QCOMPARE(grundmappeFejl(base), QString());
        TMusikFilmListe liste;
        QVERIFY(tilfoejFiler(liste, base, absolut));
        // Each url is expected to be the path below the base folder, exactly as felter.txt gave
        // it, in the same order.
        QCOMPARE(liste.urls, filer);
        QCOMPARE(liste.titler.size(), filer.size());
        for (int i = 0; i < filer.size(); ++i)
            QCOMPARE(liste.titler[i], QFileInfo(filer[i]).completeBaseName());

        QStringList side = musikFilmHjemmeside(video, navn, base, liste);
        for (QString &l : side)
            l.replace(QStringLiteral("<base href=\"") + base, QStringLiteral("<base href=\"{grundmappe}/"));
        const QStringList forventet = readUtf8(folder + QStringLiteral("/side.html")).split(u'\n');
        QStringList ud = side;
        // Splitting text that ends in "\n" leaves a last empty entry, which this matches.
        ud << QString();  // the golden file ends with a line end
        // The shared lines are compared first, so a failure names the first differing line
        // (1-based). The size check after it catches extra or missing lines at the end.
        for (int i = 0; i < qMin(ud.size(), forventet.size()); ++i)
            QVERIFY2(ud[i] == forventet[i], qPrintable(QStringLiteral("line %1: %2 | expected %3").arg(i + 1).arg(ud[i], forventet[i])));
        QCOMPARE(ud.size(), forventet.size());
    }

    // Every golden page passes the program's own check: no end tag missing,
    // none surplus, with the knowledge base the program ships.
    void goldenPassesCodeCheck_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("mode");
        const QDir dir(goldenDir());
        for (const QString &n : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            QTest::newRow(qPrintable(n + QStringLiteral(" missing end tags"))) << dir.filePath(n) << int(kmSlutkoder);
            QTest::newRow(qPrintable(n + QStringLiteral(" surplus end tags"))) << dir.filePath(n) << int(kmForMange);
        }
    }
    void goldenPassesCodeCheck()
    {
        QFETCH(QString, folder);
        QFETCH(int, mode);
        const QString program = joinPath(QStringLiteral(TAGLUND_SOURCE_DIR), QStringLiteral("data/Program/"));
        Tinfotag engine;
        engine.setDirs(TKnowledgeDirs::fromProgramDir(program));
        QString message;
        QVERIFY2(engine.LoadKnowledge(&message), qPrintable(message));
        QTextDocument doc;
        TDocText text(&doc);
        // The golden page is stored with LF, and the document is given CRLF line ends.
        text.setText(readUtf8(folder + QStringLiteral("/side.html")).replace(u'\n', QStringLiteral("\r\n")));
        engine.setEditor(&text);
        QVERIFY(engine.ReadStructure());
        // found is the count of problems of the chosen kind. The nodes involved get a remark,
        // which the loop below gathers.
        const int found = engine.Kontrol(mode);
        QStringList marked;
        // The flagged tags are collected in pre-order, so the failure message lists them in
        // document order.
        for (int id : engine.tree()->preOrder())
            if (!engine.tree()->node(id).remark.isEmpty())
                marked << engine.tree()->text(id);
        QVERIFY2(found == 0, qPrintable(marked.join(u'\n')));
    }

    void tilfoej_data()
    {
        QTest::addColumn<QString>("grund");
        QTest::addColumn<QStringList>("filer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QStringList>("titler");
        // The rows show that the base's trailing slash is optional, that the match is by folder
        // and case-sensitive, and that an empty base or the base itself is refused. A file outside
        // the base stops the call, and the files before it stay added.
        QTest::newRow("below, nested") << "/r/m/" << QStringList{"/r/m/a.mp3", "/r/m/sub/dyb/b.ogg"} << true
                                       << QStringList{"a.mp3", "sub/dyb/b.ogg"} << QStringList{"a", "b"};
        QTest::newRow("base without its slash") << "/r/m" << QStringList{"/r/m/a.mp3"} << true << QStringList{"a.mp3"}
                                                << QStringList{"a"};
        QTest::newRow("outside stops, earlier stay")
            << "/r/m/" << QStringList{"/r/m/a.mp3", "/r/n/x.mp3", "/r/m/b.mp3"} << false << QStringList{"a.mp3"}
            << QStringList{"a"};
        QTest::newRow("folder sharing the name's start") << "/r/m/" << QStringList{"/r/m2/x.mp3"} << false
                                                         << QStringList{} << QStringList{};
        QTest::newRow("other case is outside") << "/r/m/" << QStringList{"/r/M/x.mp3"} << false << QStringList{}
                                               << QStringList{};
        QTest::newRow("no base folder") << "" << QStringList{"/r/m/x.mp3"} << false << QStringList{} << QStringList{};
        QTest::newRow("several dots, no extension")
            << "/r/m/" << QStringList{"/r/m/a.b.mp3", "/r/m/LÆSMIG"} << true << QStringList{"a.b.mp3", "LÆSMIG"}
            << QStringList{"a.b", "LÆSMIG"};
        QTest::newRow("the base folder itself") << "/r/m/" << QStringList{"/r/m/"} << false << QStringList{}
                                                << QStringList{};
    }
    void tilfoej()
    {
        QFETCH(QString, grund);
        QFETCH(QStringList, filer);
        QFETCH(bool, ok);
        QFETCH(QStringList, urls);
        QFETCH(QStringList, titler);
        TMusikFilmListe liste;
        // The list starts with one entry, so every row also proves that tilfoejFiler appends,
        // never clears, and keeps what it had when it fails.
        liste.urls << QStringLiteral("fra/foer.mp3");
        liste.titler << QStringLiteral("foer");
        QCOMPARE(tilfoejFiler(liste, grund, filer), ok);
        QCOMPARE(liste.urls, QStringList{"fra/foer.mp3"} + urls);
        QCOMPARE(liste.titler, QStringList{"foer"} + titler);
    }

    void fjern_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("urls");
        QTest::newRow("first") << 0 << true << QStringList{"b.mp3", "c.mp3"};
        QTest::newRow("last") << 2 << true << QStringList{"a.mp3", "b.mp3"};
        // Both -1 (nothing chosen) and an index past the end return false and leave the list
        // untouched.
        QTest::newRow("none selected") << -1 << false << QStringList{"a.mp3", "b.mp3", "c.mp3"};
        QTest::newRow("past the end") << 3 << false << QStringList{"a.mp3", "b.mp3", "c.mp3"};
    }
    void fjern()
    {
        QFETCH(int, i);
        QFETCH(bool, ok);
        QFETCH(QStringList, urls);
        // urls and titler are filled in step, index for index.
        TMusikFilmListe l{{"a.mp3", "b.mp3", "c.mp3"}, {"a", "b", "c"}};
        QCOMPARE(fjernEntry(l, i), ok);
        QCOMPARE(l.urls, urls);
        QStringList titler;
        // The expected titles are derived from the remaining urls, which proves each title was
        // removed at the same index as its url.
        for (const QString &u : urls)
            titler << QFileInfo(u).completeBaseName();
        QCOMPARE(l.titler, titler);
    }

    void emptyListWritesNoPage()
    {
        // An empty list gives no lines at all, even with a name and a base folder.
        QVERIFY(musikFilmHjemmeside(false, QStringLiteral("x"), QStringLiteral("/r/"), {}).isEmpty());
    }

    void grundmappeBesked()
    {
        QTemporaryDir tmp;
        // The messages break lines with "\r". A missing base and a base that is not found give
        // different texts.
        QCOMPARE(grundmappeFejl(QString()), QStringLiteral("Der mangler en grundurl.\rVælg mappe."));
        QCOMPARE(grundmappeFejl(tmp.path() + QStringLiteral("/findes-ikke/")),
                 QStringLiteral("Grundurlen blev ikke fundet!\rVælg mappe."));
        // A path to a plain file counts as not found; only an existing folder with its trailing
        // slash passes.
        QCOMPARE(grundmappeFejl(tmp.path() + u'/'), QString());
        QVERIFY(writeUtf8(tmp.path() + QStringLiteral("/fil"), "x"));
        QCOMPARE(grundmappeFejl(tmp.path() + QStringLiteral("/fil")),
                 QStringLiteral("Grundurlen blev ikke fundet!\rVælg mappe."));
    }

    // The settings file: lines, defaults, a damaged line, the old "C:".
    void indstillinger_data()
    {
        QTest::addColumn<QByteArray>("fil");  // null: no file
        QTest::addColumn<int>("bredde");
        QTest::addColumn<int>("hoejde");
        QTest::addColumn<QString>("musik");   // "~" the home folder, "@" the temp folder
        QTest::addColumn<QString>("film");
        // Without a file the size is 576 by 553, and both folders are the home folder with a
        // trailing slash.
        QTest::newRow("missing") << QByteArray() << 576 << 553 << "~/" << "~/";
        // "@/b" has no slash on disk and is read back with one.
        QTest::newRow("all four") << QByteArray("600\r\n500\r\n@/a/\r\n@/b\r\n") << 600 << 500 << "@/a/" << "@/b/";
        // A "C:" folder line is replaced by the home folder.
        QTest::newRow("old default") << QByteArray("600\r\n500\r\nC:\r\nC:\r\n") << 600 << 500 << "~/" << "~/";
        // The width before the damaged line is kept. The height and both folders after it take
        // their defaults, even though the folder lines are valid.
        QTest::newRow("damaged height") << QByteArray("700\r\nhøj\r\n@/a/\r\n@/b/\r\n") << 700 << 553 << "~/"
                                        << "~/";
        // A file cut short keeps what it has; the missing film folder falls back to home.
        QTest::newRow("short") << QByteArray("640\r\n480\r\n@/a/\r\n") << 640 << 480 << "@/a/" << "~/";
        // QByteArray("") is not null, so this row writes an empty file, unlike "missing".
        QTest::newRow("empty") << QByteArray("") << 576 << 553 << "~/" << "~/";
    }
    void indstillinger()
    {
        QFETCH(QByteArray, fil);
        QFETCH(int, bredde);
        QFETCH(int, hoejde);
        QFETCH(QString, musik);
        QFETCH(QString, film);
        QTemporaryDir tmp;
        // HOME and XDG_CONFIG_HOME are pointed into the temporary folder, so the defaults and any
        // user folder lookup come from files this test controls.
        EnvGuard home("HOME"), cfg("XDG_CONFIG_HOME");
        const QString h = tmp.path() + QStringLiteral("/hjem");
        QDir().mkpath(h);
        qputenv("HOME", h.toUtf8());
        qputenv("XDG_CONFIG_HOME", (h + QStringLiteral("/.config")).toUtf8());
        const QString path = tmp.path() + QStringLiteral("/musikFilm.txt");
        if (!fil.isNull())
            QVERIFY(writeUtf8(path, fil.replace("@", tmp.path().toUtf8())));
        musik.replace(u'~', h).replace(u'@', tmp.path());
        film.replace(u'~', h).replace(u'@', tmp.path());
        const TMusikFilmIndstillinger s = laesMusikFilm(path);
        QCOMPARE(s.bredde, bredde);
        QCOMPARE(s.hoejde, hoejde);
        QCOMPARE(s.musikMappe, musik);
        QCOMPARE(s.filmMappe, film);
        // Written and read back unchanged.
        QVERIFY(gemMusikFilm(path, s));
        const TMusikFilmIndstillinger t = laesMusikFilm(path);
        QCOMPARE(t.bredde, s.bredde);
        QCOMPARE(t.hoejde, s.hoejde);
        QCOMPARE(t.musikMappe, s.musikMappe);
        QCOMPARE(t.filmMappe, s.filmMappe);
    }

    // The user's own music and videos folders, when set, are the defaults.
    void xdgMapper()
    {
        QTemporaryDir tmp;
        EnvGuard home("HOME"), cfg("XDG_CONFIG_HOME");
        const QString h = tmp.path() + QStringLiteral("/hjem");
        QDir().mkpath(h + QStringLiteral("/Lyd"));
        QDir().mkpath(h + QStringLiteral("/Levende billeder"));
        qputenv("HOME", h.toUtf8());
        qputenv("XDG_CONFIG_HOME", (h + QStringLiteral("/.config")).toUtf8());
        // The entries are relative to $HOME, and one folder name holds a space, so both the
        // expansion and the quoting are exercised.
        QVERIFY(writeUtf8(h + QStringLiteral("/.config/user-dirs.dirs"),
                          "XDG_MUSIC_DIR=\"$HOME/Lyd\"\nXDG_VIDEOS_DIR=\"$HOME/Levende billeder\"\n"));
        // The settings file does not exist, so the folders can only come from these entries; each
        // gets a trailing slash.
        const TMusikFilmIndstillinger s = laesMusikFilm(tmp.path() + QStringLiteral("/findes-ikke.txt"));
        QCOMPARE(s.musikMappe, h + QStringLiteral("/Lyd/"));
        QCOMPARE(s.filmMappe, h + QStringLiteral("/Levende billeder/"));
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication; no widgets are used here.
QTEST_GUILESS_MAIN(TstMusikFilm)
#include "tst_musikfilm.moc"
