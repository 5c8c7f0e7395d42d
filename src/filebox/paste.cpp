/*
 * Pastes the folders and files held in the register into the destination folder. PasteElementer
 * checks the destination, asks for confirmation and counts the work, then runs kopierMapperne and
 * kopierFilerne. Folders are walked by kopierIndhold, and each file or link goes through kopierEn,
 * which drives the progress window. Every step adds its errors to one shared Udfald. An error on
 * the target side sets afbrudt and stops everything after it, while an error on a source element
 * is listed and the work goes on. When moving, a source goes to the trash only if its own copy
 * added no error.
 */
#include "filebox/handlinger.h"

#include "platform/filetree.h"
#include "platform/trash.h"
#include "ui/questions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace taglund {

namespace {

// Heads every error message of a paste: the list of failures and the note about an element that
// has vanished.
const QString kFejl = QStringLiteral("Der er opstået en fejl.\rElementer er muligvist slettede.");

// Sets the referenced flag for as long as the guard lives and clears it on every way out of the
// scope, early returns included.
struct Optaget {
    bool &flag;
    explicit Optaget(bool &f) : flag(f) { flag = true; }
    ~Optaget() { flag = false; }
};

// lstat does not follow the link, so a link to a folder counts as a link here; a path that cannot
// be read gives false.
bool isLink(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

} // namespace

// Copies one file or link. A failure is recorded, but only one that is not in the source (iKilden
// false) aborts the whole paste. The element is counted as done even on failure, and with at least
// 1 byte, so an empty file still moves the overall bar. The result tells callers whether to count
// this source as copied.
bool THandlinger::kopierEn(const QString &source, const QString &target, Udfald &u)
{
    TKopiFejl fejl;
    qint64 size = 0;
    const bool ok = kopierFil(source, target, [this](qint64 done, qint64 total) { filFremdrift(done, total); }, &fejl,
                              &size);
    if (!ok) {
        u.fejl << fejl;
        if (!fejl.iKilden)
            u.afbrudt = true;
    }
    elementFaerdig(qMax<qint64>(1, size));
    return ok;
}

// Every element of the source folder, hidden ones and links included, goes
// to the same name in the target; existing files there are replaced, and
// existing folders are used as they are, keeping their own permissions and
// times. Another file system mounted inside the source is not entered.
void THandlinger::kopierIndhold(const QString &source, const QString &target, Udfald &u, bool nyMappe)
{
    // Each directory is read completely and closed before any recursion, so open directory handles
    // do not pile up with the folder depth.
    const QByteArray src = QFile::encodeName(source);
    DIR *d = ::opendir(src.constData());
    if (!d) {
        u.fejl << TKopiFejl{source, platform::systemError(errno), true};
        return;
    }
    // The kind of each entry comes with the listing; only file systems that
    // do not give it are asked once more.
    QList<std::pair<QString, bool>> entries;
    while (dirent *e = ::readdir(d)) {
        const char *n = e->d_name;
        // Skips "." and "..", which every listing holds.
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        // A link to a folder is reported as a link, not as DT_DIR, so it goes to kopierEn and is
        // copied as a link rather than entered.
        bool isDir = e->d_type == DT_DIR;
        if (e->d_type == DT_UNKNOWN) {
            struct stat st;
            // AT_SYMLINK_NOFOLLOW keeps a link to a folder classed as a non-folder, matching the
            // DT_DIR case above.
            isDir = ::fstatat(::dirfd(d), n, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        entries.append({QFile::decodeName(n), isDir});
    }
    ::closedir(d);
    for (const auto &[name, isDir] : std::as_const(entries)) {
        // Checked before every entry, so a target error deep in the tree also ends every enclosing
        // level.
        if (u.afbrudt)
            return;
        const QString s = join(source, name), t = join(target, name);
        if (isDir) {
            // A mount point is listed as a source error and skipped; the rest of the folder is
            // still copied.
            if (platform::isMountPoint(s)) {
                u.fejl << TKopiFejl{s, platform::mountPointText(), true};
                continue;
            }
            // A folder already at the target is merged into. If a plain file has that name, mkdir
            // below fails and the paste aborts.
            const bool ny = !QFileInfo(t).isDir();
            // 0777 is reduced by the process umask; the source's own properties are set later, for
            // new folders only.
            if (ny && ::mkdir(QFile::encodeName(t).constData(), 0777) != 0) {
                u.fejl << TKopiFejl{t, platform::systemError(errno), false};
                u.afbrudt = true;
                return;
            }
            kopierIndhold(s, t, u, ny);
        } else {
            kopierEn(s, t, u);
        }
    }
    // Properties are applied after the contents, so adding entries cannot change the copied times,
    // and restrictive permissions cannot block writing into the folder.
    if (nyMappe)
        kopierMappeEgenskaber(source, target);
}

// Copies each top-level folder in FCopyListe1 and returns how many completed with no new error. It
// stops at the first folder whose target could not be created.
int THandlinger::kopierMapperne(const QString &dest, bool kopiTilstand, Udfald &u)
{
    int kopieret = 0;
    for (const QString &mappe : std::as_const(FCopyListe1)) {
        if (u.afbrudt)
            break;
        QString target = join(dest, getLastDirectory(mappe));
        // The error count before this folder; the test after the copy compares against it.
        const int fejlFoer = int(u.fejl.size());
        if (isLink(mappe)) {
            // A link to a folder is pasted as the link itself.
            if (platform::entryExists(target)) {
                // In copy mode nobody is asked. When agreed to, the link still goes to a fresh
                // name from makeUniqueElement and not over the existing entry.
                if (!kopiTilstand && !spoerg({QStringLiteral("Mappen eksisterer."), QStringLiteral("Skal alle elementer overskrives?")}))
                    continue;
                target = makeUniqueElement(target);
            }
            kopierEn(mappe, target, u);
        } else {
            bool ny = true;
            // In copy mode a taken name gives a new folder under a unique name; ny stays true, so
            // it gets the source's properties.
            if (kopiTilstand && platform::entryExists(target)) {
                target = makeUniqueElement(target);
                if (!QDir().mkdir(target)) {
                    u.fejl << TKopiFejl{target, QStringLiteral("Mappen kunne ikke oprettes."), false};
                    u.afbrudt = true;
                    break;
                }
            } else if (platform::sameFolder(mappe, target)) {
                // The same folder reached by another path: never copied
                // onto itself, and so never deleted after such a copy.
                u.fejl << TKopiFejl{mappe, QStringLiteral("Kilde og destination er samme mappe."), true};
                continue;
            } else if (QFileInfo(target).isDir()) {
                if (!spoerg({QStringLiteral("Mappen eksisterer."), QStringLiteral("Skal alle elementer overskrives?")}))
                    continue;
                ny = false;
            } else if (::mkdir(QFile::encodeName(target).constData(), 0777) != 0) {
                u.fejl << TKopiFejl{target, platform::systemError(errno), false};
                u.afbrudt = true;
                break;
            }
            kopierIndhold(mappe, target, u, ny);
        }
        if (u.fejl.size() != fejlFoer)
            continue;   // a partly copied folder is never deleted
        ++kopieret;
        // Trashing happens per folder right after its copy, so later folders are still copied if
        // one cannot be trashed.
        if (FSletAfterCopy) {
            QString hvorfor;
            if (!platform::TPapirkurv::send(mappe, &hvorfor))
                u.fejl << TKopiFejl{mappe, QStringLiteral("Kopieret, men kilden kunne ikke flyttes til papirkurven: ") + hvorfor, true};
        }
    }
    return kopieret;
}

// Plans every file first, then copies. A file is free when nothing is at its target, and in
// conflict when the disk or an earlier file of this paste already uses the name. One conflict asks
// a yes/no question; several share one choice box. Returns the number of files copied.
int THandlinger::kopierFilerne(const QString &dest, bool kopiTilstand, Udfald &u)
{
    // `kopi`: the file goes to a free " Kopi (n)" name, chosen when it is
    // copied, so it never takes the name of a file copied before it.
    struct Plan {
        QString source, target;
        bool kopi = false;
    };
    QList<Plan> frie, konflikter;
    // Example: /a/x.txt and /b/x.txt pasted into a folder without x.txt; the first is free, the
    // second is a conflict because planlagt already holds dest/x.txt.
    QSet<QString> planlagt;   // names an earlier file of this paste goes to
    for (const QString &source : std::as_const(FCopyFiler)) {
        const QString target = join(dest, getLastDirectory(source));
        // A file is never copied onto itself: it gets a name of its own.
        if (kopiTilstand || platform::sameEntry(source, target))
            frie << Plan{source, target, true};
        else if (platform::entryExists(target) || planlagt.contains(target))
            konflikter << Plan{source, target};
        else
            frie << Plan{source, target};
        planlagt.insert(target);
    }
    // Free files are copied first, then the accepted conflicts in their own order.
    QList<Plan> kopier = frie;
    if (konflikter.size() == 1) {
        const Plan &p = konflikter.first();
        if (spoerg({QStringLiteral("Skal filen"), getLastDirectory(p.target), QStringLiteral("overskrives?")}))
            kopier << p;
    } else if (konflikter.size() > 1) {
        QStringList navne;
        for (const Plan &p : std::as_const(konflikter))
            navne << getLastDirectory(p.target);
        TKonfliktValg valg;
        // If the choice box is declined, none of the conflicting files is copied.
        if (spoergKonflikt(navne, valg)) {
            for (const Plan &p : std::as_const(konflikter)) {
                switch (valg) {
                case TKonfliktValg::OverskrivIngen: break;
                case TKonfliktValg::OverskrivAlle: kopier << p; break;
                case TKonfliktValg::SpoergHverGang:
                    if (spoerg({QStringLiteral("Skal filen"), getLastDirectory(p.target), QStringLiteral("overskrives?")}))
                        kopier << p;
                    break;
                case TKonfliktValg::OpretKopier:
                    kopier << Plan{p.source, p.target, true};
                    break;
                }
            }
        }
    }
    // The exact names still to come are kept free for their own files.
    QSet<QString> forbeholdt;
    // Example: x.txt gets a kopi plan while "x Kopi (1).txt" is pasted under its own name;
    // reserving that name sends x.txt on to "x Kopi (2).txt".
    for (const Plan &p : std::as_const(kopier))
        if (!p.kopi)
            forbeholdt.insert(p.target);
    QStringList kopierede;
    for (const Plan &p : std::as_const(kopier)) {
        if (u.afbrudt)
            break;
        QString target = p.target;
        // A kopi plan keeps its plain name when that is free on disk and not reserved. Otherwise n
        // counts up: if extOf gives ".txt" for "rapport.txt", it tries "rapport Kopi (1).txt",
        // then "rapport Kopi (2).txt", and so on.
        if (p.kopi) {
            // Free on the disk and not the exact name of a file to come.
            for (int n = 1; platform::entryExists(target) || forbeholdt.contains(target); ++n) {
                const QString name = getLastDirectory(p.target), ext = extOf(name);
                target = join(dest, name.left(name.size() - ext.size()) + QStringLiteral(" Kopi (%1)").arg(n) + ext);
            }
        } else {
            // Once its own file is copied, a name is no longer reserved; the disk check covers it
            // from then on.
            forbeholdt.remove(target);
        }
        if (kopierEn(p.source, target, u))
            kopierede << p.source;
    }
    // Only sources whose copy succeeded are trashed, taken in reverse order of copying.
    if (FSletAfterCopy && !kopierede.isEmpty()) {
        vindue()->setNotits(QStringLiteral("Sletter mapper/filer..."));
        for (qsizetype i = kopierede.size() - 1; i >= 0; --i) {
            QString hvorfor;
            if (!platform::TPapirkurv::send(kopierede[i], &hvorfor))
                u.fejl << TKopiFejl{kopierede[i], QStringLiteral("Kopieret, men kilden kunne ikke flyttes til papirkurven: ") + hvorfor, true};
        }
        vindue()->setNotits(QString());
    }
    // Leaves both bars at zero for the next operation.
    vindue()->setFilProcent(0);
    vindue()->setTotalProcent(0);
    return int(kopierede.size());
}

// Returns 0 when refused, declined or nothing could be done, -1 when any error was recorded, and
// otherwise the number of top-level folders and files copied.
int THandlinger::PasteElementer(bool sletAfterCopy, int sourceStruktur)
{
    Q_UNUSED(sourceStruktur);
    if (afvisHvisOptaget() || registerTomt())
        return 0;
    const QString foraelder = parentOf(Grundmappe);
    QString dest;
    // A selection in Struktur2 makes Bibmappe the destination; otherwise Grundmappe is used if it
    // is a folder.
    if (Struktur2 && Struktur2->selected() >= 0)
        dest = Bibmappe;
    else if (QFileInfo(Grundmappe).isDir())
        dest = Grundmappe;
    if (dest.isEmpty() || !QFileInfo(dest).isDir()) {
        ui::showInfo(nullptr, QStringLiteral("Der er ikke valgt destignation."));
        return 0;
    }
    FSletAfterCopy = sletAfterCopy;
    // The same folder may be reached through a link: folders are compared
    // by identity, not only by the path they are shown under.
    if (SourceDirectory == dest || platform::sameFolder(SourceDirectory, dest)) {
        ui::showInfo(nullptr, QStringLiteral("Kildemappe og destignationsmappe er samme mappe."));
        return 0;
    }
    for (const QString &m : std::as_const(FCopyListe1)) {
        // Links are exempt because a link is copied as the link itself and never entered.
        if (!isLink(m) && platform::isSameOrInside(dest, m)) {
            ui::showInfo(nullptr, QStringLiteral("En mappe kan ikke kopieres eller flyttes ind i sig selv\reller i en af sine egne undermapper:\r") + m);
            return 0;
        }
    }
    bool kopiTilstand = false;
    // Pasting back into the source folder turns a move into a copy, so the sources are never
    // deleted, and kopiTilstand gives the copies fresh names.
    if (SourceMappe == dest || platform::sameFolder(SourceMappe, dest)) {
        FSletAfterCopy = false;
        if (!spoerg({QStringLiteral("Kildemappe er undermappe til destignationsmappen."), QStringLiteral("Skal der oprettes en kopi?")}))
            return 0;
        kopiTilstand = true;
    }
    // Taken after the copy-mode switch, so a paste into its own folder counts as a copy for the
    // texts and the register reset.
    const bool flyt = FSletAfterCopy;
    TBekraeftelse b;
    b.caption = flyt ? QStringLiteral("Flytning af elementer") : QStringLiteral("Kopiering af elementer");
    b.spoergsmaal = flyt ? QStringLiteral("Skal valgte elementer flyttes?") : QStringLiteral("Skal valgte elementer kopieres?");
    b.ikon = flyt ? TBekraeftelse::Flyt : TBekraeftelse::Kopier;
    b.filer = copyListe2();
    for (const QString &m : std::as_const(FCopyListe1))
        b.mapper << getLastDirectory(m);
    b.kilde = SourceMappe;
    b.destination = dest;
    if (!spoergBekraeft(b))
        return 0;

    int resultat = 0;
    QString besked;
    {
        // The busy flag covers counting and copying; it is cleared before the message box and the
        // rebuild below.
        Optaget guard(FOptaget);
        aabnFremdrift(QStringLiteral("Kopiering forberedes"), int(FCopyListe1.size()));
        QString mangler;
        // Counting stops at the first vanished entry. The counters read below were reset by
        // aabnFremdrift and are filled by this counting.
        for (int i = 0; i < FCopyListe1.size() && mangler.isEmpty(); ++i) {
            const QString &m = FCopyListe1[i];
            if (!platform::entryExists(m))
                mangler = m;
            else if (isLink(m))
                taelFil(m);
            else
                taelMappe(m);
            vindue()->setTaelle(i + 1);
        }
        for (const QString &f : std::as_const(FCopyFiler))
            if (mangler.isEmpty() && taelFil(f) < 0)
                mangler = f;
        // If any source has vanished, nothing at all is copied.
        if (!mangler.isEmpty()) {
            lukFremdrift();
            besked = kFejl + QStringLiteral("\r\rFindes ikke længere:\r") + mangler;
            resultat = 0;
        } else {
            vindue()->setStatus(1, QLocale().toString(FAntalMapper));
            vindue()->setTaelle(int(FCopyListe1.size()));
            const qint64 filer = FAntalElementer;
            vindue()->setInfo(kopierInfoTekst(filer, FAntalMapper, FTotalBytes));
            vindue()->setRestTekst(QLocale().toString(FAntalElementer));
            Udfald u;
            int antal = kopierMapperne(dest, kopiTilstand, u);
            // Files are not attempted once a folder error has aborted the paste.
            if (!u.afbrudt && !FCopyFiler.isEmpty())
                antal += kopierFilerne(dest, kopiTilstand, u);
            lukFremdrift();
            if (!u.fejl.isEmpty()) {
                besked = fejlTekst(kFejl, u.fejl);
                resultat = -1;
            } else {
                resultat = antal;
            }
        }
    }
    if (!besked.isEmpty())
        ui::showInfo(nullptr, besked);
    // The tree is rebuilt after every paste, failed ones included.
    genopbyg(foraelder);
    // A move, and a paste that failed, leave no cut behind: a later paste
    // copies unless "Klip" is used again.
    if (flyt)
        InitRegister();
    // Keeps FSletAfterCopy false after an error.
    if (resultat < 0)
        FSletAfterCopy = false;
    return resultat;
}

} // namespace taglund
