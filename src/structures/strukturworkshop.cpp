/*
 * Does every folder and file step of the structure constructor and holds the two structures being
 * edited: an information structure in its own folder with HTML pages, and an object structure
 * whose user entries are named in a list file. Each operation checks the name, lets maaForlade
 * offer to save unsaved work, then touches the disk. It then rescans the lists and emits a signal
 * so the window refreshes. Messages and questions open over the parent widget. Entry edits go
 * through opretFil, indsaetInfo and redigerInfo, and each edit ends in finish, which may save.
 */
#include "structures/strukturworkshop.h"

#include "core/text/paths.h"
#include "core/text/textfile.h"
#include "structures/strukturlib.h"
#include "structures/strukturside.h"
#include "ui/questions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <algorithm>

namespace taglund {

namespace {
const QString kExists = QStringLiteral("Der eksisterer en struktur med samme navn.\rFind på et nyt navn.");
const QString kNoName = QStringLiteral("Der mangler et strukturnavn!");
const QString kNoFile = QStringLiteral("Der mangler et filnavn!");

// The text is folded to one line by StrukturSide::oneLine, then trimmed of surrounding whitespace.
QString entryText(const QString &tekst)
{
    return StrukturSide::oneLine(tekst).trimmed();
}

// A page renamed where only the letter case changes goes through a
// temporary name, so a file system that ignores case renames it too.
bool renamePage(const QString &from, const QString &to)
{
    if (from.compare(to, Qt::CaseInsensitive) != 0)
        return QFile::rename(from, to);
    // A temporary name is used in between; for example Side.html becomes Side.html.omdoeb~ and
    // then side.html.
    const QString temp = from + QStringLiteral(".omdoeb~");
    if (!QFile::rename(from, temp))
        return false;
    if (QFile::rename(temp, to))
        return true;
    // When the second step fails, the page is moved back to its old name, and false is returned
    // either way.
    QFile::rename(temp, from);
    return false;
}
} // namespace

TStrukturWorkshop::TStrukturWorkshop(const QString &programdir, const QString &infodir, const QString &scriptdir,
                                     QObject *parent)
    : QObject(parent), m_programdir(programdir), m_strukturDir(infodir), m_objektStrukturDir(scriptdir)
{
    // Both list file paths are derived from scriptdir by StrukturLib.
    m_objektfile = StrukturLib::builtinListFile(scriptdir);
    m_newObjektfile = StrukturLib::userListFile(scriptdir);
    m_info.DataOn = true;
    m_objekt.DataOn = true;
    // Both lists are filled at construction, so the first tab has its names before any signal.
    scanInfo();
    loadObjektListe();
}

QWidget *TStrukturWorkshop::window() const
{
    // The constructor stays on top: its boxes open over it, never behind it.
    return qobject_cast<QWidget *>(parent());
}

void TStrukturWorkshop::message(const QString &text) const
{
    ui::showInfo(window(), text);
}

bool TStrukturWorkshop::ask(const QString &question) const
{
    return ui::askQuestion(window(), {question});
}

bool TStrukturWorkshop::nameRefused(const QString &name, const QString &missing) const
{
    // An empty name shows the caller's own message. Otherwise StrukturSide's structure-name check
    // decides and any problem text is shown. True means refused.
    if (name.isEmpty()) {
        message(missing);
        return true;
    }
    const QString problem = StrukturSide::nameProblem(name, StrukturSide::NameKind::Structure);
    if (!problem.isEmpty()) {
        message(problem);
        return true;
    }
    return false;
}

void TStrukturWorkshop::scanInfo()
{
    m_infoListe = StrukturLib::informationStructures(m_strukturDir);
}

void TStrukturWorkshop::loadObjektListe()
{
    m_newSL = StrukturLib::userObjectStructures(m_objektStrukturDir);
    // The object list is the built-in names followed by the user names; m_newSL keeps only the
    // user part, the only part that is written back or may be deleted.
    m_objektListe = StrukturLib::builtinObjectStructures(m_objektStrukturDir) + m_newSL;
}

bool TStrukturWorkshop::infoNameInUse(const QString &name) const
{
    if (m_infoListe.contains(name, Qt::CaseInsensitive))
        return true;
    // Also what the list leaves out, so "css" is refused beside "CSS" on
    // every file system, and a file cannot be mistaken for a free name.
    const QStringList entries = QDir(m_strukturDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    return entries.contains(name, Qt::CaseInsensitive);
}

bool TStrukturWorkshop::makeInfoFolders(const QString &name, QString *folder)
{
    // folder is set before anything is made, so the caller has the path even on failure.
    const StrukturLib::InfoPaths p = StrukturLib::informationPaths(m_strukturDir, name);
    *folder = p.folder;
    // The base folder is made first so the structure's own folder can be created in it; mkdir
    // fails when that folder already exists.
    QDir().mkpath(m_strukturDir);
    const bool ok = QDir(m_strukturDir).mkdir(name) && QDir().mkpath(p.htmlmappe) && QDir().mkpath(p.billedmappe);
    if (!ok) {
        // On any failure the structure folder, if present, is removed with its contents, and false
        // tells the caller nothing was made.
        if (QFileInfo(p.folder).isDir())
            QDir(p.folder).removeRecursively();
        message(QStringLiteral("Mappen %1 kunne ikke oprettes.").arg(p.folder));
        return false;
    }
    // The design files are copied only once all three folders exist.
    copyDesign(p.htmlmappe);
    return true;
}

void TStrukturWorkshop::copyDesign(const QString &htmlmappe) const
{
    QStringList missed;
    for (const QString &f : {QStringLiteral("design.css"), QStringLiteral("funktioner.js")}) {
        const QString from = joinPath(m_programdir, QStringLiteral("HTML"), f);
        const QString to = joinPath(htmlmappe, f);
        // An old copy is removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(to);
        // A missing source and a failed copy are both collected, and the loop goes on to the other
        // file.
        if (!QFileInfo(from).isFile() || !QFile::copy(from, to))
            missed << from;
    }
    // The structure is made all the same; its pages then lack their design.
    if (!missed.isEmpty())
        message(QStringLiteral("Designfilerne kunne ikke kopieres:\r") + missed.join(u'\r'));
}

bool TStrukturWorkshop::opretInfo(const QString &name)
{
    // The name is folded to one line before any check, so the checked name is the one the folder
    // gets.
    const QString n = StrukturSide::oneLine(name);
    if (nameRefused(n, kNoName))
        return false;
    if (infoNameInUse(n)) {
        message(kExists);
        return false;
    }
    // The open tree is offered for saving only after the name passes; a refusal leaves the disk
    // untouched.
    if (!maaForlade(m_info))
        return false;
    QString folder;
    if (!makeInfoFolders(n, &folder))
        return false;
    // The list is rescanned and announced before opening, so the new name is listed even when
    // opening fails.
    scanInfo();
    emit infoListeAendret();
    if (!openInfo(n))
        return false;
    // A new structure is named without its (empty) count until it is opened again.
    m_nyOprettet = true;
    // openInfo has already signalled with the count in the label; this second signal shows the
    // label without it.
    emit infoAabnet();
    return true;
}

bool TStrukturWorkshop::opretObjekt(const QString &name)
{
    const QString n = StrukturSide::oneLine(name);
    if (nameRefused(n, kNoName))
        return false;
    // Files on disk count too, in any letter case: "Min" is refused when "minStruktur.txt" or
    // "MinData.txt" exists.
    const QStringList files =
        QDir(m_objektStrukturDir).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    if (m_objektListe.contains(n, Qt::CaseInsensitive)
        || files.contains(n + QStringLiteral("Struktur.txt"), Qt::CaseInsensitive)
        || files.contains(n + QStringLiteral("Data.txt"), Qt::CaseInsensitive)) {
        message(kExists);
        return false;
    }
    if (!maaForlade(m_objekt))
        return false;
    // The user list is kept ordered by strukturLess; stable_sort keeps equal names in their
    // present order.
    m_newSL.append(n);
    std::stable_sort(m_newSL.begin(), m_newSL.end(), strukturLess);
    // On a failed write the lists are rebuilt through loadObjektListe, which drops the name just
    // appended in memory.
    if (!writeUserList()) {
        loadObjektListe();
        return false;
    }
    loadObjektListe();
    emit objektListeAendret();
    // The new structure is opened only after the list is saved and announced; its result is the
    // result of the whole step.
    return openObjekt(n);
}

bool TStrukturWorkshop::writeUserList()
{
    // The script folder is made first, so the list file can be written even when the folder does
    // not exist yet.
    QDir().mkpath(m_objektStrukturDir);
    QString error;
    if (TextFile::writeLines(m_newObjektfile, m_newSL, &error))
        return true;
    message(QStringLiteral("Listen %1 kunne ikke gemmes.\r%2").arg(m_newObjektfile, error));
    return false;
}

bool TStrukturWorkshop::aabnInfo(const QString &name)
{
    // An empty name is refused without a message; the old tree is offered for saving before it is
    // replaced.
    return !name.isEmpty() && maaForlade(m_info) && openInfo(name);
}

bool TStrukturWorkshop::openInfo(const QString &name)
{
    // When setupInformation refuses the name, the current name and the label flag are left as they
    // were.
    if (!StrukturLib::setupInformation(m_info, m_strukturDir, name)) {
        message(StrukturLib::invalidNameMessage(name));
        return false;
    }
    // The tree is loaded before the name is stored, and m_nyOprettet is cleared so the label shows
    // the item count.
    m_info.HentStruktur();
    m_strukturName = name;
    m_nyOprettet = false;
    emit infoAabnet();
    return true;
}

bool TStrukturWorkshop::aabnObjekt(const QString &name)
{
    return !name.isEmpty() && maaForlade(m_objekt) && openObjekt(name);
}

bool TStrukturWorkshop::openObjekt(const QString &name)
{
    if (!StrukturLib::setupObject(m_objekt, m_objektStrukturDir, name)) {
        message(StrukturLib::invalidNameMessage(name));
        return false;
    }
    m_objekt.HentStruktur();
    m_objektNavn = name;
    emit objektAabnet();
    return true;
}

QString TStrukturWorkshop::infoLabel() const
{
    // With no tree file set the label has no name. An open structure "Hjælp" with 12 items reads
    // "Strukturnavn: Hjælp. Antal items: 12".
    if (!infoOpen())
        return QStringLiteral("Strukturnavn: ");
    if (m_nyOprettet)
        return QStringLiteral("Strukturnavn: ") + m_strukturName;
    return QStringLiteral("Strukturnavn: %1. Antal items: %2").arg(m_strukturName).arg(m_info.Count());
}

bool TStrukturWorkshop::infoObjectIcons() const
{
    // Only the name VBS, in any letter case, selects the object icon set.
    return m_strukturName.compare(QStringLiteral("VBS"), Qt::CaseInsensitive) == 0;
}

void TStrukturWorkshop::closeInfo()
{
    // Clearing the tree file path is what makes infoOpen false; resetting the modified flag keeps
    // maaForlade from asking about the cleared tree.
    m_info.Clear();
    m_info.setModified(false);
    m_info.Strukturfile.clear();
    m_info.Datafile.clear();
    m_info.Infomappe.clear();
    m_info.Htmlmappe.clear();
    m_info.Billedmappe.clear();
    m_strukturName.clear();
    m_nyOprettet = false;
    // The same signal as opening tells the window that no structure is shown.
    emit infoAabnet();
}

void TStrukturWorkshop::closeObjekt()
{
    m_objekt.Clear();
    m_objekt.setModified(false);
    m_objekt.Strukturfile.clear();
    m_objekt.Datafile.clear();
    m_objektNavn.clear();
    emit objektAabnet();
}

bool TStrukturWorkshop::sletInfo(const QString &name)
{
    if (name.isEmpty()) {
        message(QStringLiteral("Der er ikke valgt nogen struktur."));
        return false;
    }
    // The name is checked before it is joined onto the folder path.
    if (!StrukturLib::isValidName(name)) {
        message(StrukturLib::invalidNameMessage(name));
        return false;
    }
    const QString folder = joinPath(m_strukturDir, name);
    if (!QFileInfo(folder).isDir()) {
        message(folder + QStringLiteral(" blev ikke fundet!"));
        return false;
    }
    // A protected structure is refused with StrukturLib's reason, after its folder has been found.
    const QString reason = StrukturLib::protectionReason(name);
    if (!reason.isEmpty()) {
        message(QStringLiteral("Denne fil må ikke slettes!\r") + reason);
        return false;
    }
    if (!ask(QStringLiteral("Skal strukturen %1 slettes totalt?").arg(name)))
        return false;
    // The open structure is closed, dropping unsaved changes, before its folder is removed, so it
    // no longer names files in that folder.
    if (m_strukturName.compare(name, Qt::CaseInsensitive) == 0)
        closeInfo();
    const bool removed = QDir(folder).removeRecursively();
    // The list is rescanned even after a partial removal, since some files may already be gone.
    scanInfo();
    emit infoListeAendret();
    if (!removed)
        message(QStringLiteral("Strukturen %1 kunne ikke slettes helt.").arg(name));
    return removed;
}

bool TStrukturWorkshop::sletObjekt(const QString &name)
{
    // Only user structures in m_newSL may be deleted; with none, this is said before the name is
    // looked at.
    if (m_newSL.isEmpty()) {
        message(QStringLiteral("Der er ingen strukturer, der må slettes."));
        return false;
    }
    if (m_objektListe.isEmpty() || name.isEmpty())
        return false;
    // Finds the name's position in the user list, ignoring case, or -1. A built-in name gives -1
    // and is refused as used by the program.
    const qsizetype at = [&] {
        for (qsizetype i = 0; i < m_newSL.size(); ++i)
            if (m_newSL[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return qsizetype(-1);
    }();
    if (at < 0 || !StrukturLib::isValidName(name)) {
        message(QStringLiteral("Strukturen %1 benyttes af programmet.\rDen må ikke slettes.").arg(name));
        return false;
    }
    if (!ask(QStringLiteral("Skal strukturen %1 slettes totalt?").arg(name)))
        return false;
    // The list goes first: when it cannot be written, the structure stays
    // whole and listed, and the message says why.
    const QStringList before = m_newSL;
    m_newSL.removeAt(at);
    if (!writeUserList()) {
        // The saved copy restores the list in memory; the file on disk was not changed.
        m_newSL = before;
        return false;
    }
    // The open tree is closed only after the list is written, so a failed write leaves it open.
    if (m_objektNavn.compare(name, Qt::CaseInsensitive) == 0)
        closeObjekt();
    QStringList left;
    // Each file that exists but cannot be removed is collected; absent files are not an error.
    for (const QString &f : {StrukturLib::objectDataFile(m_objektStrukturDir, name),
                             StrukturLib::objectTreeFile(m_objektStrukturDir, name)})
        if (QFileInfo::exists(f) && !QFile::remove(f))
            left << f;
    loadObjektListe();
    emit objektListeAendret();
    if (!left.isEmpty()) {
        message(QStringLiteral("Strukturen %1 er fjernet fra listen, men disse filer kunne ikke slettes:\r").arg(name)
                + left.join(u'\r'));
        // False reports the leftover files, although the structure is already off the list.
        return false;
    }
    return true;
}

bool TStrukturWorkshop::konverter(const QString &name)
{
    // Unlike opretInfo, the name is not folded to one line: it names the object tree file exactly
    // as given.
    if (nameRefused(name, kNoName))
        return false;
    if (infoNameInUse(name)) {
        message(kExists);
        return false;
    }
    // Only the object structure's tree file is copied; its data file is not used.
    const QString source = StrukturLib::objectTreeFile(m_objektStrukturDir, name);
    if (!QFileInfo(source).isFile()) {
        message(source + QStringLiteral(" blev ikke fundet!"));
        return false;
    }
    if (!maaForlade(m_info))
        return false;
    QString folder;
    if (!makeInfoFolders(name, &folder))
        return false;
    const QString tree = StrukturLib::informationPaths(m_strukturDir, name).strukturfile;
    // On a failed copy the newly made folder is removed again with everything in it.
    if (!QFile::copy(source, tree)) {
        QDir(folder).removeRecursively();
        message(QStringLiteral("Filen %1 kunne ikke kopieres.").arg(source));
        return false;
    }
    scanInfo();
    emit infoListeAendret();
    // Loading makes the data file: icon 0 and the text as page name.
    if (!openInfo(name))
        return false;
    QStringList missed;
    // Every node in preorder gets a page named by its payload unless that page exists. A node
    // whose payload cannot name a page is listed as missed.
    for (TStrukturNode *n : m_info.tree().preorder()) {
        const QString page = sideSti(n->payload());
        if (page.isEmpty()) {
            missed << n->text;
            continue;
        }
        if (!QFileInfo::exists(page) && !StrukturSide::writePage(page, n->payload()))
            missed << n->text;
    }
    // Missing pages are reported, but the conversion still counts as done.
    if (!missed.isEmpty())
        message(QStringLiteral("Der kunne ikke skrives sider til disse elementer:\r") + missed.join(u'\r'));
    return true;
}

QString TStrukturWorkshop::sideSti(const QString &filnavn) const
{
    // Empty when no structure is open, the name is empty, or it fails the page-name check; "Intro"
    // in Infomappe /x gives /x/Intro.html.
    if (m_info.Infomappe.isEmpty() || filnavn.isEmpty()
        || !StrukturSide::nameProblem(filnavn, StrukturSide::NameKind::Page).isEmpty())
        return {};
    return joinPath(m_info.Infomappe, filnavn + QStringLiteral(".html"));
}

QString TStrukturWorkshop::konstruerFilnavn() const
{
    // Counting starts at the item count and rises while a page of that name exists: with 5 items
    // and dokument5.html present, the result is dokument6. With no structure open, sideSti is
    // empty and the first name is taken.
    int n = m_info.Count();
    auto name = [&] { return QStringLiteral("dokument%1").arg(n); };
    while (QFileInfo::exists(sideSti(name())))
        ++n;
    return name();
}

QString TStrukturWorkshop::infTekst(const QString &filnavn) const
{
    // The answer is text for the Inf box: a missing name, a name problem, or whether NAME.html
    // already exists.
    const QString n = StrukturSide::oneLine(filnavn);
    if (n.isEmpty())
        return QStringLiteral("Der er ikke noget aktuelt filnavn!");
    const QString problem = StrukturSide::nameProblem(n, StrukturSide::NameKind::Page);
    if (!problem.isEmpty())
        return problem;
    const QString path = sideSti(n);
    const bool exists = !path.isEmpty() && QFileInfo::exists(path);
    return QStringLiteral("Filnavnet:\r%1.html\r%2")
        .arg(n, exists ? QStringLiteral("eksisterer allerede!") : QStringLiteral("eksisterer ikke!"));
}

bool TStrukturWorkshop::opretFil(const QString &tekst, const QString &filnavn)
{
    // Nothing is written while no information structure is open.
    if (!infoOpen())
        return false;
    const QString t = entryText(tekst);
    // With ensTekst the entry text itself is the file name; otherwise the Filnavn box is used.
    const QString name = valg.ensTekst ? t : StrukturSide::oneLine(filnavn);
    if (name.isEmpty()) {
        message(kNoFile);
        return false;
    }
    const QString problem = StrukturSide::nameProblem(name, StrukturSide::NameKind::Page);
    if (!problem.isEmpty()) {
        message(problem);
        return false;
    }
    const QString path = sideSti(name);
    if (QFileInfo::exists(path)) {
        message(QStringLiteral("Filnavnet:\r%1\reksisterer allerede!").arg(path));
        return false;
    }
    // The page folder is made in case it is missing.
    QDir().mkpath(m_info.Infomappe);
    QString error;
    // The page's text is the entry text, or the file name when the text is empty.
    if (!StrukturSide::writePage(path, t.isEmpty() ? name : t, &error)) {
        message(QStringLiteral("Siden %1 kunne ikke skrives.\r%2").arg(path, error));
        return false;
    }
    return true;
}

bool TStrukturWorkshop::indsaetInfo(const QString &tekst, const QString &filnavn)
{
    const QString t = entryText(tekst);
    // An empty text is refused before any page is written, and the page is made before the node,
    // so a failed page adds no node.
    if (t.isEmpty() || !opretFil(t, filnavn))
        return false;
    // The file name is worked out as opretFil does, so the node's payload names the page just
    // written.
    const QString name = valg.ensTekst ? t : StrukturSide::oneLine(filnavn);
    m_info.NyNode(t, name, valg.ikonIndex, valg.sorter, valg.autoGem);
    return finish(m_info, valg.sorter, valg.autoGem);
}

bool TStrukturWorkshop::redigerInfo(const QString &tekst, const QString &filnavn)
{
    TStrukturNode *sel = m_info.Selected();
    const QString t = entryText(tekst);
    // Editing needs a selected node and a non-empty text.
    if (!sel || t.isEmpty())
        return false;
    const QString nyt = StrukturSide::oneLine(filnavn);
    if (nyt.isEmpty()) {
        message(kNoFile);
        return false;
    }
    const QString problem = StrukturSide::nameProblem(nyt, StrukturSide::NameKind::Page);
    if (!problem.isEmpty()) {
        message(problem);
        return false;
    }
    const QString gammelt = sel->payload();
    const QString nyPath = sideSti(nyt);
    const QString gammelPath = sideSti(gammelt);
    // A name that differs in more than letter case must be free, and the user must agree to it.
    if (nyt.compare(gammelt, Qt::CaseInsensitive) != 0) {
        if (QFileInfo::exists(nyPath)) {
            message(QStringLiteral("Filnavnet:\r%1\reksisterer allerede!").arg(nyt));
            return false;
        }
        if (!ask(QStringLiteral("Der er indført et nyt filnavn, der ikke er anvendt iforvejen. "
                                "Skal det nye navn anvendes?")))
            return false;
    } else if (nyt != gammelt && QFileInfo::exists(nyPath) && !samePath(nyPath, gammelPath)) {
        // Only the case differs, yet a file system that keeps case holds both pages.
        message(QStringLiteral("Filnavnet:\r%1\reksisterer allerede!").arg(nyt));
        return false;
    }
    // The page moves first: when it cannot, the entry keeps naming it.
    if (nyt != gammelt && !gammelPath.isEmpty() && QFileInfo::exists(gammelPath)) {
        // When another data node names the same page, the page is copied so that node keeps it;
        // otherwise it is renamed.
        bool sharedElsewhere = false;
        for (TStrukturNode *n : m_info.tree().preorder())
            if (n != sel && n->hasData && n->payload() == gammelt)
                sharedElsewhere = true;
        const bool moved = sharedElsewhere ? QFile::copy(gammelPath, nyPath) : renamePage(gammelPath, nyPath);
        if (!moved) {
            message(QStringLiteral("Siden %1 kunne ikke omdøbes til %2.").arg(gammelPath, nyPath));
            return false;
        }
    }
    // The node changes only after its page is in place.
    m_info.RedigerNode(t, nyt, valg.ikonIndex, valg.sorter, valg.autoGem);
    return finish(m_info, valg.sorter, valg.autoGem);
}

TEnterSvar TStrukturWorkshop::enterITekst(const QString &tekst, const QString &filnavn, bool insertAktiv)
{
    // With neither automatic naming nor text-as-name on, Enter only moves focus to the Filnavn
    // box.
    if (!valg.autoNavn && !valg.ensTekst)
        return TEnterSvar::FokusFilnavn;
    // Inserting passes a made-up dokumentN name, though with ensTekst the text still wins inside
    // indsaetInfo; editing uses the Filnavn box.
    if (insertAktiv)
        return indsaetInfo(tekst, konstruerFilnavn()) ? TEnterSvar::Indsat : TEnterSvar::Intet;
    return redigerInfo(tekst, filnavn) ? TEnterSvar::Redigeret : TEnterSvar::Intet;
}

TEnterSvar TStrukturWorkshop::enterIFilnavn(const QString &tekst, const QString &filnavn, bool insertAktiv)
{
    // Enter in Filnavn acts only when both automatic options are off, and it only inserts; in edit
    // mode it does nothing.
    if (valg.autoNavn || valg.ensTekst)
        return TEnterSvar::Intet;
    if (StrukturSide::oneLine(filnavn).isEmpty()) {
        message(QStringLiteral("Der mangler et filnavn."));
        return TEnterSvar::Intet;
    }
    if (insertAktiv && indsaetInfo(tekst, filnavn))
        return TEnterSvar::Indsat;
    return TEnterSvar::Intet;
}

QStringList TStrukturWorkshop::visFelter(const QString &payload)
{
    // Fields past the fourth are cut off and missing ones padded: "a|b" gives a, b, "", "".
    QStringList f = payload.split(u'|').mid(0, 4);
    while (f.size() < 4)
        f << QString();
    return f;
}

QString TStrukturWorkshop::objektPayload(const QStringList &bokse, const QStringList &ekstra)
{
    // Box 1 always comes first, even when empty: boxes a, "", c, "" give "a|c", so an empty middle
    // box shifts later fields forward.
    QString p = StrukturSide::oneLine(bokse.value(0));
    for (int i = 1; i < 4; ++i) {
        const QString b = StrukturSide::oneLine(bokse.value(i));
        if (!b.isEmpty())
            p += u'|' + b;
    }
    // Extra fields are appended as they are, without folding them to one line.
    for (const QString &e : ekstra)
        p += u'|' + e;
    return p;
}

bool TStrukturWorkshop::beskrivelserKanGemmes(const QStringList &bokse) const
{
    // "|" separates the stored fields: in a box it would split the user's text.
    for (const QString &b : bokse)
        if (b.contains(u'|')) {
            message(QStringLiteral("Tegnet \"|\" kan ikke bruges i beskrivelserne,\r"
                                   "da det adskiller felterne i strukturens datafil."));
            return false;
        }
    return true;
}

bool TStrukturWorkshop::indsaetObjekt(const QString &tekst, const QStringList &bokse)
{
    const QString t = entryText(tekst);
    // beskrivelserKanGemmes runs last, so its message appears only when a structure is open and
    // the text is set.
    if (!objektOpen() || t.isEmpty() || !beskrivelserKanGemmes(bokse))
        return false;
    m_objekt.NyNode(t, objektPayload(bokse), valg1.ikonIndex1, valg1.sorter, valg1.autoGem);
    return finish(m_objekt, valg1.sorter, valg1.autoGem);
}

bool TStrukturWorkshop::redigerObjekt(const QString &tekst, const QStringList &bokse)
{
    TStrukturNode *sel = m_objekt.Selected();
    const QString t = entryText(tekst);
    // Box 1 must be filled to edit, although inserting accepts it empty.
    if (!sel || t.isEmpty() || bokse.value(0).isEmpty() || !beskrivelserKanGemmes(bokse))
        return false;
    // Fields the four boxes cannot show stay as they were read.
    const QStringList ekstra = sel->payload().split(u'|').mid(4);
    m_objekt.RedigerNode(t, objektPayload(bokse, ekstra), valg1.ikonIndex1, valg1.sorter, valg1.autoGem);
    return finish(m_objekt, valg1.sorter, valg1.autoGem);
}

bool TStrukturWorkshop::finish(TStruktur &t, bool sorter, bool autoGem)
{
    // Sorting wins over saving: a sorted change is left unsaved. A change
    // whose save failed is reported; the entry itself is in the tree either way.
    if (autoGem && !sorter && t.Modified())
        gem(t);
    return true;
}

bool TStrukturWorkshop::gem(TStruktur &t)
{
    // A failure with no tree file set is silent; otherwise the tree's lastError is shown.
    if (t.GemStruktur())
        return true;
    if (!t.Strukturfile.isEmpty())
        message(QStringLiteral("Strukturen kunne ikke gemmes.\r%1").arg(t.lastError()));
    return false;
}

bool TStrukturWorkshop::sletElement(TStruktur &t)
{
    TStrukturNode *sel = t.Selected();
    if (!sel)
        return false;
    QString q;
    // Index 0 is the root, so deleting it asks about the whole structure; otherwise the question
    // mentions children when there are any.
    if (t.tree().indexOf(sel) == 0)
        q = QStringLiteral("Skal hele strukturen slettes?");
    else if (sel->childCount() > 0)
        q = QStringLiteral("Skal elementet %1 med underelementer slettes?").arg(sel->text);
    else
        q = QStringLiteral("Skal elementet %1 slettes?").arg(sel->text);
    if (!ask(q))
        return false;
    t.SletNode();
    return true;
}

bool TStrukturWorkshop::sorterAlfabetisk(TStruktur &t)
{
    // An empty tree is not sorted, and nothing is asked.
    if (t.Count() == 0 || !ask(QStringLiteral("Skal elementerne i strukturen sorteres alfabetisk?")))
        return false;
    t.AlphaSort();
    return true;
}

bool TStrukturWorkshop::maaForlade(TStruktur &t)
{
    // An unmodified tree, or one with no file, has nothing to lose, so nothing is asked.
    if (!t.Modified() || t.Strukturfile.isEmpty())
        return true;
    // Every answer keeps the work: "Ja" saves it, "Nej" (or no answer)
    // leaves the structure open as it is, and nothing else happens.
    const QString name = &t == &m_info ? m_strukturName : m_objektNavn;
    // True only for Ja followed by a successful save; Nej or a failed save keeps the tree, and the
    // caller stops.
    return ui::askQuestionAnswer(window(), {QStringLiteral("Strukturen %1 er ændret og ikke gemt.").arg(name),
                                            QStringLiteral("Skal ændringerne gemmes først?"),
                                            QStringLiteral("(Nej: strukturen bliver stående, som den er.)")})
            == ui::Answer::Ja
        && gem(t);
}

bool TStrukturWorkshop::genindlaesInfo()
{
    // Reloading is how unsaved changes are undone: nothing asks first.
    if (!infoOpen())
        return false;
    m_info.HentStruktur();
    emit infoAabnet();
    return true;
}

bool TStrukturWorkshop::genindlaesObjekt()
{
    if (!objektOpen())
        return false;
    // No question here either: the object tree is read again from its files.
    m_objekt.HentStruktur();
    emit objektAabnet();
    return true;
}

} // namespace taglund
