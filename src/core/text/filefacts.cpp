/*
 * Reads and saves whole files and reports facts about them (a change stamp, whether a path is a
 * regular file, write protection). On Unix it uses POSIX calls; elsewhere it uses Qt's file
 * classes. On Unix a save first follows a symbolic link to its file and clears leftover copies
 * beside it. It then writes over the file's own bytes when the file has several hard links, or
 * writes a locked temporary beside it and renames it over the file, falling back to writing in
 * place when that temporary cannot be made or given the old owner. Reads refuse anything but a
 * regular file before opening it, and error numbers become Danish messages through errorText.
 */
#include "core/text/filefacts.h"
#include "core/text/savetemp.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace taglund::FileFacts {

namespace {
// A function-local static, so the hook exists on first use whatever the order of static
// initialisation; it stays empty until setBeforeRenameHook sets it.
std::function<void(const QString &)> &beforeRename()
{
    static std::function<void(const QString &)> hook;
    return hook;
}
} // namespace

void setBeforeRenameHook(std::function<void(const QString &temp)> hook)
{
    // Moving in an empty function clears the hook, and writeReplacing then skips the call.
    beforeRename() = std::move(hook);
}

QString errorText(int e)
{
#ifdef Q_OS_UNIX
    // Known errno values get a fixed message; any other value falls through to its number plus the
    // system's strerror text.
    switch (e) {
    case ENOSPC:
        return QStringLiteral("Der er ikke mere plads på drevet.");
#ifdef EDQUOT
    // EDQUOT is not defined on every Unix, hence the guard around it.
    case EDQUOT:
        return QStringLiteral("Der er ikke mere plads inden for brugerens diskkvote.");
#endif
    case EACCES:
    case EPERM:
        return QStringLiteral("Adgang nægtet.");
    case EROFS:
        return QStringLiteral("Drevet er skrivebeskyttet.");
    case ENOENT:
        return QStringLiteral("Filen eller mappen findes ikke.");
    case ENOTDIR:
        return QStringLiteral("En del af stien er ikke en mappe.");
    case EISDIR:
        return QStringLiteral("Det er en mappe.");
    case EIO:
        return QStringLiteral("Læse- eller skrivefejl på drevet.");
    case ENAMETOOLONG:
        return QStringLiteral("Navnet er for langt.");
    case EFBIG:
        return QStringLiteral("Filen er for stor.");
    case ETXTBSY:
        return QStringLiteral("Filen er i brug som program.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Der er for mange åbne filer.");
    case ENOMEM:
        return QStringLiteral("Der er ikke hukommelse nok.");
    default:
        break;
    }
    return QStringLiteral("Systemfejl %1: %2").arg(e).arg(QString::fromLocal8Bit(std::strerror(e)));
#else
    // Other platforms give no errno meanings here, so only the number is shown.
    return QStringLiteral("Systemfejl %1").arg(e);
#endif
}

#ifdef Q_OS_UNIX

namespace {

// An empty result means a regular file; callers treat any non-empty result as the message to
// refuse with.
QString reasonForMode(mode_t m)
{
    if (S_ISREG(m))
        return {};
    if (S_ISDIR(m))
        return QStringLiteral("Det er en mappe.");
    if (S_ISFIFO(m))
        return QStringLiteral("Det er en navngiven pipe (FIFO), ikke en almindelig fil.");
    if (S_ISCHR(m))
        return QStringLiteral("Det er en tegnenhed, ikke en almindelig fil.");
    if (S_ISBLK(m))
        return QStringLiteral("Det er en blokenhed, ikke en almindelig fil.");
    if (S_ISSOCK(m))
        return QStringLiteral("Det er en sokkel, ikke en almindelig fil.");
    return QStringLiteral("Det er ikke en almindelig fil.");
}

// Always returns false, so callers can write `return fail(error, e)` or `ok || fail(error, err)`;
// a null error just drops the message.
bool fail(QString *error, int e)
{
    if (error)
        *error = errorText(e);
    return false;
}

// Loops because write may take fewer bytes than asked. EINTR retries without counting, and any
// other error leaves errno in err.
bool writeAll(int fd, const char *p, qint64 n, int &err)
{
    while (n > 0) {
        const ssize_t w = ::write(fd, p, size_t(n));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            return false;
        }
        p += w;
        n -= w;
    }
    return true;
}

// Reads until end of file rather than trusting expected, which only sizes the reservation, so a
// file that grew or shrank since fstat is still read whole.
bool readAll(int fd, QByteArray &out, qint64 expected, int &err)
{
    out.clear();
    out.reserve(qsizetype(expected));
    char buf[65536];
    for (;;) {
        const ssize_t r = ::read(fd, buf, sizeof buf);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            return false;
        }
        // A zero read is end of file; an empty file returns true with out empty.
        if (r == 0)
            return true;
        out.append(buf, r);
    }
}

// The file a save writes: a symbolic link is followed to its file.
QByteArray resolvedTarget(const QString &path)
{
    QFileInfo fi(path);
    if (!fi.isSymLink())
        return QFile::encodeName(path);
    // canonicalFilePath follows the whole chain but is empty when the final file does not exist;
    // then the link's own target is used, so a save still goes to the name the link points at.
    const QString canonical = fi.canonicalFilePath();
    return QFile::encodeName(canonical.isEmpty() ? fi.symLinkTarget() : canonical);
}

void syncFolder(const QByteArray &folder)
{
    // An empty folder means the path had no slash, so the current folder is synced. Syncing makes
    // a rename in it durable, and a folder that cannot be opened is skipped.
    const int d = ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
}

// Writes over the file's own bytes: every hard link sees the new text.
bool writeInPlace(const QByteArray &target, const QByteArray &bytes, QString *error)
{
    // Opened without O_TRUNC, so the old bytes stay until they are overwritten; this write-only
    // descriptor cannot read them, hence the second descriptor below.
    const int fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(error, errno);
    // The old text, to put back should the new one not fit.
    QByteArray old;
    bool haveOld = false;
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        const int rfd = ::open(target.constData(), O_RDONLY | O_CLOEXEC);
        int ignored = 0;
        if (rfd >= 0) {
            // haveOld stays false if fstat or the read fails, and then a failed write is not
            // undone.
            haveOld = readAll(rfd, old, st.st_size, ignored);
            ::close(rfd);
        }
    }
#ifdef FALLOC_FL_KEEP_SIZE
    // Reserve the room first, so a full disk is found before a byte changes.
    if (bytes.size() > old.size() && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size())) != 0) {
        // Only lack of space aborts; any other fallocate error lets the write go ahead.
        const int e = errno;
        if (e == ENOSPC
#ifdef EDQUOT
            || e == EDQUOT
#endif
        ) {
            ::close(fd);
            return fail(error, e);
        }
    }
#endif
    int err = 0;
    bool ok = writeAll(fd, bytes.constData(), bytes.size(), err);
    // Truncating after the write cuts off the old tail: with 100 old bytes and 60 new, bytes 60 to
    // 99 remain until ftruncate(60).
    if (ok && ::ftruncate(fd, off_t(bytes.size())) != 0) {
        err = errno;
        ok = false;
    }
    if (ok && ::fsync(fd) != 0) {
        err = errno;
        ok = false;
    }
    // Putting the old text back is best effort; its errors are ignored, and err keeps the first
    // failure's code.
    if (!ok && haveOld) {
        int ignored = 0;
        if (::lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, old.constData(), old.size(), ignored))
            (void)!::ftruncate(fd, off_t(old.size()));
        ::fsync(fd);
    }
    // close can report a delayed write error, but it counts only when nothing failed before, so
    // the first error is the one reported.
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    return ok || fail(error, err);
}

// InPlace means the rename route could not be taken, though writing over the file itself still may
// work.
enum class Replace { Done, Failed, InPlace };

// Shared by tempPlace, tempLetters and isTempName, so leftovers are matched by the same pattern
// that saves use for their names.
constexpr char kTempMark[] = ".tgl-";
constexpr int kTempLetters = 8;

// Where a save's temporary copies of `target` lie, and the start of their names.
void tempPlace(const QByteArray &target, QByteArray *folder, QByteArray *prefix)
{
    // With no slash, slash is -1, so folder is empty and mid(0) is the whole name. For example,
    // "/a/b.txt" gives folder "/a/" and prefix ".b.txt.tgl-"; only the first 200 bytes of the name
    // are kept.
    const qsizetype slash = target.lastIndexOf('/');
    *folder = slash < 0 ? QByteArray() : target.left(slash + 1);
    *prefix = '.' + target.mid(slash + 1).left(200) + kTempMark;
}

QByteArray tempLetters()
{
    // bounded(36) picks from these 36 digits and lowercase letters, giving 36^8 names per prefix.
    static const char letters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QByteArray out(kTempLetters, '0');
    for (char &c : out)
        c = letters[QRandomGenerator::global()->bounded(36)];
    return out;
}

bool isTempName(const char *name, const QByteArray &prefix)
{
    const size_t n = std::strlen(name);
    // The length must be exactly the prefix plus kTempLetters, and the loop below admits only
    // digits and lowercase letters, so a similar name with other characters is left alone.
    if (n != size_t(prefix.size() + kTempLetters) || std::strncmp(name, prefix.constData(), size_t(prefix.size())) != 0)
        return false;
    for (const char *p = name + prefix.size(); *p; ++p)
        if (!((*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'z')))
            return false;
    return true;
}

// A temporary file beside the target, renamed over it when it is whole. It
// is locked from its making to its rename, so the clearing of leftovers
// never takes a copy a save is still writing.
Replace writeReplacing(const QByteArray &target, const struct stat *old, const QByteArray &bytes, QString *error)
{
    QByteArray folder, prefix;
    tempPlace(target, &folder, &prefix);
    QByteArray temp;
    int fd = -1;
    // Tries up to 100 random names. O_EXCL makes open fail with EEXIST on a name that is taken,
    // which retries; any other error stops the loop at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + prefix + tempLetters();
        // A new file gets the umask's permissions; a replacement starts
        // private and takes the old file's mode before it gets its name.
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, old ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int e = errno;
        // A folder we may not write in: the file itself may still be writable.
        if (old && (e == EACCES || e == EPERM))
            return Replace::InPlace;
        fail(error, e);
        return Replace::Failed;
    }
    ::flock(fd, LOCK_EX);
    // Every failure after the temporary exists removes and closes it, so a failed save leaves no
    // copy of its own behind.
    auto abandon = [&](int e) {
        ::unlink(temp.constData());
        ::close(fd);
        fail(error, e);
        return Replace::Failed;
    };
    if (old) {
        struct stat made {};
        if (::fstat(fd, &made) != 0)
            return abandon(errno);
        // fchown runs only when the owner or group differs. If it fails, renaming would change the
        // file's owner, so the temporary is dropped and the caller writes in place.
        if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid)
            && ::fchown(fd, old->st_uid, old->st_gid) != 0) {
            // Replacing would make the file ours: write it where it is.
            ::unlink(temp.constData());
            ::close(fd);
            return Replace::InPlace;
        }
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // type bits; this is done before the rename, so the name never points at a 0600 copy.
        if (::fchmod(fd, old->st_mode & 07777) != 0)
            return abandon(errno);
    }
    int err = 0;
    if (!writeAll(fd, bytes.constData(), bytes.size(), err))
        return abandon(err);
    // fsync comes before rename, so the file's name never points at a copy whose bytes are not yet
    // on disk.
    if (::fsync(fd) != 0)
        return abandon(errno);
    // The hook runs while the copy is still locked and not yet renamed.
    if (beforeRename())
        beforeRename()(QFile::decodeName(temp));
    // rename replaces the target in one step; if it fails, abandon removes the copy.
    if (::rename(temp.constData(), target.constData()) != 0)
        return abandon(errno);
    // Closed only now: the lock covered the copy until it had the file's name.
    ::close(fd);
    syncFolder(folder);
    return Replace::Done;
}

void removeLeftovers(const QByteArray &target)
{
    QByteArray folder, prefix;
    tempPlace(target, &folder, &prefix);
    DIR *dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
    if (!dir)
        return;
    // Only copies owned by the effective user are candidates for removal.
    const uid_t me = ::geteuid();
    while (const dirent *e = ::readdir(dir)) {
        if (!isTempName(e->d_name, prefix))
            continue;
        const QByteArray temp = folder + e->d_name;
        struct stat st {};
        // lstat makes a symbolic link that carries a temporary's name get skipped rather than
        // followed.
        if (::lstat(temp.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != me)
            continue;
        // O_NOFOLLOW repeats that guard at open time, and O_NONBLOCK keeps open from waiting if
        // the name now belongs to a pipe.
        const int fd = ::open(temp.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A save holds its copy locked until the rename; an empty copy made
        // this moment may not be locked yet.
        struct stat now {};
        // A save creates its copy and only then locks it, and between those steps the copy is
        // empty and unlocked; so an empty file changed less than 5 seconds ago is left alone.
        const bool fresh = ::fstat(fd, &now) == 0 && now.st_size == 0
                           && ::time(nullptr) - now.st_mtim.tv_sec < 5;
        // With LOCK_NB, a copy held by a running save fails the lock at once and is kept. A lock
        // that succeeds means no save holds the copy, so it is removed, and close drops the lock.
        if (!fresh && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(temp.constData());
        ::close(fd);
    }
    ::closedir(dir);
}

} // namespace

// If stat fails, the default Stamp is returned with exists false.
Stamp stampOf(const QString &path)
{
    Stamp s;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.size = st.st_size;
    // Nanoseconds since the epoch: 2 s and 500 ns give 2000000500.
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.inode = st.st_ino;
    s.device = st.st_dev;
    return s;
}

// The result is empty both for a regular file and for a path stat cannot reach; isRegularFile
// tells these apart with an existence check.
QString notRegularReason(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return reasonForMode(st.st_mode);
}

bool isWriteProtected(const QString &path)
{
    const QByteArray n = QFile::encodeName(path);
    struct stat st {};
    if (::stat(n.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // Root passes write access checks whatever the mode bits, so for root only a file with no
    // write bit at all counts as protected.
    if (::geteuid() == 0)
        return (st.st_mode & 0222) == 0;
    // AT_EACCESS checks with the effective ids. Only EACCES counts, so a read-only filesystem
    // (EROFS) is not reported as write-protected.
    return ::faccessat(AT_FDCWD, n.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

bool readWhole(const QString &path, QByteArray &bytes, QString *error)
{
    const QByteArray n = QFile::encodeName(path);
    struct stat st {};
    // Looked at before opening: opening a pipe waits for a writer, and a
    // device may never end.
    if (::stat(n.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (error)
            *error = reasonForMode(st.st_mode);
        return false;
    }
    // O_NONBLOCK covers a path that became a pipe between stat and open; the fstat below checks
    // the opened descriptor itself.
    const int fd = ::open(n.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(error, errno);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error)
            *error = reasonForMode(st.st_mode);
        return false;
    }
    int err = 0;
    const bool ok = readAll(fd, bytes, st.st_size, err);
    ::close(fd);
    return ok || fail(error, err);
}

void removeLeftoverTemps(const QString &path)
{
    // Links are resolved first, so leftovers are looked for beside the linked-to file, where
    // writeWhole puts its copy.
    removeLeftovers(resolvedTarget(path));
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    const QByteArray target = resolvedTarget(path);
    removeLeftovers(target);
    struct stat st {};
    const bool exists = ::stat(target.constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        if (error)
            *error = reasonForMode(st.st_mode);
        return false;
    }
    // A file with several hard links is written in place, because renaming a new file over this
    // name would split it off from the other links.
    if (exists && st.st_nlink > 1)
        return writeInPlace(target, bytes, error);
    // A file that does not exist yet passes null, so no owner or mode is copied onto it.
    switch (writeReplacing(target, exists ? &st : nullptr, bytes, error)) {
    case Replace::Done:
        return true;
    case Replace::Failed:
        return false;
    case Replace::InPlace:
        break;
    }
    return writeInPlace(target, bytes, error);
}

#else // not Q_OS_UNIX

// Saves here go through QSaveFile and make no ".tgl-" copies, so there is nothing to clear.
void removeLeftoverTemps(const QString &) {}

Stamp stampOf(const QString &path)
{
    Stamp s;
    QFileInfo fi(path);
    if (!fi.exists())
        return s;
    s.exists = true;
    s.size = fi.size();
    // Only millisecond precision is scaled up to nanoseconds, and inode and device keep their
    // defaults.
    s.modifiedNs = fi.lastModified().toMSecsSinceEpoch() * 1000000;
    return s;
}

QString notRegularReason(const QString &path)
{
    QFileInfo fi(path);
    // A missing path gives an empty reason, as it does on Unix.
    if (!fi.exists() || fi.isFile())
        return {};
    return fi.isDir() ? QStringLiteral("Det er en mappe.") : QStringLiteral("Det er ikke en almindelig fil.");
}

bool isWriteProtected(const QString &path)
{
    QFileInfo fi(path);
    return fi.isFile() && !fi.isWritable();
}

bool readWhole(const QString &path, QByteArray &bytes, QString *error)
{
    if (const QString why = notRegularReason(path); !why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

bool writeWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile f(path);
    // The checks short-circuit, so commit runs only after a full write; on failure the message is
    // taken before cancelWriting discards the temporary.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    return true;
}

#endif

bool isRegularFile(const QString &path)
{
    // The existence test is needed because notRegularReason is also empty for a missing path.
    return QFileInfo::exists(path) && notRegularReason(path).isEmpty();
}

} // namespace taglund::FileFacts
