/*
 * Lists one folder at a time into the file list and keeps a history of the folders shown.
 * makeStruktur2 is the entry point. It makes the folder path absolute, moves Grundmappe to it, and
 * may append it to mappeSL. It then reads the entries through listMappe and fills Struktur2 with
 * one row per folder and then one row per file, each with an icon index from billedIndeks. The
 * first, back, forward and last methods walk mappeSL through step, which drops folders that no
 * longer exist before showing one. The drive menu is built from the platform's user drives.
 */
#include "filebox/makestrukturer.h"

#include "platform/drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace taglund {

TMakeStrukturer::TMakeStrukturer(QObject *parent) : TGrundMetoder(parent) {}

// The first set that holds the lowercased extension wins, and anything unmatched gets 2; for
// example "Rapport.DOCX" gives ".docx" and so 20. The literals show that the extension is compared
// with its dot.
int TMakeStrukturer::billedIndeks(const QString &name)
{
    const QString e = extOf(name).toLower();
    auto is = [&](std::initializer_list<const char *> set) {
        return std::any_of(set.begin(), set.end(), [&](const char *s) { return e == QLatin1String(s); });
    };
    if (is({".rtf", ".docx"})) return 20;
    if (is({".vbs", ".wsf"})) return 21;
    if (is({".js"})) return 22;
    if (is({".html", ".asp", ".inc", ".asa"})) return 23;
    if (is({".css"})) return 24;
    if (is({".bat"})) return 25;
    if (is({".ps1"})) return 26;
    if (is({".txt", ".xml", ".xsd"})) return 6;
    if (erDetEnBilledfil(e)) return 3;
    if (is({".mp3"})) return 4;
    if (is({".m4a"})) return 10;
    if (is({".mp4"})) return 5;
    if (is({".m4v"})) return 8;
    if (is({".avi"})) return 9;
    if (is({".mpg"})) return 12;
    if (is({".wav"})) return 13;
    if (is({".exe"})) return 7;
    if (is({".lnk"})) return 11;
    if (is({".iss"})) return 14;
    if (is({".pas"})) return 18;
    return 2;
}

void TMakeStrukturer::listMappe(const QString &folder)
{
    // Both lists are cleared first, so a folder that cannot be opened leaves them empty rather
    // than stale.
    FMappeListe.clear();
    FFilListe.clear();
    const QByteArray dir = QFile::encodeName(folder);
    DIR *d = opendir(dir.constData());
    if (!d)
        return;
    QStringList folders, files;
    while (dirent *e = readdir(d)) {
        // A name beginning with a dot is what "hidden" means here; it also
        // covers "." and "..".
        if (e->d_name[0] == '.')
            continue;
        const QString name = QFile::decodeName(e->d_name);
        // A separator is added only when the path lacks one, so the root "/" gives "/name" and not
        // "//name".
        const QByteArray full = dir + (dir.endsWith('/') ? "" : "/") + e->d_name;
        struct stat st;
        // A link to a folder is entered like a folder; a broken link is
        // listed as a file so it can still be deleted.
        bool isDir = false;
        // Some file systems report DT_UNKNOWN, and for those stat is the only way to tell; stat
        // also follows a link, so a link counts as a folder only when its target is one.
        if (e->d_type == DT_DIR)
            isDir = true;
        else if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN)
            isDir = ::stat(full.constData(), &st) == 0 && S_ISDIR(st.st_mode);
        (isDir ? folders : files).append(name);
    }
    closedir(d);
    // Names are sorted without regard to case, and names that differ only by case fall back to a
    // case-sensitive compare, so "Web" sorts before "web" in a fixed order.
    auto byName = [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    // Each folder is stored as four strings: name, full path, an empty string and "0". Each file
    // is stored as name, folder, full path and "1". makeStruktur2 reads both lists in steps of
    // four.
    for (const QString &name : std::as_const(folders))
        FMappeListe << name << join(folder, name) << QString() << QStringLiteral("0");
    for (const QString &name : std::as_const(files))
        FFilListe << name << folder << join(folder, name) << QStringLiteral("1");
}

void TMakeStrukturer::updateHistoryButtons()
{
    // Each flag is sent twice, once for each of the two buttons that point in that direction. Both
    // directions are off when mappeIndex is -1.
    const bool back = mappeIndex > 0;
    const bool fwd = mappeIndex >= 0 && mappeIndex < mappeSL.size() - 1;
    emit historyButtons(back, back, fwd, fwd);
}

void TMakeStrukturer::makeStruktur2(const QString &folder, bool insertMSL, bool reload)
{
    // Nothing is done while an operation runs, or when the path is not an existing folder.
    if (FOptaget || folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    // The engine holds absolute paths only: nothing it does depends on the
    // process's working folder, which the shown folder never becomes.
    const QString aDirectory = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Linux names differ by case: "Web" and "web" are two folders.
    if (!reload && aDirectory == Grundmappe)
        return;
    // The previous folder is kept in OldGrundmappe, and Filnavn is cleared before it is set again
    // from the new list.
    OldGrundmappe = Grundmappe;
    Filnavn.clear();
    Grundmappe = aDirectory;
    Bibmappe = Grundmappe;
    // The folder is appended at the end and the index is set to it. For example, with three
    // entries and an index of 1, the list grows to four entries and the index becomes 3.
    if (insertMSL) {
        mappeSL.append(Grundmappe);
        mappeIndex = int(mappeSL.size()) - 1;
    }
    updateHistoryButtons();
    FMappeListe.clear();
    FFilListe.clear();
    if (Struktur2)
        Struktur2->clear();
    listMappe(Grundmappe);
    if (Struktur2) {
        for (int i = 0; i + 3 < FMappeListe.size(); i += 4)
            Struktur2->add(FMappeListe[i], mappeBillede, {FMappeListe[i + 1], FMappeListe[i + 2], 0});
        for (int i = 0; i + 3 < FFilListe.size(); i += 4)
            Struktur2->add(FFilListe[i], billedIndeks(FFilListe[i]), {FFilListe[i + 1], FFilListe[i + 2], 1});
        // Folders are added before files, so row 0 is a file only when the folder has no
        // subfolders. Only then does Filnavn get set.
        if (!FFilListe.isEmpty()) {
            Struktur2->selectOnly(0);
            const StrukturRec r = Struktur2->rec(0);
            if (!r.erMappe())
                Filnavn = r.filnavn;
        }
    }
    // Each record takes four strings, so 12 strings stand for 3 entries.
    antalGrundmapper = int(FMappeListe.size() / 4);
    antalGrundfiler = int(FFilListe.size() / 4);
    raiseDirectoryChange();
}

void TMakeStrukturer::step(int start, Retning r)
{
    // Vanished folders are removed while searching. Going back, the index steps down after a
    // removal. Going forward, the next entry slides into the same index. For example, with [A, B,
    // C] and B gone, going back from C removes B and lands on A at index 0.
    int i = start;
    while (!mappeSL.isEmpty()) {
        if (i < 0 || i >= mappeSL.size()) {
            // Ran out in this direction: take the nearest existing one the other way.
            i = r == Retning::Tilbage ? 0 : int(mappeSL.size()) - 1;
            if (QFileInfo(mappeSL[i]).isDir())
                break;
            mappeSL.removeAt(i);
            continue;
        }
        if (QFileInfo(mappeSL[i]).isDir())
            break;
        mappeSL.removeAt(i);
        if (r == Retning::Tilbage)
            --i;
    }
    // When every folder in the history is gone, the index becomes -1 and all history buttons are
    // disabled.
    if (mappeSL.isEmpty()) {
        mappeIndex = -1;
        updateHistoryButtons();
        return;
    }
    mappeIndex = i;
    // reload is true so the folder is listed even if it is already shown; insertMSL is false so
    // the history is not changed.
    makeStruktur2(mappeSL[i], false, true);
}

void TMakeStrukturer::mappeTilbage()
{
    if (mappeIndex < 0 || mappeIndex == 0)
        return;
    step(mappeIndex - 1, Retning::Tilbage);
}

void TMakeStrukturer::mappeFrem()
{
    if (mappeIndex < 0 || mappeIndex >= mappeSL.size() - 1)
        return;
    step(mappeIndex + 1, Retning::Frem);
}

void TMakeStrukturer::mappeFirst()
{
    if (mappeIndex <= 0)
        return;
    // The search goes forward from the start of the list, so missing first entries are skipped
    // over toward the current one.
    step(0, Retning::Frem);
}

void TMakeStrukturer::mappeLast()
{
    if (mappeIndex < 0 || mappeIndex >= mappeSL.size() - 1)
        return;
    // The search goes backward from the end, so missing last entries are skipped.
    step(int(mappeSL.size()) - 1, Retning::Tilbage);
}

// Only drives whose root is an existing folder are listed. Removable drives get 2, the fixed root
// "/" gets 1 and other fixed drives get 2, CD drives get 12 with a "Diskdrev(...)" caption, and
// any other kind is left out.
QList<TDrevPunkt> TMakeStrukturer::makeDrevTekstMenu() const
{
    using namespace platform;
    QList<TDrevPunkt> menu;
    for (const TDrev &d : userDrives()) {
        if (!QFileInfo(d.root).isDir())
            continue;
        const QString tag = QStringLiteral(" (") + d.root + u')';
        switch (d.kind) {
        case DriveKind::Removable: menu.append({d.label + tag, 2, d.root}); break;
        case DriveKind::Fixed: menu.append({d.label + tag, d.root == QLatin1String("/") ? 1 : 2, d.root}); break;
        case DriveKind::CdRom: menu.append({QStringLiteral("Diskdrev(") + d.root + u')', 12, d.root}); break;
        default: break;
        }
    }
    return menu;
}

void TMakeStrukturer::drevTekstKlik(const QString &root)
{
    makeStruktur2(root, false, true);
}

QString TMakeStrukturer::foersteDrev() const
{
    const QList<TDrevPunkt> menu = makeDrevTekstMenu();
    // When no drive qualifies, rodMappe() is used instead.
    return menu.isEmpty() ? rodMappe() : menu.first().root;
}

} // namespace taglund
