/*
 * Walks, deletes and compares entries of the POSIX file system without leaving one mount.
 * countTree and countTreeWhile both go through countIn, which skips mount roots. removeTree drives
 * a Remover through folder descriptors. A Remover keeps the first real failure and the first mount
 * point it met, which become the returned path and text (systemError or mountPointText).
 * mountRootAt decides what counts as a mount root for counting, deleting and isMountPoint alike.
 * The rest reads mount points from mountinfo, compares paths after resolving links, renames
 * without replacing, and gives Danish texts for errno values.
 */
#include "platform/filetree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

#ifndef RENAME_NOREPLACE
// The flag value renameat2 takes, for headers that lack the constant.
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace taglund::platform {

namespace {

bool isDot(const char *n)
{
    // Only "." and ".." are skipped; names such as "..." or ".x" are real entries.
    return n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0));
}

// A folder entry of the open folder `dirFd` is a mount root: the kernel
// says so where it can (bind mounts of the same disk included); elsewhere
// a device other than its parent's gives it away.
bool mountRootAt(int dirFd, const char *name, const struct stat &st, dev_t parentDev)
{
    // Only the type is asked for. AT_NO_AUTOMOUNT keeps the lookup from mounting an automounted
    // folder. The mask says whether this file system reports the mount-root attribute at all; when
    // statx fails or leaves it out, the device comparison decides, and that cannot see a bind
    // mount of the same disk.
    struct statx sx;
    if (::statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &sx) == 0
        && (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT))
        return (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    return st.st_dev != parentDev;
}

using GoOn = std::function<bool(const TreeCount &)>;

// The whole folder is read and closed before any subfolder is entered, so only one folder stream
// is open at a time. Symbolic links count as files, with the size of the link itself. A mount root
// is neither counted nor entered. Entries that cannot be examined make the result false, but
// counting goes on. Example: a.txt of 100 bytes and sub/b of 50 bytes give files 2, folders 1 and
// bytes 150, and goOn sees folders 1, files 1, bytes 100.
bool countIn(const std::string &dir, TreeCount &count, const GoOn &goOn, bool &stopped)
{
    DIR *d = opendir(dir.c_str());
    if (!d)
        return false;
    struct stat self;
    if (fstat(dirfd(d), &self) != 0) {
        closedir(d);
        return false;
    }
    bool ok = true;
    std::vector<std::string> folders;
    while (dirent *e = readdir(d)) {
        if (isDot(e->d_name))
            continue;
        // Relative to the open folder: no walk down the whole path per entry.
        struct stat st;
        if (fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = false;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            if (!mountRootAt(dirfd(d), e->d_name, st, self.st_dev))
                folders.emplace_back(e->d_name);
        } else {
            ++count.files;
            count.bytes += st.st_size;
        }
    }
    closedir(d);
    for (const std::string &name : folders) {
        ++count.folders;
        // A folder is counted before goOn sees the totals; a false answer sets `stopped`, and
        // every level then returns at once.
        if (goOn && !goOn(count)) {
            stopped = true;
            return false;
        }
        // The recursive call comes first so that an earlier failure never skips the rest of the
        // tree.
        ok = countIn(dir + '/' + name, count, goOn, stopped) && ok;
        if (stopped)
            return false;
    }
    return ok;
}

// Holds the caller's progress callback by reference, so it must outlive the delete. `failed` and
// `err` hold only the first real failure.
struct Remover {
    const RemoveProgress &progress;
    std::string failed;
    int err = 0;
    std::string mount;   // the first mount point left in place

    // True when `path` is gone. A mount point is kept, and so is every
    // folder above it; a real failure ends the whole delete.
    bool remove(int parentFd, const std::string &path, const char *name, dev_t parentDev)
    {
        struct stat st;
        if (fstatat(parentFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return fail(path);
        if (!S_ISDIR(st.st_mode)) {
            if (unlinkat(parentFd, name, 0) != 0)
                return fail(path);
            if (progress)
                progress(st.st_size);
            return true;
        }
        if (mountRootAt(parentFd, name, st, parentDev)) {
            if (mount.empty())
                mount = path;
            return false;
        }
        // O_NOFOLLOW keeps a link put in the folder's place after fstatat from being followed.
        const int fd = openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        DIR *d = fd < 0 ? nullptr : fdopendir(fd);
        if (!d) {
            if (fd >= 0)
                close(fd);
            return fail(path);
        }
        // Names are gathered before any is deleted, so the folder is not read while entries vanish
        // from it.
        std::vector<std::string> names;
        while (dirent *e = readdir(d))
            if (!isDot(e->d_name))
                names.emplace_back(e->d_name);
        bool all = true;
        for (const std::string &n : names) {
            if (!remove(dirfd(d), path + '/' + n, n.c_str(), st.st_dev))
                all = false;
            // A kept mount point lets the siblings still go; a real failure stops at once.
            if (!failed.empty())
                break;
        }
        closedir(d);
        // A folder that still holds a mount point or a failed entry is kept, without a failure of
        // its own.
        if (!all)
            return false;
        if (unlinkat(parentFd, name, AT_REMOVEDIR) != 0)
            return fail(path);
        return true;
    }

    bool fail(const std::string &path)
    {
        if (failed.empty()) {
            failed = path;
            err = errno;
        }
        return false;
    }
};

// Example: for /home/u/link/new/f where only /home/u/link exists, the tail "/new/f" is set aside.
// The link is resolved, say to /data/x, giving /data/x/new/f.
QString resolved(const QString &path)
{
    QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString tail;
    // Resolve the deepest part that exists and keep the rest as written.
    while (!p.isEmpty() && p != QLatin1String("/") && !QFileInfo::exists(p)) {
        const int slash = p.lastIndexOf(u'/');
        tail = p.mid(slash) + tail;
        p = slash <= 0 ? QStringLiteral("/") : p.left(slash);
    }
    const QString canon = QFileInfo(p).canonicalFilePath();
    QString result = (canon.isEmpty() ? p : canon) + tail;
    // The root resolved to "/" plus a tail such as "/new" gives "//new".
    if (result.startsWith(QLatin1String("//")))
        result.remove(0, 1);
    return result;
}

} // namespace

bool countTree(const QString &folder, TreeCount &count, const TreeProgress &progress)
{
    bool stopped = false;
    if (!progress)
        return countIn(QFile::encodeName(folder).toStdString(), count, {}, stopped);
    // The wrapper always answers true, so a plain progress callback never stops the count.
    return countIn(QFile::encodeName(folder).toStdString(), count,
                   [&](const TreeCount &c) {
                       progress(c);
                       return true;
                   },
                   stopped);
}

bool countTreeWhile(const QString &folder, TreeCount &count, const std::function<bool(const TreeCount &)> &goOn)
{
    bool stopped = false;
    return countIn(QFile::encodeName(folder).toStdString(), count, goOn, stopped);
}

QString mountPointText()
{
    return QStringLiteral("Her er et andet drev monteret; det er ikke rørt.");
}

bool removeTree(const QString &path, QString *failed, QString *error, const RemoveProgress &progress)
{
    const std::string p = QFile::encodeName(QDir::cleanPath(path)).toStdString();
    const size_t slash = p.rfind('/');
    // "foo" has the current folder as parent and "/foo" has "/". For "/" the name is empty, and
    // that is taken as a failure.
    const std::string parent = slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : p.substr(0, slash);
    const std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    Remover r{progress, {}, 0, {}};
    const int parentFd = open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat pst;
    if (parentFd < 0 || fstat(parentFd, &pst) != 0 || name.empty()) {
        r.fail(p);
    } else if (r.remove(parentFd, p, name.c_str(), pst.st_dev)) {
        close(parentFd);
        return true;
    }
    if (parentFd >= 0)
        close(parentFd);
    // A false result with no failure recorded can only come from a kept mount point, so the caller
    // gets that path and mountPointText.
    const bool atMount = r.failed.empty();
    if (failed)
        *failed = QFile::decodeName(QByteArray::fromStdString(atMount ? r.mount : r.failed));
    if (error)
        *error = atMount ? mountPointText() : systemError(r.err);
    return false;
}

bool isMountPoint(const QString &path)
{
    const QString p = QDir::cleanPath(path);
    // Any other path must be a real folder, not a link to one, to count as a mount point.
    if (p == QLatin1String("/"))
        return true;
    const QByteArray parent = QFile::encodeName(QFileInfo(p).path());
    const QByteArray name = QFile::encodeName(QFileInfo(p).fileName());
    const int fd = open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat pst, st;
    const bool result = fstat(fd, &pst) == 0 && fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
                        && S_ISDIR(st.st_mode) && mountRootAt(fd, name.constData(), st, pst.st_dev);
    close(fd);
    return result;
}

QStringList mountPoints()
{
    QFile f(QStringLiteral("/proc/self/mountinfo"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return mountPointsFrom(f.readAll());
}

QStringList mountPointsFrom(const QByteArray &mountinfo)
{
    QStringList out;
    // Field 5 is the mount point, with blanks and the like written as
    // three-digit octal escapes.
    for (const QByteArray &line : mountinfo.split('\n')) {
        // The fields after the lone "-" start with the file system type; a line with fewer than
        // five fields is skipped.
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5)
            continue;
        // The kernel's own file systems hold no user files, and looking
        // into an automounter's folder would mount a network share.
        const qsizetype dash = fields.indexOf("-");
        static const QByteArrayList system{"autofs", "proc", "sysfs", "cgroup", "cgroup2", "devpts", "mqueue",
                                           "debugfs", "tracefs", "securityfs", "pstore", "bpf", "configfs",
                                           "fusectl", "hugetlbfs", "binfmt_misc", "nsfs"};
        if (dash > 0 && dash + 1 < fields.size() && system.contains(fields[dash + 1]))
            continue;
        const QByteArray &raw = fields[4];
        QByteArray point;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            // An escape such as "\040" becomes a blank; a backslash not followed by three octal
            // digits is kept as written.
            if (raw[i] == '\\' && i + 3 < raw.size()) {
                bool ok = false;
                const int c = raw.mid(i + 1, 3).toInt(&ok, 8);
                if (ok) {
                    point += char(c);
                    i += 3;
                    continue;
                }
            }
            point += raw[i];
        }
        const QString m = QFile::decodeName(point);
        // A folder mounted more than once is listed once, at its first place.
        if (!out.contains(m))
            out << m;
    }
    return out;
}

bool isSameOrInside(const QString &path, const QString &folder)
{
    const QString p = resolved(path);
    const QString f = resolved(folder);
    if (p == f)
        return true;
    // The added slash keeps "/a/bc" from counting as inside "/a/b"; every path is inside "/".
    return p.startsWith(f == QLatin1String("/") ? f : f + u'/');
}

bool entryExists(const QString &path)
{
    struct stat st;
    return !path.isEmpty() && lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// lstat compares links themselves, not what they point to.
bool sameEntry(const QString &a, const QString &b)
{
    struct stat sa, sb;
    if (lstat(QFile::encodeName(a).constData(), &sa) != 0 || lstat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool sameFolder(const QString &a, const QString &b)
{
    struct stat sa, sb;
    if (a.isEmpty() || b.isEmpty() || ::stat(QFile::encodeName(a).constData(), &sa) != 0
        || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    // stat follows links. Only `a` is tested for being a folder, since the same device and inode
    // make `b` the same folder.
    return S_ISDIR(sa.st_mode) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool renameNoReplace(const QString &from, const QString &to, QString *error)
{
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(to);
    // The call goes through syscall, so it does not depend on a C library wrapper for renameat2.
    if (syscall(SYS_renameat2, AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return true;
    int err = errno;
    // File systems without the flag: check first, then rename (a race with
    // another program remains, but no element of ours is replaced).
    if (err == EINVAL || err == ENOSYS) {
        if (entryExists(to)) {
            err = EEXIST;
        } else if (::rename(f.constData(), t.constData()) == 0) {
            return true;
        } else {
            err = errno;
        }
    }
    if (error)
        *error = systemError(err);
    return false;
}

QString systemError(int err)
{
    switch (err) {
    case ENOSPC: return QStringLiteral("Der er ikke mere plads på drevet.");
    case EDQUOT: return QStringLiteral("Der er ikke mere plads til brugeren på drevet.");
    case EACCES:
    case EPERM: return QStringLiteral("Adgang nægtet.");
    case EROFS: return QStringLiteral("Drevet er skrivebeskyttet.");
    case ENOENT: return QStringLiteral("Elementet findes ikke.");
    case EEXIST: return QStringLiteral("Der findes allerede et element med det navn.");
    case EIO: return QStringLiteral("Læse- eller skrivefejl på drevet.");
    case EISDIR: return QStringLiteral("Der findes en mappe med det navn.");
    case ENAMETOOLONG: return QStringLiteral("Navnet er for langt.");
    case EXDEV: return QStringLiteral("Elementet ligger på et andet drev end målet.");
    case EBUSY: return QStringLiteral("Elementet er i brug; måske er et drev monteret der.");
    case EFBIG: return QStringLiteral("Filen er for stor til drevet.");
    // Numbers without a text of their own get the C library's message, decoded from the locale's
    // encoding.
    default: return QString::fromLocal8Bit(strerror(err));
    }
}

} // namespace taglund::platform
