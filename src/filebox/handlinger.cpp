/*
 * Implements the file box's actions on the Struktur2 list. These cover registering copied or cut
 * elements, deleting to the trash or permanently with a progress window, creating and renaming
 * entries, writing template files and play lists, changing the selection, opening files and
 * emptying the trashes. Most actions check FOptaget first, and the long ones keep it set through
 * an Optaget guard. After a change, the list is rebuilt with makeStruktur2 and the affected entry
 * is selected again. Failures are shown to the user; the caller sees only a count, false or the
 * old name.
 */
#include "filebox/handlinger.h"
#include "filebox/afspilningsliste.h"

#include "platform/filetree.h"
#include "platform/trash.h"
#include "ui/questions.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cstdio>
#include <sys/stat.h>

namespace taglund {

namespace {

// Guards an operation that hands control to pending events while it runs.
struct Optaget {
    // Holds a reference, so the guarded bool must outlive the guard. The destructor clears the
    // flag on any exit from the scope, an early break included.
    bool &flag;
    explicit Optaget(bool &f) : flag(f) { flag = true; }
    ~Optaget() { flag = false; }
};

// Rejects what cannot be one name in one folder: empty, "." and "..", any '/' or '\\', control
// characters below 0x20 and DEL. So "a/b" fails and "a.b" passes.
bool gyldigtNavn(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

} // namespace

THandlinger::THandlinger(QObject *parent)
    : TFilMappeInfo(parent), m_papirkurv(platform::TPapirkurv::homeTrashFolder())
{
}

THandlinger::~THandlinger() = default;

// Returns true, after telling the user, while another action holds FOptaget; callers then stop
// without changes.
bool THandlinger::afvisHvisOptaget()
{
    if (!FOptaget)
        return false;
    ui::showInfo(nullptr, QStringLiteral("Filboksen er i gang med en anden handling.\rVent til den er færdig."));
    return true;
}

// Lists only the names of the registered files; folders in FCopyListe1 are left out.
QStringList THandlinger::copyListe2() const
{
    QStringList names;
    for (const QString &p : FCopyFiler)
        names << getLastDirectory(p);
    return names;
}

int THandlinger::CopyElementer(bool klip)
{
    if (afvisHvisOptaget())
        return 0;
    // The register is cleared before the selection is checked, so a copy with nothing selected
    // also drops the previous register.
    InitRegister();
    // A new copy always replaces the cut flag, so a later paste of copied
    // elements can never move them.
    FSletAfterCopy = false;
    if (!Struktur2 || Struktur2->selected() < 0) {
        ui::showInfo(nullptr, QStringLiteral("Der er ikke valgt elementer til kopiering."));
        return 0;
    }
    SourceMappe = Grundmappe;
    SourceDirectory = Bibmappe;
    int n = 0;
    for (int i = 0; i < Struktur2->count(); ++i) {
        if (!Struktur2->isSelected(i))
            continue;
        ++n;
        const StrukturRec r = Struktur2->rec(i);
        // Folders are registered by mappe and files by filnavn; the returned count includes both.
        if (r.erMappe())
            FCopyListe1 << r.mappe;
        else
            FCopyFiler << r.filnavn;
    }
    // The cut flag is set only after the register is filled, so the early return for an empty
    // selection leaves it false.
    FSletAfterCopy = klip;
    return n;
}

void THandlinger::InitRegister()
{
    FCopyListe1.clear();
    FCopyFiler.clear();
    FSletAfterCopy = false;
}

bool THandlinger::RegisterElements(const QString &path)
{
    // A trailing slash is dropped, except for "/" alone, so "/a/b/" registers "/a/b" with source
    // "/a". Each call appends to the register and overwrites both source folders with this path's
    // parent.
    const QString p = path.size() > 1 && path.endsWith(u'/') ? path.chopped(1) : path;
    const QFileInfo fi(p);
    // QFileInfo follows links, so a link to a folder goes to FCopyListe1. Any other existing
    // element goes to FCopyFiler.
    if (fi.isDir())
        FCopyListe1 << p;
    else if (platform::entryExists(p))
        FCopyFiler << p;
    else
        return false;
    SourceMappe = parentOf(p);
    SourceDirectory = SourceMappe;
    return true;
}

bool THandlinger::sletFil(const QString &aFilename, bool toPapirkurv)
{
    // If nothing of that name exists, the method returns false before either removal is tried.
    if (!platform::entryExists(aFilename))
        return false;
    if (toPapirkurv)
        return platform::TPapirkurv::send(aFilename);
    return platform::removeTree(aFilename);
}

void THandlinger::genopbyg(const QString &gammelForaelder)
{
    // The delete may have removed Grundmappe itself; the list then falls back to the parent
    // recorded before deleting.
    if (!QFileInfo(Grundmappe).isDir())
        Grundmappe = gammelForaelder;
    makeStruktur2(Grundmappe, false, true);
}

int THandlinger::DeleteElementer(bool tilPapirkurven)
{
    if (afvisHvisOptaget())
        return 0;
    FDeleteListe1.clear();
    FDeleteListe2.clear();
    if (!Struktur2 || Struktur2->selected() < 0) {
        ui::showInfo(nullptr, QStringLiteral("Der er ikke valgt elementer til sletning."));
        return 0;
    }
    TBekraeftelse b;
    for (int i = 0; i < Struktur2->count(); ++i) {
        if (!Struktur2->isSelected(i))
            continue;
        const StrukturRec r = Struktur2->rec(i);
        if (r.erMappe()) {
            FDeleteListe1 << r.mappe;
            b.mapper << getLastDirectory(r.mappe);
        } else {
            FDeleteListe2 << r.filnavn;
            b.filer << getLastDirectory(r.filnavn);
        }
    }
    b.caption = QStringLiteral("Sletning af elementer");
    b.spoergsmaal = QStringLiteral("Skal valgte elementer Slettes?");
    b.ikon = TBekraeftelse::Slet;
    b.kilde = getSelectedMappe();
    b.destination = tilPapirkurven ? QStringLiteral("Papirkurv") : QStringLiteral("Ingen: Elementerne slettes permanent.");
    // A permanent delete has "no" preselected in the question.
    b.nejForvalgt = !tilPapirkurven;
    // Returns 0 when declined or nothing is selected, -1 when any element fails, and otherwise the
    // number deleted.
    if (!spoergBekraeft(b))
        return 0;

    // From here on only what the question listed is deleted, whatever the
    // list shows by now.
    const QStringList mapper = FDeleteListe1, filer = FDeleteListe2;
    // Taken before deleting, since Grundmappe may be among what is removed.
    const QString foraelder = parentOf(Grundmappe);
    int resultat = 0;
    QString fejl;
    {
        Optaget guard(FOptaget);
        aabnFremdrift(QStringLiteral("Sletning forberedes"), int(mapper.size()));
        QList<qint64> andele;
        for (const QString &m : mapper) {
            struct stat st;
            // Unlike QFileInfo, lstat does not follow links. A link to a folder therefore counts
            // as one element with a share of at least 1, not as the linked folder's contents.
            const bool link = ::lstat(QFile::encodeName(m).constData(), &st) == 0 && S_ISLNK(st.st_mode);
            // andele holds each element's share of the progress bar. Files get at least 1 so every
            // element moves the bar, and a negative folder count is clamped to 0.
            andele << (link ? qMax<qint64>(1, taelFil(m)) : qMax<qint64>(0, taelMappe(m)));
            vindue()->setTaelle(int(andele.size()));
        }
        for (const QString &f : filer)
            andele << qMax<qint64>(1, taelFil(f));
        FAntalElementer = int(mapper.size() + filer.size());
        vindue()->setInfo(sletInfoTekst(FAntalElementer, FTotalBytes));
        vindue()->setRestTekst(QLocale().toString(FAntalElementer));

        const QStringList alle = mapper + filer;
        // The loop stops at the first failure and leaves later elements in place; resultat is then
        // -1 even if earlier ones were deleted.
        for (int i = 0; i < alle.size(); ++i) {
            QString hvorfor;
            bool ok;
            if (tilPapirkurven) {
                ok = platform::TPapirkurv::send(alle[i], &hvorfor);
            } else {
                // A large folder takes a while: the bar moves with every
                // file, and the windows stay alive meanwhile.
                QString hvilket;
                qint64 slettet = 0;
                ok = platform::removeTree(alle[i], &hvilket, &hvorfor, [&](qint64 bytes) {
                    // The bar never moves past an element's share. With a share of 100 and reports
                    // of 60 and 60, the second report adds only 40. Whatever is left in andele[i]
                    // is added by elementFaerdig, so the total matches what was counted.
                    const qint64 del = qMin(bytes, andele.value(i) - slettet);
                    slettet += del;
                    delFaerdig(del);
                });
                // A failure deep inside a folder puts the inner element's path in front of the
                // reason.
                if (!ok && hvilket != alle[i])
                    hvorfor = hvilket + QStringLiteral(": ") + hvorfor;
                andele[i] -= slettet;
            }
            if (!ok) {
                fejl = alle[i] + u'\r' + hvorfor;
                break;
            }
            elementFaerdig(andele.value(i));
        }
        // The progress window closes and the guard clears FOptaget before the error message and
        // the rebuild run.
        lukFremdrift();
        resultat = fejl.isEmpty() ? int(alle.size()) : -1;
    }
    if (!fejl.isEmpty())
        ui::showInfo(nullptr, QStringLiteral("Der er opstået en fejl.\r\rKunne ikke slettes:\r") + fejl);
    // The list is rebuilt whether or not every deletion succeeded, so it shows what really
    // remains.
    genopbyg(foraelder);
    return resultat;
}

bool THandlinger::NyMappe(const QString &aDirectory)
{
    if (afvisHvisOptaget())
        return false;
    // Any element of the name blocks a folder, not only another folder.
    const QString path = makeUniqueElement(join(aDirectory, QStringLiteral("Ny mappe")));
    // The first free name is "Ny mappe", then "Ny mappe (1)", "Ny mappe (2)" and so on.
    if (!QDir().mkdir(path)) {
        ui::showInfo(nullptr, QStringLiteral("Der kunne ikke oprettes en ny mappe.\rDer opstod en fejl."));
        return false;
    }
    // The folder that received the new folder is listed again. The new row is selected alone and
    // opened for editing so its name can be typed at once.
    makeStruktur2(aDirectory, false, true);
    if (Struktur2) {
        for (int i = 0; i < Struktur2->count(); ++i) {
            if (Struktur2->rec(i).erMappe() && Struktur2->rec(i).mappe == path) {
                Struktur2->selectOnly(i);
                infoStruktur2();
                Struktur2->startEdit(i);
                break;
            }
        }
    }
    return true;
}

// Returns the name the entry should show: the old one on refusal or failure, otherwise the final
// last component. That name may differ from newNodeName by a kept extension or a counter. While
// busy, the method refuses without a message.
QString THandlinger::RenameNode(int entry, const QString &oldNodeName, const QString &newNodeName, bool nyMappe)
{
    if (FOptaget)
        return oldNodeName;
    if (!nyMappe && newNodeName == oldNodeName)
        return oldNodeName;
    if (!gyldigtNavn(newNodeName)) {
        // An emptied name is taken as a change of mind.
        if (!newNodeName.isEmpty())
            ui::showInfo(nullptr, omdoebFejl(oldNodeName, newNodeName,
                                             QStringLiteral("Et navn må ikke være . eller .. og må ikke indeholde / \\ eller styretegn.")));
        return oldNodeName;
    }
    const QString base = Grundmappe;
    const QString oldPath = join(base, oldNodeName);
    const bool mappe = QFileInfo(oldPath).isDir();
    QString newPath = join(base, newNodeName);
    // A file keeps its extension when the new name gives none. "a.txt" renamed "b" becomes
    // "b.txt", while "b.md" stays "b.md"; folders are taken as typed.
    if (!mappe) {
        const QString oldExt = extOf(oldNodeName);
        if (extOf(newNodeName).isEmpty() && !oldExt.isEmpty())
            newPath += oldExt;
    }
    if (newPath == oldPath)
        return oldNodeName;
    // A new name that only differs by case is another name here; a file
    // system that ignores case reports the same element for both, and that
    // is the one case where the target may "exist".
    const bool sammeElement = platform::sameEntry(oldPath, newPath);
    if (!sammeElement && platform::entryExists(newPath))
        newPath = mappe ? makeUniqueElement(newPath) : makeUniqueFil(newPath);
    QString hvorfor;
    bool ok;
    if (sammeElement) {
        // The plain rename runs only when both names are the same element, so nothing else can be
        // replaced. Every other rename goes through renameNoReplace.
        ok = ::rename(QFile::encodeName(oldPath).constData(), QFile::encodeName(newPath).constData()) == 0;
        if (!ok)
            hvorfor = platform::systemError(errno);
    } else {
        ok = platform::renameNoReplace(oldPath, newPath, &hvorfor);
    }
    if (!ok) {
        ui::showInfo(nullptr, omdoebFejl(oldNodeName, getLastDirectory(newPath), hvorfor));
        // The list shows what the folder really holds.
        makeStruktur2(Grundmappe, false, true);
        return oldNodeName;
    }
    // The list is rebuilt so the entry moves to its place in the order.
    makeStruktur2(Grundmappe, false, true);
    if (Struktur2) {
        for (int i = 0; i < Struktur2->count(); ++i) {
            const StrukturRec r = Struktur2->rec(i);
            // Folders are found by mappe and files by filnavn.
            if ((mappe && r.erMappe() && r.mappe == newPath) || (!mappe && r.filnavn == newPath)) {
                Struktur2->selectOnly(i);
                infoStruktur2();
                break;
            }
        }
    }
    Q_UNUSED(entry);
    // entry plays no part; the result comes from newPath.
    return getLastDirectory(newPath);
}

QStringList THandlinger::skabelon(const QString &extS)
{
    const QStringList html{"<!DOCTYPE html>", "<html>", "<head>", "<title></title>", "</head>",
                           "<body>", "", "</body>", "</html>"};
    // Extensions are compared exactly, so ".HTML" or an unknown type gets an empty list and the
    // new file is written empty. ".asp" gets the HTML lines after one directive line.
    if (extS == QLatin1String(".html"))
        return html;
    if (extS == QLatin1String(".asp"))
        return QStringList{"<%@LANGUAGE=\"VBSCRIPT\" CODEPAGE=\"1252\"%>"} + html;
    if (extS == QLatin1String(".wsf"))
        return {"<job id=\"\">", "<script language=\"VBScript\">", "", "</script>", "</job>"};
    return {};
}

QString THandlinger::omdoebFejl(const QString &gammelt, const QString &nyt, const QString &hvorfor)
{
    return QStringLiteral("\"") + gammelt + QStringLiteral("\" kunne ikke omdøbes til \"") + nyt + QStringLiteral("\".\r")
           + hvorfor;
}

bool THandlinger::SkrivTekstfil(const QString &aFilename, int aFiltype)
{
    // aFiltype 0 writes a template file, and 1 to 3 write a play list built by afspilningsside.
    // Other values, or a busy box, return false without a message.
    if (FOptaget || aFiltype < 0 || aFiltype > 3)
        return false;
    const QString hvad = aFiltype == 0 ? QStringLiteral("Filen") : QStringLiteral("Afspilningslisten");
    if (!gyldigtNavn(aFilename)) {
        ui::showInfo(nullptr, hvad + QStringLiteral(" \"") + aFilename + QStringLiteral("\" kunne ikke oprettes.\r")
                                  + QStringLiteral("Et navn må ikke være . eller .. og må ikke indeholde / \\ eller styretegn."));
        return false;
    }
    QStringList lines;
    if (aFiltype == 0) {
        lines = skabelon(extOf(aFilename));
    } else {
        // Every selected entry whose name has an extension, folders too.
        QStringList items;
        if (Struktur2)
            for (int i = 0; i < Struktur2->count(); ++i)
                if (Struktur2->isSelected(i) && !extOf(Struktur2->text(i)).isEmpty())
                    items << Struktur2->text(i);
        // A list of nothing to play is no page worth leaving in the folder.
        if (items.isEmpty()) {
            ui::showInfo(nullptr, QStringLiteral("Der er ikke valgt nogen filer med en filtype, så der er ikke "
                                                 "skrevet nogen afspilningsliste."));
            return false;
        }
        lines = afspilningsside(aFiltype, join(Grundmappe, QString()), items);
    }
    QByteArray bytes;
    for (const QString &l : lines)
        bytes += l.toUtf8() + "\r\n";
    // The name is chosen free, and the write never replaces what another
    // program may have put there in the meantime.
    TKopiFejl fejl;
    // Up to five tries, with the free name chosen again each time. A try is repeated only when the
    // failed target has come to exist meanwhile; any other failure ends the loop.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QString target = makeUniqueFil(join(Grundmappe, aFilename));
        // On success, the list is rebuilt, Filnavn becomes the new path and the matching file row
        // is selected alone.
        if (skrivNyFil(bytes, target, false, &fejl)) {
            makeStruktur2(Grundmappe, false, true);
            Filnavn = target;
            const QString name = getLastDirectory(target);
            if (Struktur2)
                for (int i = 0; i < Struktur2->count(); ++i)
                    if (Struktur2->text(i) == name && !Struktur2->rec(i).erMappe()) {
                        Struktur2->selectOnly(i);
                        break;
                    }
            return true;
        }
        // Only a name taken since it was chosen is worth another try.
        if (!platform::entryExists(target))
            break;
    }
    // A play list is written where the user may not look: its whole path says where.
    const QString sti = fejl.element.isEmpty() ? join(Grundmappe, aFilename) : fejl.element;
    ui::showInfo(nullptr, hvad + QStringLiteral(" \"") + (aFiltype == 0 ? getLastDirectory(sti) : sti)
                              + QStringLiteral("\" kunne ikke oprettes.\r") + fejl.aarsag);
    return false;
}

void THandlinger::SelectMapperFiler(int actionNumber)
{
    if (!Struktur2 || Struktur2->count() == 0)
        return;
    const int n = Struktur2->count();
    // Inverting an all-selected list is treated as clearing, which also clears Filnavn. For
    // example, 4 of 4 selected becomes none selected with no current file.
    if (actionNumber == 3 && Struktur2->selectedCount() == n)
        actionNumber = 2;
    for (int i = 0; i < n; ++i) {
        switch (actionNumber) {
        case 1: Struktur2->setSelected(i, true); break;
        case 2: Struktur2->setSelected(i, false); break;
        case 3: Struktur2->setSelected(i, !Struktur2->isSelected(i)); break;
        // An unknown action returns at the first row, before anything is changed.
        default: return;
        }
    }
    if (actionNumber == 2)
        Filnavn.clear();
}

int THandlinger::OpenElementer()
{
    // Without an open callback, nothing is opened and 0 is returned.
    if (!Struktur2 || !m_aabn)
        return 0;
    QStringList paths;
    // Only selected rows that are regular files on disk are collected. All of them are gathered
    // before the first one is opened.
    for (int i = 0; i < Struktur2->count(); ++i) {
        const StrukturRec r = Struktur2->rec(i);
        if (Struktur2->isSelected(i) && !r.erMappe() && QFileInfo(r.filnavn).isFile())
            paths << r.filnavn;
    }
    for (const QString &p : std::as_const(paths))
        m_aabn(p);
    return int(paths.size());
}

bool THandlinger::EmptyRecycleBin(bool Confirm, const QString &aDrive)
{
    Q_UNUSED(aDrive);   // every disk's trash is emptied, not one drive's
    if (afvisHvisOptaget())
        return false;
    // The home trash and the trash of every mounted disk that has one.
    QList<platform::TPapirkurv> kurve{platform::TPapirkurv(m_papirkurv)};
    // When m_monteringer is set, it replaces the system's list of mount points.
    const QStringList monteringer = m_monteringer ? m_monteringer() : platform::mountPoints();
    for (const QString &t : platform::TPapirkurv::topdirTrashes(monteringer))
        if (QDir::cleanPath(t) != QDir::cleanPath(m_papirkurv))
            kurve << platform::TPapirkurv(t);
    platform::TPapirkurv::Indhold indhold;
    QList<platform::TPapirkurv> fulde;
    for (const platform::TPapirkurv &k : std::as_const(kurve)) {
        const platform::TPapirkurv::Indhold i = k.count();
        // Only trashes that hold something are summed and later emptied.
        if (i.elementer == 0)
            continue;
        fulde << k;
        indhold.elementer += i.elementer;
        indhold.bytes += i.bytes;
    }
    // If every trash is empty, the method tells the user and returns true.
    if (indhold.elementer == 0) {
        ui::showInfo(nullptr, QStringLiteral("Papirkurven er tom."));
        return true;
    }
    if (Confirm) {
        // One element reads "1 element" and three read "3 elementer". An extra line gives the
        // number of drives when more than one trash holds something.
        const QString antal = indhold.elementer == 1 ? QStringLiteral("1 element")
                                                     : QLocale().toString(indhold.elementer) + QStringLiteral(" elementer");
        QStringList linjer{QStringLiteral("Papirkurven indeholder ") + antal + QStringLiteral(": ") + getSizeTekst(indhold.bytes)};
        if (fulde.size() > 1)
            linjer << QStringLiteral("Papirkurvene på ") + QString::number(fulde.size()) + QStringLiteral(" drev tømmes.");
        linjer << QStringLiteral("Skal papirkurven tømmes?") << QStringLiteral("Elementerne slettes permanent.");
        if (!dialoger()->spoergNejForvalgt(linjer))
            return false;
    }
    QStringList fejl;
    {
        Optaget guard(FOptaget);
        for (platform::TPapirkurv &k : fulde) {
            QString hvorfor;
            // A failing trash does not stop the others; each failure is collected with its folder
            // and reason. The callback keeps the windows alive while emptying.
            if (!k.empty(&hvorfor, [this] { holdVinduerILive(); }))
                fejl << k.folder() + QStringLiteral(":\r") + hvorfor;
        }
    }
    if (!fejl.isEmpty()) {
        // Any failure returns false after one message that lists every failed trash.
        ui::showError(nullptr, (fejl.size() == 1 ? QStringLiteral("Papirkurven kunne ikke tømmes.\r")
                                                 : QStringLiteral("Disse papirkurve kunne ikke tømmes:\r"))
                                   + fejl.join(u'\r'));
        return false;
    }
    return true;
}

QString THandlinger::fejlTekst(const QString &head, const QList<TKopiFejl> &fejl)
{
    QString t = head + QStringLiteral("\r\rKunne ikke kopieres:");
    // At most five failures are listed; 8 failures show five lines followed by "og 3 flere.".
    const int vist = qMin<int>(int(fejl.size()), 5);
    for (int i = 0; i < vist; ++i)
        t += u'\r' + fejl[i].element + QStringLiteral(" (") + fejl[i].aarsag + u')';
    if (fejl.size() > vist)
        t += QStringLiteral("\rog ") + QString::number(fejl.size() - vist) + QStringLiteral(" flere.");
    return t;
}

} // namespace taglund
