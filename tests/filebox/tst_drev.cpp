// The file box against the machine's disks: file systems mounted inside a
// tree, the trash of a second disk, a data folder that does not exist yet,
// the default answer of questions that destroy data, and windows that stay
// alive while a large folder is deleted, the trash emptied or a folder
// counted. Mounting needs root (as in CI); elsewhere those cases skip.
#include "filebox/dialogforms.h"
#include "filboks_test.h"
#include "platform/trash.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <sys/mount.h>
#include <sys/stat.h>

using namespace taglund;
using namespace taglund::test;

namespace {

// A tmpfs, or a bind mount of `source`, at `at` for as long as it lives.
class Montering {
public:
    Montering(const QString &at, const QString &bindSource = QString()) : m_at(QFile::encodeName(at))
    {
        QDir().mkpath(at);
        const int rc = bindSource.isEmpty()
                           ? ::mount("tmpfs", m_at.constData(), "tmpfs", 0, "size=1m")
                           : ::mount(QFile::encodeName(bindSource).constData(), m_at.constData(), nullptr, MS_BIND, nullptr);
        m_ok = rc == 0;
    }
    ~Montering()
    {
        if (m_ok)
            ::umount2(m_at.constData(), MNT_DETACH);
    }
    bool ok() const { return m_ok; }

private:
    QByteArray m_at;
    bool m_ok = false;
};

#define KRAEV_MONTERING(m)                                                                                   \
    do {                                                                                                   \
        if (::geteuid() != 0)                                                                              \
            QSKIP("Mounting a file system inside the test's tree needs root.");                           \
        if (!(m).ok())                                                                                     \
            QSKIP("This machine refuses to mount a file system inside the test's tree.");                 \
    } while (0)

QString kurvInfo(const QString &path)
{
    return QStringLiteral("[Trash Info]\nPath=") + path + QStringLiteral("\nDeletionDate=2020-01-01T10:00:00\n");
}

// Answers the first modal box with a key, as a person at the keyboard
// would, and closes any later one with Escape (so a failing case ends).
class Tast : public QObject {
public:
    explicit Tast(int key) : m_key(key)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            // The box's own focus, even before the window system activates it.
            QWidget *target = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(target, Qt::Key(m_sent ? int(Qt::Key_Escape) : m_key));
            m_sent = true;
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
    int m_key;
    bool m_sent = false;
};

} // namespace

class TstDrev : public QObject {
    Q_OBJECT
private slots:
    void mountInsideTree_data();
    void mountInsideTree();
    void mountPointItselfIsRefused_data();
    void mountPointItselfIsRefused();
    void secondDisksTrash_data();
    void secondDisksTrash();
    void deletedOnSecondDiskStaysThere();
    void dataFolderMissing_data();
    void dataFolderMissing();
    void enterAnswersTheDefault_data();
    void enterAnswersTheDefault();
    void folderCountAskedAgain();
    void permanentDeleteShowsProgress();
    void emptyingTheTrashHandlesEvents();
};

// A mount point inside a tree is left alone by "Slet permanent", "Tøm
// papirkurv", a copy and a move, and the message names it.
void TstDrev::mountInsideTree_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("bind");
    for (const bool bind : {false, true}) {
        const char *kind = bind ? "bind mount" : "tmpfs";
        for (const char *op : {"slet permanent", "tøm", "kopier", "flyt"})
            QTest::addRow("%s, %s", op, kind) << QString::fromUtf8(op) << bind;
    }
}

void TstDrev::mountInsideTree()
{
    QFETCH(QString, operation);
    QFETCH(bool, bind);
    Filboks fb;
    const bool tom = operation == QStringLiteral("tøm");
    // The tree lies in the shown folder, or in the trash for its emptying.
    const QString base = tom ? fb.trash() + QStringLiteral("/files") : fb.root;
    makeTree(base, {"X/a.txt=A", "X/Y/b.txt=B"});
    makeTree(fb.root, {"d/"});
    if (tom)
        makeTree(fb.trash(), {"info/X.trashinfo=" + kurvInfo(fb.path("X"))});
    const QString kilde = fb.tmp.path() + QStringLiteral("/andet");
    QDir().mkpath(kilde);
    Montering m(base + QStringLiteral("/X/m"), bind ? kilde : QString());
    KRAEV_MONTERING(m);
    makeTree(base, {"X/m/inde.txt=I"});

    fb.vis(QString());
    int result = 0;
    if (tom) {
        fb.svar(QStringLiteral("Ja"));
        result = int(fb.funk.EmptyRecycleBin(true, fb.root));
    } else if (operation.startsWith(QStringLiteral("slet"))) {
        QVERIFY(fb.vaelg({"X"}));
        fb.svar(QStringLiteral("Ja"));
        result = fb.funk.DeleteElementer(false);
    } else {
        QVERIFY(fb.vaelg({"X"}));
        QCOMPARE(fb.funk.CopyElementer(operation == QLatin1String("flyt")), 1);
        QVERIFY(fb.vaelg({"d"}));
        fb.svar(QStringLiteral("Ja"));
        result = fb.funk.PasteElementer();
    }
    // The mounted file system is untouched, and so is the folder around it.
    QCOMPARE(readAll(base + QStringLiteral("/X/m/inde.txt")), QByteArray("I"));
    QVERIFY(QFileInfo(base + QStringLiteral("/X/m")).isDir());
    QCOMPARE(snapshot(kilde), bind ? QStringList{"inde.txt=I"} : QStringList{});
    QCOMPARE(fb.script.messages.size(), 1);
    const QString besked = fb.script.messages.first();
    QVERIFY2(besked.contains(base + QStringLiteral("/X/m")), qPrintable(besked));
    QVERIFY2(besked.contains(platform::mountPointText()), qPrintable(besked));
    if (operation == QStringLiteral("kopier") || operation == QStringLiteral("flyt")) {
        QCOMPARE(result, -1);
        // Everything else is copied; the mount is not entered, and the
        // source of a move stays whole.
        QCOMPARE(snapshot(fb.path("d")), (QStringList{"X/", "X/Y/", "X/Y/b.txt=B", "X/a.txt=A"}));
        QCOMPARE(snapshot(fb.path("X")), (QStringList{"Y/", "Y/b.txt=B", "a.txt=A", "m/", "m/inde.txt=I"}));
    } else {
        QCOMPARE(result, tom ? 0 : -1);
        // What lay around the mount is gone.
        QCOMPARE(snapshot(base + QStringLiteral("/X")), (QStringList{"m/", "m/inde.txt=I"}));
    }
}

// A mount point chosen in the list is not deleted, to the trash or for
// good: the disk mounted there keeps its files, and the user is told why.
void TstDrev::mountPointItselfIsRefused_data()
{
    QTest::addColumn<bool>("toTrash");
    QTest::addColumn<QString>("reason");
    QTest::newRow("Slet") << true << "Elementet er i brug; måske er et drev monteret der.";
    QTest::newRow("Slet permanent") << false << platform::mountPointText();
}

void TstDrev::mountPointItselfIsRefused()
{
    QFETCH(bool, toTrash);
    QFETCH(QString, reason);
    Filboks fb;
    Montering m(fb.path("usb"));
    KRAEV_MONTERING(m);
    makeTree(fb.root, {"usb/fil.txt=F"});
    fb.vis(QString());
    QVERIFY(fb.vaelg({"usb"}));
    fb.svar(QStringLiteral("Ja"));
    QCOMPARE(fb.funk.DeleteElementer(toTrash), -1);
    QCOMPARE(readAll(fb.path("usb/fil.txt")), QByteArray("F"));
    QCOMPARE(fb.script.messages.size(), 1);
    QVERIFY2(fb.script.messages.first().contains(reason), qPrintable(fb.script.messages.first()));
    QVERIFY(!QFileInfo::exists(fb.path("usb/.Trash-") + QString::number(::getuid())));
}

// "Tøm papirkurv" empties the trash of every disk the user has one on, and
// counts them all in its question. A shared .Trash without the sticky bit
// is not the user's to use, and is left alone.
void TstDrev::secondDisksTrash_data()
{
    QTest::addColumn<QString>("disk");     // where the second disk is mounted
    QTest::addColumn<QString>("layout");   // how its trash is laid out
    QTest::addColumn<bool>("counted");
    QTest::newRow("own .Trash-uid") << "usb" << "own" << true;
    QTest::newRow("a mount point with a blank in its name") << "usb stik" << "own" << true;
    QTest::newRow("shared .Trash with the sticky bit") << "usb" << "shared" << true;
    QTest::newRow("shared .Trash without the sticky bit") << "usb" << "unsafe" << false;
}

void TstDrev::secondDisksTrash()
{
    QFETCH(QString, disk);
    QFETCH(QString, layout);
    QFETCH(bool, counted);
    Filboks fb;
    const QString usb = fb.tmp.path() + u'/' + disk;
    Montering m(usb);
    KRAEV_MONTERING(m);
    const QString uid = QString::number(::getuid());
    QString kurv = usb + QStringLiteral("/.Trash-") + uid;
    if (layout != QLatin1String("own")) {
        makeTree(usb, {".Trash/"});
        ::chmod(QFile::encodeName(usb + QStringLiteral("/.Trash")).constData(), layout == QLatin1String("shared") ? 01777 : 0777);
        kurv = usb + QStringLiteral("/.Trash/") + uid;
    }
    makeTree(kurv, {"files/gammel.txt=12345", "info/gammel.txt.trashinfo=" + kurvInfo("gammel.txt")});
    makeTree(fb.trash(), {"files/hjemme.txt=1", "info/hjemme.txt.trashinfo=" + kurvInfo(fb.path("hjemme.txt"))});
    fb.vis(QString());
    fb.svar(QStringLiteral("Ja"));
    QVERIFY(fb.funk.EmptyRecycleBin(true, fb.root));
    const QString spm = counted ? QStringLiteral("Papirkurven indeholder 2 elementer: 6 bytes (6 bytes)\n"
                                                 "Papirkurvene på 2 drev tømmes.\n")
                                : QStringLiteral("Papirkurven indeholder 1 element: 1 bytes (1 bytes)\n");
    QCOMPARE(fb.script.asked, QStringList{spm + QStringLiteral("Skal papirkurven tømmes?\nElementerne slettes permanent.")});
    QCOMPARE(snapshot(fb.trash()), (QStringList{"files/", "info/"}));
    const QStringList tom{"files/", "info/"};
    const QStringList fuld{"files/", "files/gammel.txt=12345", "info/", "info/gammel.txt.trashinfo=" + kurvInfo("gammel.txt")};
    QCOMPARE(snapshot(kurv), counted ? tom : fuld);
    QCOMPARE(fb.script.messages, QStringList{});
}

// An element on a second disk goes to that disk's own trash, recorded
// relative to the disk, and is never copied across to the home trash.
void TstDrev::deletedOnSecondDiskStaysThere()
{
    Filboks fb;
    const QString usb = fb.tmp.path() + QStringLiteral("/usb");
    Montering m(usb);
    KRAEV_MONTERING(m);
    makeTree(usb, {"web/side.html=S"});
    fb.funk.makeStruktur2(usb + QStringLiteral("/web"), true, true);
    QVERIFY(fb.vaelg({"side.html"}));
    fb.svar(QStringLiteral("Ja"));
    QCOMPARE(fb.funk.DeleteElementer(true), 1);
    const QString kurv = usb + QStringLiteral("/.Trash-") + QString::number(::getuid());
    QCOMPARE(snapshot(kurv + QStringLiteral("/files")), QStringList{"side.html=S"});
    QVERIFY(readAll(kurv + QStringLiteral("/info/side.html.trashinfo")).contains("\nPath=web/side.html\n"));
    QCOMPARE(QFileInfo(kurv).permissions() & 0x0077, QFileDevice::Permissions());
    QVERIFY(!QFileInfo::exists(fb.trash() + QStringLiteral("/files/side.html")));
    // And "Tøm papirkurv" finds it there.
    fb.svar(QStringLiteral("Ja"));
    QVERIFY(fb.funk.EmptyRecycleBin(true, fb.root));
    QCOMPARE(snapshot(kurv + QStringLiteral("/files")), QStringList{});
}

// "Slet" where the user's data folder does not exist yet: the trash is made
// where the freedesktop layout puts it, with its parents, private to the
// user, and nothing appears beside the user's files, whatever the working
// folder of the process is.
void TstDrev::dataFolderMissing_data()
{
    QTest::addColumn<QString>("dataHome");   // XDG_DATA_HOME below the temporary folder; "" unset
    QTest::addColumn<QString>("trash");      // where the trash must be made
    QTest::addColumn<QStringList>("made");   // folders that must be made private
    QTest::newRow("data folder and its parent missing") << "ny/data" << "ny/data/Trash" << QStringList{"ny", "ny/data", "ny/data/Trash"};
    QTest::newRow("only the trash missing") << "home/.local/share" << "home/.local/share/Trash" << QStringList{"home/.local/share/Trash"};
    QTest::newRow("no data folder set, home has no .local")
        << "" << "tom/.local/share/Trash" << QStringList{"tom/.local", "tom/.local/share", "tom/.local/share/Trash"};
}

void TstDrev::dataFolderMissing()
{
    QFETCH(QString, dataHome);
    QFETCH(QString, trash);
    QFETCH(QStringList, made);
    Filboks fb;
    const QString t = fb.tmp.path() + u'/';
    QDir().mkpath(t + QStringLiteral("tom"));
    ScopedEnv home("HOME", dataHome.isEmpty() ? t + QStringLiteral("tom") : fb.home);
    ScopedEnv data("XDG_DATA_HOME", dataHome.isEmpty() ? QString() : t + dataHome);
    if (dataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    makeTree(fb.root, {"site/index.html=I", "site/a.txt=A"});
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(fb.path("site"));
    fb.funk.makeStruktur2(fb.path("site"), true, true);
    QVERIFY(fb.vaelg({"a.txt"}));
    fb.svar(QStringLiteral("Ja"));
    const int result = fb.funk.DeleteElementer(true);
    QDir::setCurrent(cwd);
    QCOMPARE(result, 1);
    QCOMPARE(snapshot(fb.path("site")), QStringList{"index.html=I"});
    QCOMPARE(snapshot(t + trash + QStringLiteral("/files")), QStringList{"a.txt=A"});
    QVERIFY(QFileInfo::exists(t + trash + QStringLiteral("/info/a.txt.trashinfo")));
    for (const QString &f : made) {
        struct stat st;
        QVERIFY2(::lstat(QFile::encodeName(t + f).constData(), &st) == 0 && S_ISDIR(st.st_mode), qPrintable(f));
        QCOMPARE(int(st.st_mode & 0777), 0700);
    }
    QCOMPARE(fb.script.messages, QStringList{});
}

// Enter in a question answers its default button: "Nej" wherever "Ja"
// would destroy data for good, "Ja" when the elements only go to the trash.
// The real boxes are used here, as a person sees them.
void TstDrev::enterAnswersTheDefault_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("gone");
    QTest::newRow("Slet permanent") << "slet permanent" << false;
    QTest::newRow("Tøm papirkurv") << "tøm" << false;
    QTest::newRow("Slet to the trash") << "slet" << true;
}

void TstDrev::enterAnswersTheDefault()
{
    QFETCH(QString, operation);
    QFETCH(bool, gone);
    Filboks fb;
    ui::setScript(nullptr);
    TFilDialogForms boxes;
    fb.funk.setDialoger(&boxes);
    const bool tom = operation == QStringLiteral("tøm");
    const QString base = tom ? fb.trash() + QStringLiteral("/files") : fb.root;
    makeTree(base, {"vigtig.txt=V"});
    fb.vis(QString());
    bool answered = true;
    QVERIFY(fb.vaelg({"vigtig.txt"}) || tom);
    Tast enter(Qt::Key_Return);
    if (tom)
        answered = fb.funk.EmptyRecycleBin(true, fb.root);
    else
        answered = fb.funk.DeleteElementer(operation == QStringLiteral("slet")) == 1;
    QCOMPARE(answered, gone);
    QCOMPARE(QFileInfo::exists(base + QStringLiteral("/vigtig.txt")), !gone);
}

// "Mappeegenskaber" asked for a second folder while the first is counted:
// the window shows the second folder's name with its own totals.
void TstDrev::folderCountAskedAgain()
{
    Filboks fb;
    QStringList tree{"B/b1=1", "B/b2=2"};
    for (int i = 0; i < 6; ++i)
        tree << QStringLiteral("A/%1/f=xx").arg(i);
    makeTree(fb.root, tree);
    fb.vis(QString());
    QVERIFY(fb.vaelg({"A"}));
    int updates = 0;
    fb.dialoger.underOpdatering = [&] {
        // The user asks for B while A is counted, as a pending click would.
        if (++updates == 2) {
            QVERIFY(fb.vaelg({"B"}));
            fb.funk.showMappeInfo();
        }
    };
    fb.funk.showMappeInfo();
    QCOMPARE(fb.dialoger.mappe.navn, QStringLiteral("B"));
    QCOMPARE(fb.dialoger.mappe.indeholder, QStringLiteral("2 filer, 0 mapper"));
    QCOMPARE(fb.dialoger.mappe.storrelse, TGrundMetoder::getSizeTekst(2));
}

// A large folder deleted for good moves the bar as its files go, so the
// windows are painted meanwhile; the overall bar ends full.
void TstDrev::permanentDeleteShowsProgress()
{
    Filboks fb;
    QStringList tree;
    for (int i = 0; i < 40; ++i)
        tree << QStringLiteral("X/%1/f%1=12345").arg(i);
    makeTree(fb.root, tree);
    fb.vis(QString());
    QVERIFY(fb.vaelg({"X"}));
    fb.svar(QStringLiteral("Ja"));
    int midway = 0;
    QList<int> percents;
    fb.dialoger.underVejs = [&] {
        if (QFileInfo::exists(fb.path("X"))) {
            ++midway;
            percents << fb.dialoger.totalProcent;
        }
    };
    QCOMPARE(fb.funk.DeleteElementer(false), 1);
    QVERIFY2(midway >= 20, qPrintable(QString::number(midway)));
    QVERIFY(std::is_sorted(percents.begin(), percents.end()));
    QVERIFY(percents.last() > 50);
    QVERIFY(!QFileInfo::exists(fb.path("X")));
}

// Pending events are handled while the trash is emptied, and a command
// they carry is refused until the emptying is done.
void TstDrev::emptyingTheTrashHandlesEvents()
{
    Filboks fb;
    QStringList tree;
    for (int i = 0; i < 30; ++i)
        tree << QStringLiteral("files/e%1=x").arg(i);
    makeTree(fb.trash(), tree);
    makeTree(fb.root, {"a.txt=A"});
    fb.vis(QString());
    QVERIFY(fb.vaelg({"a.txt"}));
    fb.svar(QStringLiteral("Ja"));
    int remainingThen = -1;
    int inner = -2;
    QTimer::singleShot(0, this, [&] {
        remainingThen = int(QDir(fb.trash() + QStringLiteral("/files")).entryList(QDir::Files).size());
        inner = fb.funk.DeleteElementer(false);
    });
    QVERIFY(fb.funk.EmptyRecycleBin(true, fb.root));
    QCoreApplication::processEvents();
    QVERIFY2(remainingThen > 0, qPrintable(QString::number(remainingThen)));
    QCOMPARE(inner, 0);
    QVERIFY(fb.script.messages.first().startsWith(QStringLiteral("Filboksen er i gang med en anden handling.")));
    QCOMPARE(readAll(fb.path("a.txt")), QByteArray("A"));
}

QTEST_MAIN(TstDrev)
#include "tst_drev.moc"
