// Drives, the user's folders, the trash and the tree walks on Linux.
#include "platform/drives.h"
#include "platform/filetree.h"
#include "platform/specialfolders.h"
#include "platform/trash.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace taglund::platform;

namespace {

// Makes the parent folders first, so nested paths such as "t/3/f" can be written in one call. A
// failed QVERIFY returns only from this helper, not from the test that called it.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Sets an environment variable for one scope. The destructor puts back the old bytes if the
// variable was set before, and unsets it otherwise. m_had keeps a variable that was set to an
// empty value apart from one that was never set.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const QString &value) : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        // The value goes through QFile::encodeName so that paths with letters such as "æ" reach
        // the variable in the file system's encoding.
        qputenv(name, QFile::encodeName(value));
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; every caller here passes a
    // string literal.
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

class TstFilesystem : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the kind classifyMount must return and whether isUserMount lists the mount. A
    // kind alone does not decide listing. "/run" and "/media/anna/ram" are both tmpfs RamDisks,
    // but only the one under /media is listed. "/boot" is Fixed ext4 yet left out, and an empty
    // root gives None.
    void mounts_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("fs");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("listed");
        QTest::newRow("root") << "/" << "ext4" << DriveKind::Fixed << true;
        QTest::newRow("home on its own") << "/home" << "xfs" << DriveKind::Fixed << true;
        QTest::newRow("usb stick") << "/media/anna/USB" << "vfat" << DriveKind::Removable << true;
        QTest::newRow("usb below run") << "/run/media/anna/KORT" << "exfat" << DriveKind::Removable << true;
        QTest::newRow("disc") << "/media/anna/CD" << "iso9660" << DriveKind::CdRom << true;
        QTest::newRow("network") << "/srv/net" << "nfs4" << DriveKind::Remote << true;
        QTest::newRow("samba") << "/mnt/deling" << "cifs" << DriveKind::Remote << true;
        QTest::newRow("ram") << "/media/anna/ram" << "tmpfs" << DriveKind::RamDisk << true;
        QTest::newRow("system tmpfs") << "/run" << "tmpfs" << DriveKind::RamDisk << false;
        QTest::newRow("boot") << "/boot" << "ext4" << DriveKind::Fixed << false;
        QTest::newRow("none") << "" << "" << DriveKind::None << false;
    }
    void mounts()
    {
        QFETCH(QString, root);
        QFETCH(QString, fs);
        QFETCH(int, kind);
        QFETCH(bool, listed);
        // The same home folder, "/home/anna", is passed for every row.
        QCOMPARE(classifyMount(root, fs, "/home/anna"), kind);
        QCOMPARE(isUserMount(root, fs, "/home/anna"), listed);
    }

    // Runs against the real machine, so it checks only what holds on any Linux host: "/" comes
    // first with a capacity above zero, and a temporary folder maps to a drive whose root is a
    // prefix of its path.
    void drivesOfThisMachine()
    {
        const QList<TDrev> drives = userDrives();
        QVERIFY(!drives.isEmpty());
        QCOMPARE(drives.first().root, QStringLiteral("/"));
        QVERIFY(drives.first().capacity > 0);
        QTemporaryDir dir;
        const TDrev d = driveOf(dir.path());
        QVERIFY(!d.root.isEmpty());
        QVERIFY(dir.path().startsWith(d.root));
        // The parent folder exists but "findes/ikke" does not, and driveOf must still give
        // DriveKind::None rather than the parent's drive.
        QCOMPARE(driveOf(dir.filePath("findes/ikke")).kind, DriveKind::None);
    }

    // config is the text of a user-dirs.dirs file, folders are created under a temporary home, and
    // expected is relative to that home, with "" meaning a null result. A named folder that is
    // missing gives null, with no fall back to the default. A value of "$HOME/" alone switches the
    // role off. The commented line does not count, so Downloads wins even though "x" exists.
    void userFolders_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("expected");
        QTest::newRow("named in the file") << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenter\"\n" << QStringList{"Dokumenter", "Documents"}
                                           << int(UserFolder::Documents) << "Dokumenter";
        QTest::newRow("default when not named") << "" << QStringList{"Desktop"} << int(UserFolder::Desktop) << "Desktop";
        QTest::newRow("absolute path") << "XDG_MUSIC_DIR=\"$ABS/musik\"\n" << QStringList{"musik"} << int(UserFolder::Music)
                                       << "musik";
        QTest::newRow("missing folder fails") << "XDG_PICTURES_DIR=\"$HOME/Billeder\"\n" << QStringList{}
                                              << int(UserFolder::Pictures) << "";
        QTest::newRow("switched off") << "XDG_VIDEOS_DIR=\"$HOME/\"\n" << QStringList{"Videos"} << int(UserFolder::Videos)
                                      << "";
        QTest::newRow("comment ignored") << "# XDG_DOWNLOAD_DIR=\"$HOME/x\"\n" << QStringList{"Downloads", "x"}
                                         << int(UserFolder::Downloads) << "Downloads";
    }
    void userFolders()
    {
        QFETCH(QString, config);
        QFETCH(QStringList, folders);
        QFETCH(int, role);
        QFETCH(QString, expected);
        QTemporaryDir home;
        for (const QString &f : folders)
            QDir().mkpath(home.filePath(f));
        const QString file = home.filePath("user-dirs.dirs");
        // Only "$ABS" is replaced, by the temporary home, which turns the row into an absolute
        // path. "$HOME" stays in the text for userFolderFrom to expand with the home passed in.
        write(file, QString(config).replace("$ABS", home.path()).toUtf8());
        // An empty expected is compared as a null QString, not as the bare home path.
        QCOMPARE(userFolderFrom(UserFolder(role), file, home.path()),
                 expected.isEmpty() ? QString() : home.filePath(expected));
    }

    // The trash is a temporary one: the home folder and data folder are
    // moved for the test, so the user's own trash is never touched.
    void trash()
    {
        QTemporaryDir dir;
        // Both variables point into the temporary folder. They are declared after dir, so they are
        // restored before dir is removed.
        ScopedEnv home("HOME", dir.filePath("home"));
        ScopedEnv data("XDG_DATA_HOME", dir.filePath("home/.local/share"));
        QDir().mkpath(dir.filePath("home/.local/share"));
        // The trash folder is "Trash" under XDG_DATA_HOME.
        QCOMPARE(TPapirkurv::homeTrashFolder(), dir.filePath("home/.local/share/Trash"));
        write(dir.filePath("work/a.txt"), "12345");
        write(dir.filePath("work/X/b"), "12");
        write(dir.filePath("ude/vigtig"), "V");
        QVERIFY(QFile::link(dir.filePath("ude"), dir.filePath("work/X/link")));
        QVERIFY(TPapirkurv::send(dir.filePath("work/a.txt")));
        QVERIFY(TPapirkurv::send(dir.filePath("work/X")));
        QString why;
        // A path that does not exist is refused, and the reason is written through the optional
        // out-parameter.
        QVERIFY(!TPapirkurv::send(dir.filePath("work/borte"), &why));
        QVERIFY(!why.isEmpty());
        TPapirkurv kurv;
        QCOMPARE(kurv.folder(), dir.filePath("home/.local/share/Trash"));
        const TPapirkurv::Indhold c = kurv.count();
        QCOMPARE(c.elementer, 2);
        // Two elements: a.txt and the folder X, which counts once. The bytes are 5 for a.txt, 2
        // for X/b, and the link's own size, which is the byte length of the target path. For a
        // target path of 20 bytes that gives 27. The "V" inside "ude" is never counted.
        QCOMPARE(c.bytes, 5 + 2 + qint64(dir.filePath("ude").toUtf8().size()));
        QCOMPARE(QDir(kurv.folder() + "/info").entryList(QDir::Files).size(), 2);
        // A stray directorysizes file is planted to show that empty() removes it together with
        // files and info.
        write(kurv.folder() + "/directorysizes", "x");
        QVERIFY(kurv.empty());
        QCOMPARE(kurv.count().elementer, 0);
        QVERIFY(QDir(kurv.folder() + "/files").isEmpty());
        QVERIFY(QDir(kurv.folder() + "/info").isEmpty());
        QVERIFY(!QFile::exists(kurv.folder() + "/directorysizes"));
        QVERIFY(QFile::exists(dir.filePath("ude/vigtig")));
    }

    // Each element sent to the trash gets a record of where it came from,
    // its path escaped as a URL's is; a second element of the same name
    // gets a name of its own and never replaces the first.
    void trashRecord_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("escaped");
        // Escaping works on the UTF-8 bytes: a blank becomes %20, "æ" (bytes C3 A6) becomes
        // %C3%A6, and "%" is itself escaped as %25.
        QTest::newRow("blank") << "a b.txt" << "a%20b.txt";
        QTest::newRow("Danish letter") << "æble.txt" << "%C3%A6ble.txt";
        QTest::newRow("percent sign") << "100%.txt" << "100%25.txt";
    }
    void trashRecord()
    {
        QFETCH(QString, name);
        QFETCH(QString, escaped);
        QTemporaryDir dir;
        ScopedEnv home("HOME", dir.filePath("home"));
        ScopedEnv data("XDG_DATA_HOME", dir.filePath("data"));
        // The same name is sent twice with different contents. The second lands as name + ".2".
        write(dir.filePath("work/") + name, "1");
        QVERIFY(TPapirkurv::send(dir.filePath("work/") + name));
        write(dir.filePath("work/") + name, "2");
        QVERIFY(TPapirkurv::send(dir.filePath("work/") + name));
        const QString kurv = dir.filePath("data/Trash");
        // Listed by name, so the first copy sorts before ".2".
        QCOMPARE(QDir(kurv + "/files").entryList(QDir::Files, QDir::Name), (QStringList{name, name + ".2"}));
        for (const QString &entry : {name, name + ".2"}) {
            QFile f(kurv + "/info/" + entry + ".trashinfo");
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = f.readAll().split('\n');
            QCOMPARE(lines.value(0), QByteArray("[Trash Info]"));
            // Only the file name part is escaped in the expected value. The folder part is
            // compared as the temporary path after an encode/decode round trip.
            QCOMPARE(QString::fromUtf8(lines.value(1)), "Path=" + QFile::decodeName(QFile::encodeName(dir.filePath("work/"))) + escaped);
            // Only the date and the "T" separator are checked; the time that follows is not.
            QVERIFY(lines.value(2).startsWith("DeletionDate=" + QDate::currentDate().toString(Qt::ISODate).toLatin1() + 'T'));
        }
        QFile first(kurv + "/files/" + name);
        QVERIFY(first.open(QIODevice::ReadOnly));
        // The first copy still holds "1", so the second send did not replace it.
        QCOMPARE(first.readAll(), QByteArray("1"));
    }

    // Deleting reports each element as it goes, so a large delete can
    // keep the windows alive.
    void removeReportsProgress()
    {
        QTemporaryDir dir;
        // Five folders, each holding one 3-byte file.
        for (int i = 0; i < 5; ++i)
            write(dir.filePath(QStringLiteral("t/%1/f").arg(i)), "123");
        QList<qint64> sizes;
        // The callback gets a size for each element removed.
        QVERIFY(removeTree(dir.filePath("t"), nullptr, nullptr, [&](qint64 bytes) {
            sizes << bytes;
            // The root still exists inside every callback, which shows the reports come while the
            // delete is under way, not after it.
            QVERIFY(QFileInfo::exists(dir.filePath("t")));
        }));
        // Exactly five calls of 3 bytes: the folders themselves add no calls.
        QCOMPARE(sizes, (QList<qint64>{3, 3, 3, 3, 3}));
        QVERIFY(!entryExists(dir.filePath("t")));
    }

    // The kernel's table of mounts: field five is the mount point, with
    // blanks written as octal escapes; the kernel's own file systems and
    // the automounter are left out, and a point mounted twice is named once.
    void mountTable_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("points");
        // The optional "shared:1" field comes before the "-" separator, and the mount point is
        // still taken from field five.
        QTest::newRow("root and a stick")
            << QByteArray("22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                          "40 22 8:17 / /media/anna/USB rw shared:9 - vfat /dev/sdb1 rw\n")
            << QStringList{"/", "/media/anna/USB"};
        // "\040" is decoded to a blank.
        QTest::newRow("blank in the name") << QByteArray("40 22 8:17 / /media/anna/USB\\040stik rw - vfat /dev/sdb1 rw\n")
                                           << QStringList{"/media/anna/USB stik"};
        // proc, sysfs and autofs are dropped, but a tmpfs at /tmp is kept.
        QTest::newRow("kernel file systems left out")
            << QByteArray("23 1 0:21 / /proc rw - proc proc rw\n24 1 0:22 / /sys rw - sysfs sysfs rw\n"
                          "25 1 0:23 / /net rw - autofs systemd-1 rw\n26 1 0:24 / /tmp rw - tmpfs tmpfs rw\n")
            << QStringList{"/tmp"};
        QTest::newRow("optional fields before the dash")
            << QByteArray("30 1 0:40 / /mnt/del rw shared:5 master:2 - cifs //srv/del rw\n") << QStringList{"/mnt/del"};
        // Two entries for /mnt/x give one point.
        QTest::newRow("mounted twice") << QByteArray("30 1 0:40 / /mnt/x rw - tmpfs a rw\n31 30 0:41 / /mnt/x rw - tmpfs b rw\n")
                                       << QStringList{"/mnt/x"};
        // An empty line and a line of only three fields give nothing and do not fail.
        QTest::newRow("short and empty lines") << QByteArray("\n1 2 3\n") << QStringList{};
    }
    void mountTable()
    {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, points);
        QCOMPARE(mountPointsFrom(table), points);
    }

    void treeWalks()
    {
        QTemporaryDir dir;
        write(dir.filePath("t/a"), "1234");
        write(dir.filePath("t/.h"), "1");
        write(dir.filePath("t/U/b"), "12");
        // The link points back to t, so any walk that follows links would never end.
        QVERIFY(QFile::link(dir.filePath("t"), dir.filePath("t/U/op")));   // a loop
        TreeCount c;
        int calls = 0;
        QVERIFY(countTree(dir.filePath("t"), c, [&](const TreeCount &) { ++calls; }));
        // Four files: a, the hidden .h, U/b, and the link "op", which counts as a file and is not
        // entered. One folder: U, since the root itself is not counted. The progress callback
        // fires once for a tree this small.
        QCOMPARE(c.files, 4);
        QCOMPARE(c.folders, 1);
        QCOMPARE(calls, 1);
        QVERIFY(isSameOrInside(dir.filePath("t/U"), dir.filePath("t")));
        // The link resolves to t itself, which counts as the same folder.
        QVERIFY(isSameOrInside(dir.filePath("t/U/op"), dir.filePath("t")));   // resolved through the link
        // The path need not exist yet to count as inside.
        QVERIFY(isSameOrInside(dir.filePath("t/U/ny/mappe"), dir.filePath("t")));
        // "tt" begins with the text "t" but is not inside it, so the comparison is by whole path
        // parts, not by string prefix.
        QVERIFY(!isSameOrInside(dir.filePath("tt"), dir.filePath("t")));
        // Refused because ".h" already exists.
        QVERIFY(!renameNoReplace(dir.filePath("t/a"), dir.filePath("t/.h")));
        // "A" differs from "a" only by case and does not exist on a case-sensitive file system, so
        // the rename succeeds.
        QVERIFY(renameNoReplace(dir.filePath("t/a"), dir.filePath("t/A")));
        // The tree is removed with the loop link inside it.
        QVERIFY(removeTree(dir.filePath("t")));
        QVERIFY(!entryExists(dir.filePath("t")));
    }
};

QTEST_MAIN(TstFilesystem)
#include "tst_filesystem.moc"
