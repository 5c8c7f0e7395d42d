/*
 * Implements TGrundMetoder's static helpers and its queries on the Struktur2 list. Drive queries
 * go through platform::driveOf. Size texts pick a binary unit from the count of decimal digits.
 * The unique-name makers try a rising counter until the file system has no such name. The
 * extension tests compare a lowercased extension against fixed sets. The selection methods read or
 * rewrite the selected record and fall back to Grundmappe, or do nothing, when Struktur2 is null
 * or nothing is selected.
 */
#include "filebox/grundmetoder.h"

#include "platform/drives.h"
#include "platform/filetree.h"

#include <QFileInfo>
#include <QLocale>

namespace taglund {

TGrundMetoder::TGrundMetoder(QObject *parent) : TVarProp(parent) {}

int TGrundMetoder::getDrevType(const QString &root)
{
    const platform::TDrev d = platform::driveOf(root);
    // Only an exact match with the drive's root counts, so a path inside a drive gives None rather
    // than the drive's kind.
    if (d.root.isEmpty() || d.root != root)
        return platform::DriveKind::None;
    return d.kind;
}

QString TGrundMetoder::getDrevNavn(const QString &path)
{
    return platform::driveOf(path).label;
}

QString TGrundMetoder::getSizeTekst(qint64 bytes)
{
    const QLocale loc;
    // The unit switches at powers of ten but divides by powers of two. So 999999 bytes (6 digits)
    // gives 976.56 KB, while 1000000 (7 digits) gives 0.95 MB.
    const int n = int(QString::number(bytes).size());
    QString value;
    if (n >= 13)
        value = loc.toString(double(bytes) / double(1LL << 40), 'f', 2) + QStringLiteral(" TB");
    else if (n >= 10)
        value = loc.toString(double(bytes) / double(1LL << 30), 'f', 2) + QStringLiteral(" GB");
    else if (n >= 7)
        value = loc.toString(double(bytes) / double(1 << 20), 'f', 2) + QStringLiteral(" MB");
    else if (n >= 4)
        value = loc.toString(double(bytes) / 1024.0, 'f', 2) + QStringLiteral(" KB");
    else
        value = loc.toString(bytes) + QStringLiteral(" bytes");
    return value + QStringLiteral(" (") + loc.toString(bytes) + QStringLiteral(" bytes)");
}

QString TGrundMetoder::getKortSizeTekst(qint64 bytes)
{
    const QLocale loc;
    const int n = int(QString::number(bytes).size());
    // There is no TB step here: 13 or more digits stay in GB, so 2^40 bytes gives 1024.00 GB.
    if (n >= 10)
        return loc.toString(double(bytes) / double(1LL << 30), 'f', 2) + QStringLiteral(" GB");
    if (n >= 7)
        return loc.toString(double(bytes) / double(1 << 20), 'f', 2) + QStringLiteral(" MB");
    if (n >= 4)
        return loc.toString(double(bytes) / 1024.0, 'f', 2) + QStringLiteral(" KB");
    return QString::number(bytes) + QStringLiteral(" bytes");
}

QString TGrundMetoder::getLastDirectory(const QString &aDirectory)
{
    if (aDirectory == QLatin1String("/"))
        return aDirectory;
    // A trailing slash leaves nothing after the last slash, so "/a/b/" gives an empty string. A
    // path without any slash is returned whole.
    const int slash = aDirectory.lastIndexOf(u'/');
    return slash < 0 ? aDirectory : aDirectory.mid(slash + 1);
}

bool TGrundMetoder::IsSelectedDirectory() const
{
    const int i = Struktur2 ? Struktur2->selected() : -1;
    return i >= 0 && Struktur2->rec(i).erMappe();
}

QString TGrundMetoder::getSelectedMappe() const
{
    const int i = Struktur2 ? Struktur2->selected() : -1;
    if (i < 0)
        return Grundmappe;
    const StrukturRec r = Struktur2->rec(i);
    // A folder row gives the folder that holds it; a file row gives its own mappe field.
    return r.erMappe() ? parentOf(r.mappe) : r.mappe;
}

QString TGrundMetoder::getFocusFilDirectory(int X, int Y)
{
    const int i = Struktur2 ? Struktur2->itemAt(QPoint(X, Y)) : -1;
    if (i < 0)
        return Grundmappe;
    const StrukturRec r = Struktur2->rec(i);
    // Only a hit whose mappe is an existing folder changes the selection and Bibmappe. Any other
    // hit, or no hit, returns Grundmappe and changes nothing.
    if (!QFileInfo(r.mappe).isDir())
        return Grundmappe;
    Struktur2->selectOnly(i);
    Bibmappe = r.mappe;
    return r.mappe;
}

void TGrundMetoder::setSelectedDataMappe(const QString &aDirectory)
{
    const int i = Struktur2 ? Struktur2->selected() : -1;
    if (i < 0)
        return;
    StrukturRec r = Struktur2->rec(i);
    r.mappe = aDirectory;
    Struktur2->setRec(i, r);
}

void TGrundMetoder::setSelectedDataFilnavn(const QString &aFilename)
{
    const int i = Struktur2 ? Struktur2->selected() : -1;
    if (i < 0)
        return;
    StrukturRec r = Struktur2->rec(i);
    r.filnavn = aFilename;
    Struktur2->setRec(i, r);
    Filnavn = aFilename;
}

QString TGrundMetoder::makeUniqueMappe(const QString &path, const QString &word)
{
    if (!QFileInfo(path).isDir())
        return path;
    // Only folders block a candidate, so a file named "X (1)" counts as free. With an empty word,
    // "/a/Ny" becomes "/a/Ny (1)", then "/a/Ny (2)".
    for (int n = 1;; ++n) {
        const QString candidate = path + word + QStringLiteral(" (%1)").arg(n);
        if (!QFileInfo(candidate).isDir())
            return candidate;
    }
}

QString TGrundMetoder::makeUniqueFil(const QString &path, const QString &word)
{
    // Any element of the name is taken: a folder, a link or a file.
    if (!platform::entryExists(path))
        return path;
    const QString folder = parentOf(path);
    const QString name = getLastDirectory(path);
    const QString ext = extOf(name);
    // The counter goes before the extension: "/a/b.txt" becomes "/a/b (1).txt", and with word "x"
    // it becomes "/a/bx (1).txt".
    const QString stem = name.left(name.size() - ext.size());
    for (int n = 1;; ++n) {
        const QString candidate = join(folder, stem + word + QStringLiteral(" (%1)").arg(n) + ext);
        if (!platform::entryExists(candidate))
            return candidate;
    }
}

QString TGrundMetoder::makeUniqueElement(const QString &path)
{
    if (!platform::entryExists(path))
        return path;
    for (int n = 1;; ++n) {
        const QString candidate = path + QStringLiteral(" (%1)").arg(n);
        if (!platform::entryExists(candidate))
            return candidate;
    }
}

QString TGrundMetoder::extOf(const QString &name)
{
    const QString base = getLastDirectory(name);
    const int dot = base.lastIndexOf(u'.');
    // Only the last component is searched, so "/a.b/c" gives "". "x.tar.gz" gives ".gz", and
    // ".bashrc" gives "" because a dot at position 0 is rejected.
    return dot <= 0 ? QString() : base.mid(dot);
}

static bool inSet(const QString &extS, std::initializer_list<const char *> set)
{
    // extS is lowercased and the set entries are lowercase with their dot, so ".JPG" matches while
    // "jpg" without a dot never does.
    const QString e = extS.toLower();
    for (const char *s : set)
        if (e == QLatin1String(s))
            return true;
    return false;
}

bool TGrundMetoder::erDetEnBilledfil(const QString &extS)
{
    return inSet(extS, {".jpg", ".png", ".bmp", ".ico", ".gif"});
}

bool TGrundMetoder::erDetEnMusikfil(const QString &extS)
{
    return inSet(extS, {".mp3", ".m4a"});
}

bool TGrundMetoder::erDetEnVideofil(const QString &extS)
{
    return inSet(extS, {".mp4", ".m4v"});
}

bool TGrundMetoder::erDetEnEgnetFil(const QString &extS)
{
    return inSet(extS, {".bat", ".js", ".vbs", ".css", ".txt", ".wsf", ".rtf"});
}

bool TGrundMetoder::erDetEnTekstfil(const QString &extS)
{
    return inSet(extS, {".asp", ".bat", ".html", ".inc", ".js", ".vbs", ".css", ".txt", ".wsf", ".xml",
                        ".rtf", ".asa", ".ps1", ".xsd"});
}

} // namespace taglund
