/*
 * Reads and writes FTP connection settings as line-based text files. connectionLines and
 * readConnection are the one writer and reader for a connection's values, and both
 * "ftpegenskaber.txt" and each named file in "ftpmappe" use them; the box's own file puts its top
 * and left edge in front. Reading tolerates files that stop early: the first six values come
 * first, and each later one is read only while the ones before it were there and valid. Every
 * write goes through writePrivateLines, so a file that may hold a password is owner-only from the
 * moment it exists.
 */
#include "ftp/ftpforbindelse.h"

#include "core/text/paths.h"
#include "core/text/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace taglund {

namespace {

// Owner read and write only, used for every settings file this code writes.
constexpr QFileDevice::Permissions privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions privateFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The order here must match readConnection line for line. passwordPaaDisk gives an empty text
// unless gemPassword is set, and the protocol goes out as its enum number 0 to 2.
QStringList connectionLines(const TFtpForbindelse &c)
{
    return SettingsWriter()
        .text(c.host)
        .text(c.port)
        .text(c.brugernavn)
        .text(c.passwordPaaDisk())
        .text(c.mappe)
        .flag(c.gemPassword)
        .flag(c.passiv)
        .number(int(c.protokol))
        .text(c.noeglefil)
        .flag(c.uploadVedGem)
        .lines();
}

// Reads the six connection values in order, stopping at the first one missing.
void readConnection(SettingsReader &r, TFtpForbindelse &c)
{
    // r.text writes straight into c, so values read before a missing one keep their new contents;
    // only gemPassword waits until all six have been read.
    bool flag = false;
    if (!(r.text(c.host) && r.text(c.port) && r.text(c.brugernavn) && r.text(c.password) && r.text(c.mappe)
          && r.flag(flag)))
        return;
    c.gemPassword = flag;
    // Six lines alone: the file is older than the choice of mode and
    // protocol, and its uploads went over plain FTP in active mode.
    c.passiv = false;
    // Reset here because c may still hold values from an earlier read, for example when load fills
    // a connection the caller already used.
    c.protokol = TFtpProtokol::Ftp;
    c.noeglefil.clear();
    c.uploadVedGem = false;
    int protokol = 0;
    QString noeglefil;
    if (!r.flag(flag))
        return;
    c.passiv = flag;
    // A protocol number outside 0 to 2, such as 3, stops reading: the connection stays plain FTP
    // with no key file and upload on save switched off.
    if (!r.number(protokol) || protokol < 0 || protokol > int(TFtpProtokol::Sftp))
        return;
    c.protokol = TFtpProtokol(protokol);
    if (!r.text(noeglefil))
        return;
    c.noeglefil = noeglefil;
    if (r.flag(flag))
        c.uploadVedGem = flag;
}

} // namespace

// Host and port are trimmed before the test, but user name, password and folder are not, so a user
// name of one space counts as present. A port of "0" fails here through portNummer.
bool TFtpForbindelse::komplet() const
{
    return !host.trimmed().isEmpty() && !port.trimmed().isEmpty() && !brugernavn.isEmpty() && !password.isEmpty()
           && !mappe.isEmpty() && portNummer() > 0;
}

int TFtpForbindelse::portNummer() const
{
    bool ok = false;
    const int n = port.trimmed().toInt(&ok);
    // Examples: " 2121 " gives 2121, "21x" and "70000" give 0.
    return ok && n >= 1 && n <= 65535 ? n : 0;
}

QString TFtpForbindelse::serverNavn() const
{
    static const char *const schemes[] = {"ftp", "ftps", "sftp"};
    return QStringLiteral("%1://%2:%3").arg(QLatin1String(schemes[int(protokol)]), host.trimmed().toLower()).arg(portNummer());
}

QString TFtpEgenskaber::fileName(const QString &optdir)
{
    return joinPath(optdir, QStringLiteral("ftpegenskaber.txt"));
}

TFtpEgenskaber TFtpEgenskaber::read(const QString &optdir)
{
    TFtpEgenskaber e;
    const QString path = fileName(optdir);
    if (!QFileInfo::exists(path))
        return e;
    SettingsReader r = SettingsReader::fromFile(path);
    int top = 0, left = 0;
    // The place counts only when both numbers are read; a file with just one keeps top and left at
    // 0 and the box is centred.
    if (r.number(top) && r.number(left)) {
        e.top = top;
        e.left = left;
        e.harPlacering = true;
    }
    // Once reading has failed, the connection is not read at all and keeps its defaults.
    if (r.ok())
        readConnection(r, e.forbindelse);
    return e;
}

bool TFtpEgenskaber::write(const QString &optdir, QString *error) const
{
    // top and left are always written, even when harPlacering is false, so the next read will
    // report a place.
    QStringList lines = SettingsWriter().number(top).number(left).lines();
    lines += connectionLines(forbindelse);
    return writePrivateLines(fileName(optdir), lines, error);
}

namespace FtpMappe {

QString folder(const QString &optdir)
{
    return joinPath(optdir, QStringLiteral("ftpmappe"));
}

bool ensure(const QString &optdir)
{
    const QString dir = folder(optdir);
    // An existing folder is accepted as it is; only a folder made here gets owner-only
    // permissions, and a failure to set them is not reported.
    if (QFileInfo(dir).isDir())
        return true;
    if (!QDir().mkpath(dir))
        return false;
    QFile::setPermissions(dir, privateFolder);
    return true;
}

bool gyldigtNavn(const QString &name)
{
    // Examples: "a/b", ".skjult" and "   " are refused. The final test runs on the name as it will
    // be on disk, with ".txt" added.
    if (name.isEmpty() || name.startsWith(u'.') || name.trimmed().isEmpty())
        return false;
    for (QChar ch : name) {
        if (ch == u'/' || ch == u'\\' || ch.category() == QChar::Other_Control || ch == QChar::LineSeparator
            || ch == QChar::ParagraphSeparator)
            return false;
    }
    return isSafeFileName(name + QStringLiteral(".txt"));
}

QString fileFor(const QString &optdir, const QString &name)
{
    return joinPath(folder(optdir), name + QStringLiteral(".txt"));
}

QStringList navne(const QString &optdir)
{
    QStringList out;
    const QDir dir(folder(optdir));
    // QDir::Hidden lists dot-files too. The extension test ignores case, so "Hjem.TXT" gives
    // "Hjem", and n.size() > 4 drops a file named just ".txt".
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QFileInfo &f : files) {
        const QString n = f.fileName();
        if (n.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) && n.size() > 4)
            out << n.left(n.size() - 4);
    }
    return out;
}

bool exists(const QString &optdir, const QString &name)
{
    return gyldigtNavn(name) && QFileInfo(fileFor(optdir, name)).isFile();
}

bool load(const QString &optdir, const QString &name, TFtpForbindelse &out, QString *error)
{
    // exists also checks the name, so an invalid name reports the file as not found.
    if (!exists(optdir, name)) {
        if (error)
            *error = QStringLiteral("Filen blev ikke fundet.");
        return false;
    }
    QStringList lines;
    QString why;
    if (!TextFile::readLines(fileFor(optdir, name), lines, &why)) {
        if (error)
            *error = QStringLiteral("Filen kunne ikke læses.\r") + why;
        return false;
    }
    // out is filled in place: values missing from the file keep what out held before the call.
    SettingsReader r(lines);
    readConnection(r, out);
    return true;
}

bool save(const QString &optdir, const QString &name, const TFtpForbindelse &c, QString *error)
{
    if (!gyldigtNavn(name)) {
        if (error)
            *error = QStringLiteral("Navnet kan ikke bruges som forbindelsesnavn.");
        return false;
    }
    if (!ensure(optdir)) {
        if (error)
            *error = QStringLiteral("Mappen ") + folder(optdir) + QStringLiteral(" kunne ikke oprettes.");
        return false;
    }
    return writePrivateLines(fileFor(optdir, name), connectionLines(c), error);
}

} // namespace FtpMappe

bool writePrivateLines(const QString &path, const QStringList &lines, QString *error)
{
    // made records whether this call created the file, so a failed write removes only a file it
    // made itself, never one that was there before.
    bool made = false;
    if (!QFileInfo::exists(path)) {
        // An empty file of our own first: the atomic write then keeps its
        // permissions, so the password is never readable by others.
        QFile f(path);
        // NewOnly fails if the file appears in the meantime; made then stays false and that file
        // is left alone.
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            f.setPermissions(privateFile);
            f.close();
            made = true;
        }
    }
    if (!TextFile::writeLines(path, lines, error)) {
        if (made)
            QFile::remove(path);
        return false;
    }
    // Also reset for a file that already existed, so an older file with wider permissions ends up
    // owner-only.
    QFile::setPermissions(path, privateFile);
    return true;
}

} // namespace taglund
