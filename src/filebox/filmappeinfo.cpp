/*
 * Builds the texts of the property window for a file, a folder and a drive, and hands them to a
 * TEgenskabsVisning that only shows them. The static helpers (type text, icon file, drive type,
 * used percent, the property records) need no window. showFileInfo, showMappeInfo and
 * showDriveInfo fill a record and pass it to visning(), which makes the real TEgenskabForm on
 * first call unless a view was set. A folder is counted in the calling code with holdVinduerILive
 * called between steps, and m_mappeTaelling tells each count whether a newer one has taken the
 * window. Applying attributes sets the owner's write permission, may rename the file to hide or
 * show it, and then calls makeStruktur2 on Grundmappe.
 */
#include "filebox/filmappeinfo.h"

#include "filebox/egenskabform.h"
#include "platform/drives.h"
#include "platform/filetree.h"
#include "ui/questions.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cmath>

namespace taglund {

namespace {

// Exact, case-sensitive match. Callers lower-case the extension first, so the sets must hold
// lower-case entries only.
bool oneOf(const QString &e, std::initializer_list<const char *> set)
{
    for (const char *s : set)
        if (e == QLatin1String(s))
            return true;
    return false;
}

// The extension groups shared by filTypeTekst and ikonFil, so a video extension gets both the
// video text and the film icon.
const std::initializer_list<const char *> kVideo{"mp4", "m4v", "avi", "mov", "wmv", "mpg", "ts"};
const std::initializer_list<const char *> kMusik{"mp3", "m4a"};
const std::initializer_list<const char *> kBilled{"bmp", "jpg", "ico", "gif", "png", "jpeg", "tif", "tiff", "emf", "wmf"};

// An invalid time, as from a file system that does not record it, gives an empty text rather than
// a formatted placeholder.
QString tid(const QDateTime &t)
{
    return t.isValid() ? QLocale().toString(t.toLocalTime(), QLocale::ShortFormat) : QString();
}

} // namespace

// The default icon folder ends with a separator, as setIkonDir expects.
TFilMappeInfo::TFilMappeInfo(QObject *parent)
    : TPrehandlinger(parent), m_ikonDir(QCoreApplication::applicationDirPath() + QStringLiteral("/ikoner/"))
{
}

TFilMappeInfo::~TFilMappeInfo() = default;

// A view is made only when none was set. The engine owns the one it makes through m_egen, while a
// set view is never owned, and either is reused on later calls.
TEgenskabsVisning *TFilMappeInfo::visning()
{
    if (!m_visning) {
        m_egen = std::make_unique<TEgenskabForm>(this);
        m_visning = m_egen.get();
    }
    return m_visning;
}

// The leading dot is dropped and the rest lower-cased. For example ".JPG" becomes "jpg" and gives
// "Billedfil: JPG-fil (.jpg)"; an unknown "xyz" gives "XYZ-fil (.xyz)" with no type word.
QString TFilMappeInfo::filTypeTekst(const QString &extS)
{
    const QString e = (extS.startsWith(u'.') ? extS.mid(1) : extS).toLower();
    QString type;
    if (oneOf(e, kVideo)) type = QStringLiteral("Videofil: ");
    else if (oneOf(e, kMusik)) type = QStringLiteral("Musikfil: ");
    else if (oneOf(e, kBilled)) type = QStringLiteral("Billedfil: ");
    else if (e == QLatin1String("txt")) type = QStringLiteral("Tekstfil: ");
    else if (oneOf(e, {"html", "htm", "asp"})) type = QStringLiteral("Webfil: ");
    else if (oneOf(e, {"js", "vbs"})) type = QStringLiteral("Scriptfil: ");
    else if (e == QLatin1String("css")) type = QStringLiteral("Stylesheet: ");
    else if (e == QLatin1String("wsf")) type = QStringLiteral("Window script fil: ");
    else if (e == QLatin1String("inc")) type = QStringLiteral("Includefil: ");
    else if (e == QLatin1String("bat")) type = QStringLiteral("Batchfil: ");
    else if (e == QLatin1String("pas")) type = QStringLiteral("Delphi/Pascalfil: ");
    else if (e == QLatin1String("lnk")) type = QStringLiteral("Genvej: ");
    return type + e.toUpper() + QStringLiteral("-fil (.") + e + u')';
}

// An icon named after the extension wins, e.g. "pdf_ikon.ico" when it exists; otherwise the group
// icon, otherwise "ukendt". The group and fallback paths are returned without checking that they
// exist.
QString TFilMappeInfo::ikonFil(const QString &ikonDir, const QString &extS)
{
    const QString e = (extS.startsWith(u'.') ? extS.mid(1) : extS).toLower();
    auto path = [&](const QString &stem) { return join(ikonDir, stem + QStringLiteral("_ikon.ico")); };
    // Programs have no icon of their own here: they take the unknown one.
    if (!e.isEmpty() && e != QLatin1String("exe") && QFileInfo::exists(path(e)))
        return path(e);
    if (oneOf(e, kVideo)) return path(QStringLiteral("film"));
    if (oneOf(e, kMusik)) return path(QStringLiteral("musik"));
    if (oneOf(e, kBilled)) return path(QStringLiteral("billeder"));
    return path(QStringLiteral("ukendt"));
}

// Any kind not listed, including an unknown drive, gives an empty text.
QString TFilMappeInfo::drevTypeTekst(int kind)
{
    switch (kind) {
    case platform::DriveKind::Removable: return QStringLiteral("Flytbar disk");
    case platform::DriveKind::Fixed: return QStringLiteral("Lokal disk");
    case platform::DriveKind::CdRom: return QStringLiteral("CD ROM disk");
    case platform::DriveKind::RamDisk: return QStringLiteral("RAM disk");
    case platform::DriveKind::Remote: return QStringLiteral("Fjern disk");
    default: return {};
    }
}

// Both counts use the current locale's number format.
QString TFilMappeInfo::indeholderTekst(qint64 filer, qint64 mapper)
{
    const QLocale loc;
    return loc.toString(filer) + QStringLiteral(" filer, ") + loc.toString(mapper) + QStringLiteral(" mapper");
}

// Fails, leaving `e` untouched, for anything that is not a regular file or cannot be opened for
// reading. The open serves as the readability check, and the size is read while it is open.
bool TFilMappeInfo::filEgenskaber(const QString &path, const QString &ikonDir, TFilEgenskaber &e)
{
    QFile f(path);
    const QFileInfo fi(path);
    if (!fi.isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = f.size();
    f.close();
    const QString ext = extOf(fi.fileName());
    e.sti = fi.absoluteFilePath();
    e.navn = fi.fileName();
    // The location ends with exactly one slash; a root such as "/" already has it.
    e.placering = fi.absolutePath() + (fi.absolutePath().endsWith(u'/') ? QString() : QStringLiteral("/"));
    e.storrelse = getSizeTekst(size);
    // Not every file system records when a file was made; the last change
    // of its entry is the nearest it has.
    e.oprettet = tid(fi.birthTime().isValid() ? fi.birthTime() : fi.metadataChangeTime());
    e.aendret = tid(fi.lastModified());
    e.aabnet = tid(fi.lastRead());
    e.filtype = filTypeTekst(ext);
    e.ikonFil = ikonFil(ikonDir, ext);
    // Read-only looks only at the owner's write bit; other users' bits are ignored.
    e.skrivebeskyttet = !(fi.permissions() & QFile::WriteOwner);
    // Hidden means a leading dot, the same rule skjultNavn uses when renaming.
    e.skjult = fi.fileName().startsWith(u'.');
    return true;
}

// Free space is clamped to 0..capacity and the result rounded to the nearest whole percent.
// Capacity 200 and free 50 gives used 150, so 75; capacity 3 and free 1 gives 66.7, so 67; free
// above capacity gives 0; zero or negative capacity gives 100.
int TFilMappeInfo::brugtProcent(qint64 capacity, qint64 free)
{
    if (capacity < 1)
        return 100;
    const qint64 used = capacity - qBound<qint64>(0, free, capacity);
    return int(std::lround(double(used) * 100.0 / double(capacity)));
}

bool TFilMappeInfo::drevEgenskaber(const QString &path, TDrevEgenskaber &e)
{
    const platform::TDrev d = platform::driveOf(path);
    // An empty root means driveOf found no drive for the path.
    if (d.root.isEmpty())
        return false;
    // A negative capacity counts as zero and free is clamped to it, so used is never negative;
    // with zero capacity every size is zero and the percent is 100.
    const qint64 capacity = qMax<qint64>(0, d.capacity);
    const qint64 free = qBound<qint64>(0, d.free, capacity);
    const qint64 used = capacity - free;
    e.navn = d.label + QStringLiteral(" (") + d.root + u')';
    e.type = drevTypeTekst(d.kind);
    e.filsystem = d.fileSystem.isEmpty() ? QStringLiteral("Ukendt") : d.fileSystem;
    e.ledig = getSizeTekst(free);
    e.anvendt = getSizeTekst(used);
    e.kapasitet = getSizeTekst(capacity);
    e.procent = brugtProcent(capacity, free);
    return true;
}

void TFilMappeInfo::showFileInfo(const QString &aFilename)
{
    TFilEgenskaber e;
    // On failure the window is closed first, so it does not keep showing the previous item under
    // the error.
    if (!filEgenskaber(aFilename, m_ikonDir, e)) {
        visning()->lukEgenskaber();
        ui::showError(nullptr, QStringLiteral("Der opstod en fejl.\rFilen er muligvist i brug."));
        return;
    }
    visning()->visFil(e);
}

void TFilMappeInfo::showMappeInfo()
{
    // With no Struktur2 or no selected row, the user is told and nothing opens.
    const int i = Struktur2 ? Struktur2->selected() : -1;
    if (i < 0) {
        ui::showInfo(nullptr, QStringLiteral("Der er ikke valgt en mappe."));
        return;
    }
    const StrukturRec r = Struktur2->rec(i);
    const QFileInfo fi(r.mappe);
    if (!fi.isDir()) {
        ui::showError(nullptr, QStringLiteral("Mappen blev ikke fundet."));
        return;
    }
    TMappeEgenskaber e;
    e.navn = Struktur2->text(i);
    e.placering = parentOf(r.mappe);
    // The window opens at once with a zero size and zero counts; the walk below fills in the real
    // numbers.
    e.storrelse = getSizeTekst(0);
    e.indeholder = indeholderTekst(0, 0);
    e.oprettet = tid(fi.birthTime().isValid() ? fi.birthTime() : fi.metadataChangeTime());
    TEgenskabsVisning *v = visning();
    // The window stays alive while a large folder is counted, so the user
    // may ask for another folder meanwhile: that count starts over with the
    // new folder, and this one stops without writing another total.
    const quint64 taelling = ++m_mappeTaelling;
    v->visMappe(e);
    platform::TreeCount c;
    // Returning false stops the walk. The check runs before and after holdVinduerILive, since a
    // new request can start inside it: a second showMappeInfo raises m_mappeTaelling from 1 to 2,
    // and the first count then sees 1 ≠ 2 and stops.
    platform::countTreeWhile(r.mappe, c, [&](const platform::TreeCount &sofar) {
        if (taelling != m_mappeTaelling)
            return false;
        v->opdaterMappe(getSizeTekst(sofar.bytes), indeholderTekst(sofar.files, sofar.folders));
        holdVinduerILive();
        return taelling == m_mappeTaelling;
    });
    // Only the count that still owns the window writes the final totals.
    if (taelling == m_mappeTaelling)
        v->opdaterMappe(getSizeTekst(c.bytes), indeholderTekst(c.files, c.folders));
}

void TFilMappeInfo::showDriveInfo(const QString &aDriveTekst)
{
    TDrevEgenskaber e;
    if (!drevEgenskaber(aDriveTekst, e)) {
        visning()->lukEgenskaber();
        ui::showError(nullptr, QStringLiteral("Der opstod en fejl."));
        return;
    }
    visning()->visDrev(e);
}

// Hiding adds a single dot unless one is there. Showing strips every leading dot, so "..a" becomes
// "a" and "..." becomes "", which the caller refuses.
QString TFilMappeInfo::skjultNavn(const QString &name, bool skjult)
{
    if (skjult)
        return name.startsWith(u'.') ? name : u'.' + name;
    QString shown = name;
    while (shown.startsWith(u'.'))
        shown.remove(0, 1);
    return shown;
}

bool TFilMappeInfo::anvendFilAttributter(const QString &aFilename, bool skrivebeskyttet)
{
    // Keeps the file hidden or shown as it is, judged by whether getLastDirectory of the path
    // begins with a dot.
    return anvendFilAttributter(aFilename, skrivebeskyttet, getLastDirectory(aFilename).startsWith(u'.'));
}

bool TFilMappeInfo::anvendFilAttributter(const QString &aFilename, bool skrivebeskyttet, bool skjult, QString *nytNavn)
{
    // Folders and missing paths skip both steps; ok stays true, yet nytNavn is still set and
    // makeStruktur2 still runs.
    bool ok = true;
    QString sti = aFilename;
    const QFileInfo fi(aFilename);
    if (fi.isFile()) {
        QFile::Permissions p = QFile::permissions(aFilename);
        // The owner and user write bits are cleared or set together.
        if (skrivebeskyttet)
            p &= ~QFileDevice::Permissions(QFile::WriteOwner | QFile::WriteUser);
        else
            p |= QFile::WriteOwner | QFile::WriteUser;
        ok = QFile::setPermissions(aFilename, p);
        if (!ok)
            ui::showError(nullptr, QStringLiteral("Der opstod en fejl."));
        const QString navn = fi.fileName();
        const QString nyt = skjultNavn(navn, skjult);
        // The rename is tried only when the permission change succeeded.
        if (ok && nyt != navn) {
            const QString nySti = join(parentOf(aFilename), nyt);
            // An all-dots name is only reported: ok stays true and the file keeps its name.
            if (nyt.isEmpty()) {
                ui::showInfo(nullptr, QStringLiteral("Filen kan ikke vises: navnet består kun af punktummer."));
            } else if (platform::entryExists(nySti)) {
                ui::showInfo(nullptr, (skjult ? QStringLiteral("Filen kan ikke skjules.\r") : QStringLiteral("Filen kan ikke vises.\r"))
                                          + QStringLiteral("Der findes allerede et element med navnet \"") + nyt + QStringLiteral("\"."));
                ok = false;
            } else if (ui::askQuestion(nullptr, {skjult ? QStringLiteral("En fil skjules ved at få et punktum foran sit navn.")
                                                        : QStringLiteral("En fil vises ved at miste punktummet foran sit navn."),
                                                 QStringLiteral("Skal \"") + navn + QStringLiteral("\" omdøbes til \"") + nyt
                                                     + QStringLiteral("\"?")})) {
                QString hvorfor;
                if (platform::renameNoReplace(aFilename, nySti, &hvorfor)) {
                    sti = nySti;
                    // Filnavn follows the rename when it named this file.
                    if (Filnavn == aFilename)
                        Filnavn = nySti;
                } else {
                    ui::showError(nullptr, QStringLiteral("Der opstod en fejl.\r") + hvorfor);
                    ok = false;
                }
            }
        }
    }
    if (nytNavn)
        *nytNavn = sti;
    // Runs on every path, failed ones included, so the structure is redone after each apply.
    makeStruktur2(Grundmappe, false, true);
    return ok;
}

} // namespace taglund
