/*
 * Moves elements into freedesktop-style trashes and counts and empties them. trashFor uses the
 * home trash when the element lies on the same device as the home trash's nearest existing folder.
 * Otherwise it finds the element's mount point by walking upward and uses that disk's trash. send
 * claims a free name by creating the .trashinfo record exclusively, then renames the element into
 * files/ without replacing anything, and removes the record again when the rename fails. count and
 * empty work on the folder given at construction and walk it with countTree and removeTree.
 */
#include "platform/trash.h"

#include "platform/filetree.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace taglund::platform {

namespace {

QByteArray enc(const QString &p)
{
    return QFile::encodeName(p);
}

// A real folder (not a link to one); with `owner` also owned by this user.
bool realFolder(const QString &path, bool owner)
{
    struct stat st;
    // lstat does not follow links, so a link to a folder fails this test.
    return ::lstat(enc(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && (!owner || st.st_uid == ::getuid());
}

// Makes the folder and every missing folder above it with mode 0700.
bool makePrivatePath(const QString &path, QString *error)
{
    // Recurses up to the first existing ancestor, then creates folders on the way down; "/" is its
    // own parent, which ends the recursion.
    if (realFolder(path, false))
        return true;
    const QString parent = QFileInfo(path).path();
    if (parent != path && !entryExists(parent) && !makePrivatePath(parent, error))
        return false;
    // EEXIST is accepted because the name may have appeared since the check; the realFolder test
    // below still rejects a file or link by that name.
    if (::mkdir(enc(path).constData(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = path + QStringLiteral(": ") + systemError(errno);
        return false;
    }
    if (!realFolder(path, false)) {
        if (error)
            *error = path + QStringLiteral(": ") + systemError(ENOTDIR);
        return false;
    }
    return true;
}

// The disk's own trash below the mount point `topdir`, made when `make`.
QString topdirTrash(const QString &topdir, bool make)
{
    const QString uid = QString::number(::getuid());
    // For the root an empty base gives "/.Trash" rather than "//.Trash".
    const QString base = topdir == QLatin1String("/") ? QString() : topdir;
    // The shared .Trash is used only when an administrator made it safe:
    // a real folder with the sticky bit, so no user can remove another's.
    const QString shared = base + QStringLiteral("/.Trash");
    struct stat st;
    if (::lstat(enc(shared).constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        const QString mine = shared + u'/' + uid;
        // The mkdir result is not checked; realFolder alone decides whether the folder is usable:
        // a real folder owned by this user.
        if (make && !entryExists(mine))
            ::mkdir(enc(mine).constData(), 0700);
        if (realFolder(mine, true))
            return mine;
    }
    const QString own = base + QStringLiteral("/.Trash-") + uid;
    if (make && !entryExists(own))
        ::mkdir(enc(own).constData(), 0700);
    // Empty when neither the shared nor the private disk trash is usable.
    return realFolder(own, true) ? own : QString();
}

// The mount point that holds `path` (the folder itself or one above it).
QString topdirOf(const QString &path)
{
    // Starts at the folder that holds the element and climbs: for /media/s/a/b.txt it tries
    // /media/s/a, then /media/s, and stops at the first mount point or at "/".
    QString dir = QDir::cleanPath(QFileInfo(path).absolutePath());
    while (dir != QLatin1String("/") && !isMountPoint(dir))
        dir = QFileInfo(dir).path();
    return dir;
}

// The device of the nearest existing folder at or above `path`.
bool deviceOf(const QString &path, dev_t &dev)
{
    QString p = QDir::cleanPath(path);
    struct stat st;
    // The home trash may not exist yet, so its device is taken from the nearest existing ancestor,
    // such as ~/.local/share.
    while (::stat(enc(p).constData(), &st) != 0) {
        if (p == QLatin1String("/") || p.isEmpty())
            return false;
        p = QFileInfo(p).path();
    }
    dev = st.st_dev;
    return true;
}

} // namespace

TPapirkurv::TPapirkurv() : m_folder(homeTrashFolder()) {}

TPapirkurv::TPapirkurv(const QString &folder) : m_folder(QDir::cleanPath(folder)) {}

QString TPapirkurv::homeTrashFolder()
{
    const QString x = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored.
    const QString data = x.startsWith(u'/') ? QDir::cleanPath(x) : QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/Trash");
}

QString TPapirkurv::trashFor(const QString &path, QString *error)
{
    struct stat st;
    // lstat judges a link by itself, so its own device decides the trash, not its target's.
    if (::lstat(enc(path).constData(), &st) != 0) {
        if (error)
            *error = systemError(errno);
        return {};
    }
    // A mounted disk is not an element that can go anywhere.
    if (S_ISDIR(st.st_mode) && isMountPoint(path)) {
        if (error)
            *error = systemError(EBUSY);
        return {};
    }
    const QString home = homeTrashFolder();
    dev_t homeDev;
    // On the home trash's device a failure to make the home trash is an error; it never falls back
    // to a disk trash.
    if (deviceOf(home, homeDev) && homeDev == st.st_dev) {
        QString why;
        if (makePrivatePath(home, &why))
            return home;
        if (error)
            *error = QStringLiteral("Papirkurven kunne ikke oprettes.\r") + why;
        return {};
    }
    const QString disk = topdirTrash(topdirOf(path), true);
    if (disk.isEmpty() && error)
        *error = QStringLiteral("Drevet har ingen papirkurv, og der kan ikke oprettes en.");
    return disk;
}

bool TPapirkurv::send(const QString &path, QString *error)
{
    if (!entryExists(path)) {
        if (error)
            *error = QStringLiteral("Elementet findes ikke.");
        return false;
    }
    // The absolute, cleaned path feeds both the record and the mount-point walk.
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString trash = trashFor(clean, error);
    if (trash.isEmpty())
        return false;
    QString why;
    for (const char *sub : {"/files", "/info"})
        if (!makePrivatePath(trash + QLatin1String(sub), &why)) {
            if (error)
                *error = QStringLiteral("Papirkurven kunne ikke oprettes.\r") + why;
            return false;
        }
    // The original place, relative to the disk for a disk's own trash so
    // the record stays right wherever the disk is mounted next time.
    QString original = clean;
    // For a disk trash the record holds a path relative to the mount point: /media/s/a/b.txt with
    // topdir /media/s gives "a/b.txt".
    if (trash != homeTrashFolder()) {
        const QString top = topdirOf(clean);
        original = top == QLatin1String("/") ? clean.mid(1) : clean.mid(top.size() + 1);
    }
    // The path is percent-encoded but keeps "/"; the ISO local time is cut to 19 characters,
    // yyyy-MM-ddTHH:mm:ss, which drops any offset.
    const QByteArray record = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(original, "/") + "\nDeletionDate="
                              + QDateTime::currentDateTime().toString(Qt::ISODate).left(19).toLatin1() + '\n';
    const QString name = QFileInfo(clean).fileName();
    // The info file is made first and exclusively: it reserves the name.
    for (int n = 1; n < 10000; ++n) {
        const QString entry = n == 1 ? name : name + u'.' + QString::number(n);
        const QString info = trash + QStringLiteral("/info/") + entry + QStringLiteral(".trashinfo");
        const int fd = ::open(enc(info).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            if (error)
                *error = systemError(errno);
            return false;
        }
        const bool written = ::write(fd, record.constData(), size_t(record.size())) == record.size();
        const bool closed = ::close(fd) == 0;
        const QString target = trash + QStringLiteral("/files/") + entry;
        // files/ can hold an entry without a record, so the target is checked too, and
        // renameNoReplace never overwrites one.
        if (written && closed && !entryExists(target) && renameNoReplace(clean, target, &why))
            return true;
        // The error is taken before unlink can change errno.
        const int err = written && closed ? 0 : errno;
        ::unlink(enc(info).constData());
        // The name was taken in files/ only; the record is gone, so the next number is tried.
        if (entryExists(target))
            continue;
        if (error)
            *error = err ? systemError(err) : why;
        return false;
    }
    if (error)
        *error = systemError(EEXIST);
    return false;
}

QStringList TPapirkurv::topdirTrashes(const QStringList &mountPoints)
{
    QStringList out;
    for (const QString &m : mountPoints) {
        // With false nothing is created, so only existing trashes are listed; one reached from two
        // mount points is listed once.
        const QString t = topdirTrash(QDir::cleanPath(m), false);
        if (!t.isEmpty() && !out.contains(t))
            out << t;
    }
    return out;
}

TPapirkurv::Indhold TPapirkurv::count() const
{
    Indhold result;
    const QDir files(m_folder + QStringLiteral("/files"));
    const QFileInfoList entries =
        files.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &fi : entries) {
        // An entry is counted even when lstat fails; it then adds no bytes.
        ++result.elementer;
        struct stat st;
        if (lstat(QFile::encodeName(fi.absoluteFilePath()).constData(), &st) != 0)
            continue;
        // Folders are summed through countTree without following links; a failed count still adds
        // what could be read.
        if (S_ISDIR(st.st_mode)) {
            TreeCount c;
            countTree(fi.absoluteFilePath(), c);
            result.bytes += c.bytes;
        } else {
            result.bytes += st.st_size;
        }
    }
    return result;
}

bool TPapirkurv::empty(QString *error, const std::function<void()> &progress)
{
    // The first failure stops emptying, and what is already deleted stays deleted. progress runs
    // for each element removed inside a tree and once more per top-level entry.
    for (const char *sub : {"files", "info"}) {
        const QDir dir(m_folder + u'/' + QLatin1String(sub));
        if (!dir.exists())
            continue;
        const QStringList names =
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &name : names) {
            QString failed, why;
            const bool ok = removeTree(dir.filePath(name), &failed, &why, [&](qint64) {
                if (progress)
                    progress();
            });
            if (!ok) {
                if (error)
                    *error = failed + QStringLiteral(": ") + why;
                return false;
            }
            if (progress)
                progress();
        }
    }
    // The size cache goes last; on failure error holds only its path.
    const QString sizes = m_folder + QStringLiteral("/directorysizes");
    if (entryExists(sizes) && !QFile::remove(sizes)) {
        if (error)
            *error = sizes;
        return false;
    }
    return true;
}

} // namespace taglund::platform
