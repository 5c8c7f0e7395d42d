// The file operations over a temporary tree, one row per case: the tree
// before, the commands, the answers the boxes get, and the tree (with the
// trash's top level as "kurv:") and every question and message after.
#include "filboks_test.h"
#include "support/testsupport.h"

#include <fcntl.h>
#include <sys/stat.h>

using namespace taglund;
using namespace taglund::test;

namespace {

const QString kKopier = QStringLiteral("Kopiering af elementer:Skal valgte elementer kopieres?");
const QString kFlyt = QStringLiteral("Flytning af elementer:Skal valgte elementer flyttes?");
const QString kSlet = QStringLiteral("Sletning af elementer:Skal valgte elementer Slettes?");
const QString kKopiSpm = QStringLiteral("Kildemappe er undermappe til destignationsmappen.\nSkal der oprettes en kopi?");
const QString kMappeFindes = QStringLiteral("Mappen eksisterer.\nSkal alle elementer overskrives?");
const QString kSammeMappe = QStringLiteral("Kildemappe og destignationsmappe er samme mappe.");
// %1 takes the refused new name and %2 the reason, after a literal carriage return.
const QString kOmdoebt = QStringLiteral("\"a.txt\" kunne ikke omdøbes til \"%1\".\r%2");
// The reason given when a name is "." or "..", or contains a slash, a backslash or a control
// character.
const QString kUgyldigt = QStringLiteral("Et navn må ikke være . eller .. og må ikke indeholde / \\ eller styretegn.");

// Builds the per-file overwrite question, with the file name on a line of its own.
QString overskriv(const QString &name)
{
    return QStringLiteral("Skal filen\n") + name + QStringLiteral("\noverskrives?");
}

// Builds the content expected in a new page: the ".html" template lines, optionally preceded by
// one extra line. Lines are joined by CRLF and the content ends with CRLF.
QString html(const QString &first = QString())
{
    QStringList lines = THandlinger::skabelon(QStringLiteral(".html"));
    if (!first.isEmpty())
        lines.prepend(first);
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace

class TstOperations : public QObject {
    Q_OBJECT
private slots:
    void operations_data();
    void operations();
    void onlyWhatWasAskedIsDeleted();
    void commandDuringProgressIsRefused();
    void droppedPathsKeepTheirFolders();
    void progressTexts();
    void mergeKeepsTheTargetsFolders_data();
    void mergeKeepsTheTargetsFolders();
    void openSelected();
    void playListPages_data();
    void playListPages();
};

void TstOperations::operations_data()
{
    // The tree before the steps, in makeTree notation.
    QTest::addColumn<QStringList>("tree");
    // Commands run in order. "vælg" with no names clears the selection.
    QTest::addColumn<QStringList>("steps");
    // Space-separated Ja/Nej answers, handed out to the questions in the order they are asked.
    QTest::addColumn<QString>("answers");
    // Digits, each turned into one TKonfliktValg that the conflict box answers with.
    QTest::addColumn<QString>("choices");
    // The expected tree afterwards, as fb.tilstand() writes it. Trash entries carry the "kurv:"
    // prefix.
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("messages");
    // One value per step that returns something: a count, a name, or "fejl".
    QTest::addColumn<QStringList>("results");

    // An empty list for rows that expect no questions or no messages.
    const QStringList none;

    // Copy and cut.
    QTest::newRow("copy file into folder")
        << QStringList{"a.txt=A", "sub/"} << QStringList{"vælg a.txt", "kopier", "vælg sub", "sæt ind"} << "Ja" << ""
        << QStringList{"a.txt=A", "sub/", "sub/a.txt=A"} << QStringList{kKopier} << none << QStringList{"1", "1"};
    // With nothing selected, copying returns 0 and gives a message without asking anything.
    QTest::newRow("copy with nothing selected")
        << QStringList{"a.txt=A"} << QStringList{"vælg", "kopier"} << "" << ""
        << QStringList{"a.txt=A"} << none << QStringList{"Der er ikke valgt elementer til kopiering."} << QStringList{"0"};
    // Pasting into the folder that holds the copied file is refused before any question is asked.
    QTest::newRow("file into its own folder refused")
        << QStringList{"a.txt=A"} << QStringList{"vælg a.txt", "kopier", "sæt ind"} << "" << ""
        << QStringList{"a.txt=A"} << none << QStringList{"Kildemappe og destignationsmappe er samme mappe."}
        << QStringList{"1", "0"};
    // X pasted into its own parent first asks whether to make a copy, then asks for confirmation,
    // and ends as "X (1)" holding the same file.
    QTest::newRow("folder into its parent makes X (1)")
        << QStringList{"X/f.txt=F"} << QStringList{"vælg X", "kopier", "vælg", "sæt ind"} << "Ja Ja" << ""
        << QStringList{"X/", "X/f.txt=F", "X (1)/", "X (1)/f.txt=F"} << QStringList{kKopiSpm, kKopier} << none
        << QStringList{"1", "1"};
    // Answering Nej to the copy question ends the paste before the confirmation is asked.
    QTest::newRow("copies mode answered Nej")
        << QStringList{"X/"} << QStringList{"vælg X", "kopier", "vælg", "sæt ind"} << "Nej" << ""
        << QStringList{"X/"} << QStringList{kKopiSpm} << none << QStringList{"1", "0"};
    // In copies mode a file gets the " Kopi" word and a counter, while the folder gets only "
    // (1)". Both count toward the result 2.
    QTest::newRow("copies mode never overwrites a file with itself")
        << QStringList{"X/", "a.txt=A"} << QStringList{"vælg a.txt,X", "kopier", "vælg", "sæt ind"} << "Ja Ja" << ""
        << QStringList{"X/", "X (1)/", "a Kopi (1).txt=A", "a.txt=A"} << QStringList{kKopiSpm, kKopier} << none
        << QStringList{"2", "2"};
    // A cut empties the register after its paste, so the second paste returns 0 and asks nothing.
    // The expected tree lists the originals in the trash's top level.
    QTest::newRow("cut moves and empties the register")
        << QStringList{"a.txt=A", "b.txt=B", "sub/"}
        << QStringList{"vælg a.txt,b.txt", "klip", "vælg sub", "sæt ind", "vælg sub", "sæt ind"} << "Ja" << ""
        << QStringList{"sub/", "sub/a.txt=A", "sub/b.txt=B", "kurv:a.txt=A", "kurv:b.txt=B"} << QStringList{kFlyt}
        << none << QStringList{"2", "2", "0"};
    // The hidden file inside X moves with it.
    QTest::newRow("cut folder moves it whole")
        << QStringList{"X/f=F", "X/.skjult=S", "d/"} << QStringList{"vælg X", "klip", "vælg d", "sæt ind"} << "Ja" << ""
        << QStringList{"d/", "d/X/", "d/X/.skjult=S", "d/X/f=F", "kurv:X/"} << QStringList{kFlyt} << none
        << QStringList{"1", "1"};
    // A copy stays registered after its paste, so pasting it again asks again and copies again.
    QTest::newRow("copy pasted twice")
        << QStringList{"a.txt=A", "s1/", "s2/"}
        << QStringList{"vælg a.txt", "kopier", "vælg s1", "sæt ind", "vælg s2", "sæt ind"} << "Ja Ja" << ""
        << QStringList{"a.txt=A", "s1/", "s1/a.txt=A", "s2/", "s2/a.txt=A"} << QStringList{kKopier, kKopier} << none
        << QStringList{"1", "1", "1"};
    // Copying after a cut replaces it: a.txt stays where it is, and nothing reaches the trash.
    QTest::newRow("a new copy clears the cut")
        << QStringList{"a.txt=A", "s1/"} << QStringList{"vælg a.txt", "klip", "kopier", "vælg s1", "sæt ind"} << "Ja" << ""
        << QStringList{"a.txt=A", "s1/", "s1/a.txt=A"} << QStringList{kKopier} << none << QStringList{"1", "1", "1"};
    QTest::newRow("confirmation Nej copies nothing")
        << QStringList{"a.txt=A", "s1/"} << QStringList{"vælg a.txt", "kopier", "vælg s1", "sæt ind"} << "Nej" << ""
        << QStringList{"a.txt=A", "s1/"} << QStringList{kKopier} << none << QStringList{"1", "0"};
    // $ROOT in the expected message is replaced with fb.root before the comparison.
    QTest::newRow("folder into its own subtree refused")
        << QStringList{"X/Y/"} << QStringList{"vælg X", "klip", "vis X", "vælg Y", "sæt ind"} << "" << ""
        << QStringList{"X/", "X/Y/"} << none
        << QStringList{"En mappe kan ikke kopieres eller flyttes ind i sig selv\reller i en af sine egne undermapper:\r$ROOT/X"}
        << QStringList{"1", "0"};

    // The same folder reached through a link is the same folder.
    QTest::newRow("folder moved to its own place through a link becomes a copy")
        << QStringList{"a/X/f=F", "l->a"} << QStringList{"vis a", "vælg X", "klip", "vis l", "vælg", "sæt ind"} << "Ja Ja" << ""
        << QStringList{"a/", "a/X/", "a/X/f=F", "a/X (1)/", "a/X (1)/f=F", "l->a"} << QStringList{kKopiSpm, kKopier} << none
        << QStringList{"1", "1"};
    // The source and target are the same folder reached by two paths. Nej to the copy question
    // leaves both unchanged.
    QTest::newRow("folder moved to its own place through a link, Nej")
        << QStringList{"a/X/f=F", "l->a"} << QStringList{"vis a", "vælg X", "klip", "vis l", "vælg", "sæt ind"} << "Nej" << ""
        << QStringList{"a/", "a/X/", "a/X/f=F", "l->a"} << QStringList{kKopiSpm} << none << QStringList{"1", "0"};
    // Through the link, the target folder is the file's own folder, so the same-folder refusal
    // applies.
    QTest::newRow("file moved into its own folder through a link refused")
        << QStringList{"a/f.txt=F", "l->a"} << QStringList{"vis a", "vælg f.txt", "klip", "vis l", "vælg", "sæt ind"} << "" << ""
        << QStringList{"a/", "a/f.txt=F", "l->a"} << none << QStringList{kSammeMappe} << QStringList{"1", "0"};

    // Dropped files with one name from two folders clash with each other.
    QTest::newRow("two dropped files of one name: keep the first")
        << QStringList{"x/readme.txt=A", "y/readme.txt=B", "maal/"}
        << QStringList{"vis maal", "vælg", "slip x/readme.txt,y/readme.txt"} << "Ja Nej" << ""
        << QStringList{"maal/", "maal/readme.txt=A", "x/", "x/readme.txt=A", "y/", "y/readme.txt=B"}
        << QStringList{kKopier, overskriv("readme.txt")} << none << QStringList{"1"};
    // The first file goes in without a question. The second clashes with it; Ja overwrites it with
    // B, and both count toward the result 2.
    QTest::newRow("two dropped files of one name: overwrite")
        << QStringList{"x/readme.txt=A", "y/readme.txt=B", "maal/"}
        << QStringList{"vis maal", "vælg", "slip x/readme.txt,y/readme.txt"} << "Ja Ja" << ""
        << QStringList{"maal/", "maal/readme.txt=B", "x/", "x/readme.txt=A", "y/", "y/readme.txt=B"}
        << QStringList{kKopier, overskriv("readme.txt")} << none << QStringList{"2"};
    // Here the target already holds readme.txt, so the conflict box is shown. Choice 3 gives both
    // dropped files numbered Kopi names, while the old file stays.
    QTest::newRow("two dropped files of a name the target holds: Opret kopier")
        << QStringList{"x/readme.txt=A", "y/readme.txt=B", "maal/readme.txt=gl"}
        << QStringList{"vis maal", "vælg", "slip x/readme.txt,y/readme.txt"} << "Ja Ja" << "3"
        << QStringList{"maal/", "maal/readme Kopi (1).txt=A", "maal/readme Kopi (2).txt=B", "maal/readme.txt=gl", "x/",
                       "x/readme.txt=A", "y/", "y/readme.txt=B"}
        << QStringList{kKopier, QStringLiteral("Hvad skal der gøres:Der eksisterer 2 filer med samme navn. readme.txt,readme.txt")}
        << none << QStringList{"2"};

    // Conflicts.
    const QStringList three{"a.txt=A", "b.txt=B", "c.txt=C", "d/b.txt=gl", "d/c.txt=gl"};
    // Selects three files and pastes them into d, which already holds b.txt and c.txt.
    const QStringList pasteThree{"vælg a.txt,b.txt,c.txt", "kopier", "vælg d", "sæt ind"};
    // The box names both conflicting files, comma-separated, after their count.
    const QString box = QStringLiteral("Hvad skal der gøres:Der eksisterer 2 filer med samme navn. b.txt,c.txt");
    // The sources stay where they are in every conflict row, since these rows copy.
    const QStringList src{"a.txt=A", "b.txt=B", "c.txt=C"};
    // Going by the row names, choice 3 is "Opret kopier", 0 is "Overskriv ingen", 1 is "Overskriv
    // alle" and 2 is "Spørg hver gang".
    QTest::newRow("conflicts: Opret kopier")
        << three << pasteThree << "Ja Ja" << "3"
        << src + QStringList{"d/", "d/a.txt=A", "d/b Kopi (1).txt=B", "d/b.txt=gl", "d/c Kopi (1).txt=C", "d/c.txt=gl"}
        << QStringList{kKopier, box} << none << QStringList{"3", "3"};
    // Neither conflicting file is written, so only a.txt counts toward the paste.
    QTest::newRow("conflicts: Overskriv ingen")
        << three << pasteThree << "Ja Ja" << "0" << src + QStringList{"d/", "d/a.txt=A", "d/b.txt=gl", "d/c.txt=gl"}
        << QStringList{kKopier, box} << none << QStringList{"3", "1"};
    QTest::newRow("conflicts: Overskriv alle")
        << three << pasteThree << "Ja Ja" << "1" << src + QStringList{"d/", "d/a.txt=A", "d/b.txt=B", "d/c.txt=C"}
        << QStringList{kKopier, box} << none << QStringList{"3", "3"};
    // The first two answers go to the confirmation and the conflict box. The last two answer the
    // per-file questions: Ja for b.txt, Nej for c.txt.
    QTest::newRow("conflicts: Spørg hver gang")
        << three << pasteThree << "Ja Ja Ja Nej" << "2" << src + QStringList{"d/", "d/a.txt=A", "d/b.txt=B", "d/c.txt=gl"}
        << QStringList{kKopier, box, overskriv("b.txt"), overskriv("c.txt")} << none << QStringList{"3", "2"};
    // With Nej for the conflict box, the chosen "Overskriv alle" is not applied, and only the file
    // without a conflict is pasted.
    QTest::newRow("conflict box closed without Forsæt")
        << three << pasteThree << "Ja Nej" << "1" << src + QStringList{"d/", "d/a.txt=A", "d/b.txt=gl", "d/c.txt=gl"}
        << QStringList{kKopier, box} << none << QStringList{"3", "1"};
    // Folders named a.txt and b.txt count as conflicts for files of those names. They stay, and
    // the files arrive as numbered copies.
    QTest::newRow("conflicts with folders of the names: Opret kopier")
        << QStringList{"a.txt=A", "b.txt=B", "d/a.txt/", "d/b.txt/"} << QStringList{"vælg a.txt,b.txt", "kopier", "vælg d", "sæt ind"}
        << "Ja Ja" << "3"
        << QStringList{"a.txt=A", "b.txt=B", "d/", "d/a Kopi (1).txt=A", "d/a.txt/", "d/b Kopi (1).txt=B", "d/b.txt/"}
        << QStringList{kKopier, QStringLiteral("Hvad skal der gøres:Der eksisterer 2 filer med samme navn. a.txt,b.txt")}
        << none << QStringList{"2", "2"};
    // The file answered Nej stays in the source. Only the moved a.txt shows up in the trash.
    QTest::newRow("move: one conflict answered Nej stays")
        << QStringList{"a.txt=A", "b.txt=B", "d/b.txt=gl"} << QStringList{"vælg a.txt,b.txt", "klip", "vælg d", "sæt ind"}
        << "Ja Nej" << "" << QStringList{"b.txt=B", "d/", "d/a.txt=A", "d/b.txt=gl", "kurv:a.txt=A"}
        << QStringList{kFlyt, overskriv("b.txt")} << none << QStringList{"2", "1"};
    // Nej to the folder-exists question moves nothing: both X folders keep their content.
    QTest::newRow("move: folder exists answered Nej")
        << QStringList{"X/f=ny", "d/X/f=gl"} << QStringList{"vælg X", "klip", "vælg d", "sæt ind"} << "Ja Nej" << ""
        << QStringList{"X/", "X/f=ny", "d/", "d/X/", "d/X/f=gl"} << QStringList{kFlyt, kMappeFindes} << none
        << QStringList{"1", "0"};
    // Ja merges the folders. f is overwritten with the source's content, g is added, and h stays.
    QTest::newRow("folder exists answered Ja merges")
        << QStringList{"X/f=ny", "X/g=G", "d/X/f=gl", "d/X/h=H"} << QStringList{"vælg X", "kopier", "vælg d", "sæt ind"}
        << "Ja Ja" << ""
        << QStringList{"X/", "X/f=ny", "X/g=G", "d/", "d/X/", "d/X/f=ny", "d/X/g=G", "d/X/h=H"}
        << QStringList{kKopier, kMappeFindes} << none << QStringList{"1", "1"};

    // Links are elements of their own.
    QTest::newRow("a link is copied as a link")
        << QStringList{"X/lnk->../ude", "ude/v=V", "d/"} << QStringList{"vælg X", "kopier", "vælg d", "sæt ind"} << "Ja" << ""
        << QStringList{"X/", "X/lnk->ude", "d/", "d/X/", "d/X/lnk->ude", "ude/", "ude/v=V"} << QStringList{kKopier}
        << none << QStringList{"1", "1"};
    // The link is copied as a link, so copying X does not recurse through it into X again.
    QTest::newRow("a link back up the tree ends")
        << QStringList{"X/f=F", "X/igen->../X", "d/"} << QStringList{"vælg X", "kopier", "vælg d", "sæt ind"} << "Ja" << ""
        << QStringList{"X/", "X/f=F", "X/igen->X", "d/", "d/X/", "d/X/f=F", "d/X/igen->X"} << QStringList{kKopier} << none
        << QStringList{"1", "1"};

    // Delete.
    QTest::newRow("delete to the trash")
        << QStringList{"a.txt=A", "X/f=F", "bliver"} << QStringList{"vælg a.txt,X", "slet"} << "Ja" << ""
        << QStringList{"bliver", "kurv:X/", "kurv:a.txt=A"} << QStringList{kSlet} << none << QStringList{"2"};
    // Nej to the delete question leaves the file where it is and returns 0.
    QTest::newRow("delete answered Nej")
        << QStringList{"a.txt=A"} << QStringList{"vælg a.txt", "slet"} << "Nej" << ""
        << QStringList{"a.txt=A"} << QStringList{kSlet} << none << QStringList{"0"};
    // "slet permanent" with nothing selected gives a message and asks nothing.
    QTest::newRow("delete with nothing selected")
        << QStringList{"a.txt=A"} << QStringList{"vælg", "slet permanent"} << "" << ""
        << QStringList{"a.txt=A"} << none << QStringList{"Der er ikke valgt elementer til sletning."} << QStringList{"0"};
    // Deleting X removes the link inside it, but not the folder the link points at.
    QTest::newRow("delete permanently never follows a link")
        << QStringList{"X/lnk->../ude", "ude/vigtig=V"} << QStringList{"vælg X", "slet permanent"} << "Ja" << ""
        << QStringList{"ude/", "ude/vigtig=V"} << QStringList{kSlet} << none << QStringList{"1"};
    // The link is removed, while the folder it points at and its content remain.
    QTest::newRow("delete the shown folder's link to a folder")
        << QStringList{"ude/v=V", "til->ude"} << QStringList{"vælg til", "slet permanent"} << "Ja" << ""
        << QStringList{"ude/", "ude/v=V"} << QStringList{kSlet} << none << QStringList{"1"};

    // New folder, rename, new text file.
    QTest::newRow("two new folders")
        << QStringList{} << QStringList{"ny mappe", "ny mappe"} << "" << "" << QStringList{"Ny mappe/", "Ny mappe (1)/"}
        << none << none << QStringList{"Ny mappe", "Ny mappe (1)"};
    // A plain file named "Ny mappe" is enough to push the new folder to "(1)".
    QTest::newRow("new folder beside a file of that name")
        << QStringList{"Ny mappe=x"} << QStringList{"ny mappe"} << "" << "" << QStringList{"Ny mappe=x", "Ny mappe (1)/"}
        << none << none << QStringList{"Ny mappe (1)"};
    // The new name is given without an extension, and ".txt" is kept from the old one.
    QTest::newRow("rename keeps the extension")
        << QStringList{"rapport.txt=R"} << QStringList{"omdøb rapport.txt|noter"} << "" << "" << QStringList{"noter.txt=R"}
        << none << none << QStringList{"noter.txt"};
    // A clash with an existing name gives the next free numbered name rather than a refusal.
    QTest::newRow("rename to an existing name")
        << QStringList{"noter.txt=N", "rapport.txt=R"} << QStringList{"omdøb rapport.txt|noter"} << "" << ""
        << QStringList{"noter (1).txt=R", "noter.txt=N"} << none << none << QStringList{"noter (1).txt"};
    // A rename that changes only case is carried out as it stands.
    QTest::newRow("rename case only")
        << QStringList{"brev.txt=b"} << QStringList{"omdøb brev.txt|Brev.txt"} << "" << "" << QStringList{"Brev.txt=b"}
        << none << none << QStringList{"Brev.txt"};
    // Here the case-only rename would hit a different file that exists, so it gets a counter.
    QTest::newRow("rename case only onto another file")
        << QStringList{"Brev.txt=B", "brev.txt=b"} << QStringList{"omdøb brev.txt|Brev.txt"} << "" << ""
        << QStringList{"Brev (1).txt=b", "Brev.txt=B"} << none << none << QStringList{"Brev (1).txt"};
    // The renamed folder brings its content along into "A (1)".
    QTest::newRow("rename a folder onto an existing one")
        << QStringList{"A/", "B/b"} << QStringList{"omdøb B|A"} << "" << "" << QStringList{"A/", "A (1)/", "A (1)/b"}
        << none << none << QStringList{"A (1)"};
    // Each bad name becomes a row. Every row expects the name a.txt to survive.
    for (const char *bad : {"a/b", "a\\b", ".", "..", "", "tab\there", "ny\nlinje"}) {
        // An emptied name is a change of mind; any other refusal is said.
        const QString name = QString::fromUtf8(bad);
        // An empty name gives no message. Every other refusal is reported with the rule text.
        const QStringList said = name.isEmpty() ? none : QStringList{kOmdoebt.arg(name, kUgyldigt)};
        // %s puts the raw name into the row name, so each row is told apart in the output.
        QTest::addRow("rename refused: %s", bad)
            << QStringList{"a.txt=A"} << QStringList{QStringLiteral("omdøb a.txt|") + name} << "" << ""
            << QStringList{"a.txt=A"} << none << said << QStringList{"a.txt"};
    }
    // 300 characters plus ".txt" is longer than the 255-byte name limit of common Linux file
    // systems, so the disk itself refuses it.
    const QString lang = QString(300, u'n') + QStringLiteral(".txt");
    QTest::newRow("rename that the disk refuses is said")
        << QStringList{"a.txt=A"} << QStringList{QStringLiteral("omdøb a.txt|") + lang} << "" << ""
        << QStringList{"a.txt=A"} << none << QStringList{kOmdoebt.arg(lang, "Navnet er for langt.")} << QStringList{"a.txt"};
    QTest::newRow("rename a file onto a folder's name")
        << QStringList{"noter.txt/", "rapport.txt=R"} << QStringList{"omdøb rapport.txt|noter.txt"} << "" << ""
        << QStringList{"noter (1).txt=R", "noter.txt/"} << none << none << QStringList{"noter (1).txt"};
    // A folder named Hjemmeside.html pushes the new file to "(1)". As an html file, it gets the
    // page template.
    QTest::newRow("new file beside a folder of that name")
        << QStringList{"Hjemmeside.html/"} << QStringList{"tekstfil Hjemmeside.html"} << "" << ""
        << QStringList{"Hjemmeside (1).html=" + html(), "Hjemmeside.html/"} << none << none
        << QStringList{"Hjemmeside (1).html"};
    // When creating the file fails, the step records "fejl" and no file is left behind.
    QTest::newRow("new file the disk refuses is said")
        << QStringList{} << QStringList{QStringLiteral("tekstfil ") + lang} << "" << "" << QStringList{} << none
        << QStringList{QStringLiteral("Filen \"") + lang + QStringLiteral("\" kunne ikke oprettes.\rNavnet er for langt.")}
        << QStringList{"fejl"};
    QTest::newRow("new file with a bad name is said")
        << QStringList{} << QStringList{QStringLiteral("tekstfil a/b.txt")} << "" << "" << QStringList{} << none
        << QStringList{QStringLiteral("Filen \"a/b.txt\" kunne ikke oprettes.\r") + kUgyldigt} << QStringList{"fejl"};
    QTest::newRow("rename unchanged")
        << QStringList{"a.txt=A"} << QStringList{"omdøb a.txt|a.txt"} << "" << "" << QStringList{"a.txt=A"} << none << none
        << QStringList{"a.txt"};
    QTest::newRow("new html file beside one of that name")
        << QStringList{"side.html=x"} << QStringList{"tekstfil side.html"} << "" << ""
        << QStringList{"side (1).html=" + html(), "side.html=x"} << none << none << QStringList{"side (1).html"};
    // An asp file gets the template with the VBSCRIPT directive as an extra first line.
    QTest::newRow("new asp file")
        << QStringList{} << QStringList{"tekstfil s.asp"} << "" << ""
        << QStringList{"s.asp=" + html("<%@LANGUAGE=\"VBSCRIPT\" CODEPAGE=\"1252\"%>")} << none << none
        << QStringList{"s.asp"};
    QTest::newRow("new wsf file")
        << QStringList{} << QStringList{"tekstfil j.wsf"} << "" << ""
        << QStringList{"j.wsf=<job id=\"\">\r\n<script language=\"VBScript\">\r\n\r\n</script>\r\n</job>\r\n"} << none << none
        << QStringList{"j.wsf"};
    // noter.txt is created empty. So is STOR.HTML, since its expected entry has no "=" content
    // even though its extension is upper-case html.
    QTest::newRow("new text file of another type is empty")
        << QStringList{} << QStringList{"tekstfil noter.txt", "tekstfil STOR.HTML"} << "" << ""
        << QStringList{"STOR.HTML", "noter.txt"} << none << none << QStringList{"noter.txt", "STOR.HTML"};

    // The trash.
    const QString kurv = QStringLiteral("Papirkurven indeholder 1 element: 1 bytes (1 bytes)\nSkal papirkurven tømmes?\n"
                                        "Elementerne slettes permanent.");
    // The trash text counts a.txt's one-byte content "A". Emptying it leaves only "b" in the tree.
    QTest::newRow("empty the trash")
        << QStringList{"a.txt=A", "b"} << QStringList{"vælg a.txt", "slet", "tøm"} << "Ja Ja" << "" << QStringList{"b"}
        << QStringList{kSlet, kurv} << none << QStringList{"1", "1"};
    QTest::newRow("empty the trash answered Nej")
        << QStringList{"a.txt=A"} << QStringList{"vælg a.txt", "slet", "tøm"} << "Ja Nej" << ""
        << QStringList{"kurv:a.txt=A"} << QStringList{kSlet, kurv} << none << QStringList{"1", "0"};
    // An empty trash gives a message without a question, and the call still returns true.
    QTest::newRow("empty trash asks nothing")
        << QStringList{} << QStringList{"tøm"} << "" << "" << QStringList{} << none << QStringList{"Papirkurven er tom."}
        << QStringList{"1"};
}

void TstOperations::operations()
{
    QFETCH(QStringList, tree);
    QFETCH(QStringList, steps);
    QFETCH(QString, answers);
    QFETCH(QString, choices);
    QFETCH(QStringList, after);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, results);

    Filboks fb;
    makeTree(fb.root, tree);
    // The answers are queued before any step runs, so every question in the row draws from one
    // queue.
    fb.svar(answers);
    // Each choice digit becomes one conflict-box result; for example "3" becomes TKonfliktValg(3).
    for (const QChar c : choices)
        fb.dialoger.konfliktValg << TKonfliktValg(c.digitValue());
    fb.vis(QString());
    QStringList got;
    for (const QString &step : steps) {
        const QString arg = step.section(u' ', 1);
        // QStringLiteral keeps "æ" intact, since the source is UTF-8.
        if (step.startsWith(QStringLiteral("vælg"))) {
            QVERIFY2(fb.vaelg(arg.split(u',', Qt::SkipEmptyParts)), qPrintable(step));
        } else if (step.startsWith(QLatin1String("vis "))) {
            fb.funk.makeStruktur2(fb.path(arg), true, true);
        } else if (step == QLatin1String("kopier") || step == QLatin1String("klip")) {
            // The argument is true for "klip" and false for "kopier"; the returned count is
            // recorded.
            got << QString::number(fb.funk.CopyElementer(step == QLatin1String("klip")));
        } else if (step == QStringLiteral("sæt ind")) {
            got << QString::number(fb.funk.PasteElementer());
        } else if (step.startsWith(QLatin1String("slet"))) {
            // "slet" passes true and "slet permanent" passes false, as the trash rows and the
            // permanent rows expect.
            got << QString::number(fb.funk.DeleteElementer(step == QLatin1String("slet")));
        } else if (step == QLatin1String("ny mappe")) {
            QVERIFY(fb.funk.NyMappe(fb.funk.Grundmappe));
            // The new folder's row is the one left in editing, so its text is the name the folder
            // got.
            got << fb.liste.text(fb.liste.editing);
        } else if (step.startsWith(QStringLiteral("omdøb "))) {
            // The part before "|" is the current name. Everything after it is the new name, which
            // may be empty.
            const QString oldName = arg.section(u'|', 0, 0), newName = arg.section(u'|', 1);
            QVERIFY(fb.vaelg({oldName}));
            // RenameNode returns the name that results, whether the rename was made, numbered or
            // refused.
            got << fb.funk.RenameNode(fb.liste.selected(), oldName, newName, false);
        } else if (step.startsWith(QLatin1String("tekstfil "))) {
            // Type 0 is the plain text-file case. On failure the row expects "fejl", and the
            // selection check is skipped.
            if (!fb.funk.SkrivTekstfil(arg, 0)) {
                got << QStringLiteral("fejl");
                continue;
            }
            // A new file becomes the selected row and funk.Filnavn.
            QCOMPARE(fb.liste.text(fb.liste.selected()), QFileInfo(fb.funk.Filnavn).fileName());
            got << QFileInfo(fb.funk.Filnavn).fileName();
        } else if (step.startsWith(QLatin1String("slip "))) {
            // Files dropped from the desktop's file manager: always a copy.
            fb.funk.InitRegister();
            for (const QString &p : arg.split(u',', Qt::SkipEmptyParts))
                QVERIFY(fb.funk.RegisterElements(fb.path(p)));
            got << QString::number(fb.funk.PasteElementer(false));
        } else if (step == QStringLiteral("tøm")) {
            // The bool result is recorded as "1" or "0".
            got << QString::number(int(fb.funk.EmptyRecycleBin(true, fb.funk.Grundmappe)));
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
    QCOMPARE(fb.tilstand(), after);
    QCOMPARE(fb.script.asked, asked);
    QStringList expectedMessages;
    // $ROOT stands for this run's temporary root, so it is replaced before the comparison.
    for (QString m : messages)
        expectedMessages << m.replace(QLatin1String("$ROOT"), fb.root);
    QCOMPARE(fb.script.messages, expectedMessages);
    QCOMPARE(got, results);
    // No dialog is left open and the box is not busy after any row.
    QVERIFY(!fb.dialoger.aaben);
    QVERIFY(!fb.funk.optaget());
    // The list always shows the disk as it is.
    QStringList listed = QDir(fb.funk.Grundmappe).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    QStringList shown = fb.texts();
    std::sort(listed.begin(), listed.end());
    std::sort(shown.begin(), shown.end());
    QCOMPARE(shown, listed);
}

// "Slet permanent" deletes what the question listed, even when the list's
// selection changes while the question is open.
void TstOperations::onlyWhatWasAskedIsDeleted()
{
    Filboks fb;
    makeTree(fb.root, {"a.txt=A", "b.txt=B"});
    fb.vis(QString());
    QVERIFY(fb.vaelg({"a.txt"}));
    fb.svar(QStringLiteral("Ja"));
    // underBekraeft runs while the question is open and adds b.txt to the selection.
    fb.dialoger.underBekraeft = [&] { fb.liste.setSelected(1, true); };
    QCOMPARE(fb.funk.DeleteElementer(false), 1);
    // The question listed only a.txt, and that list is what gets deleted.
    QCOMPARE(fb.dialoger.bekraeftelser.first().filer, QStringList{"a.txt"});
    QCOMPARE(fb.dialoger.bekraeftelser.first().destination, QStringLiteral("Ingen: Elementerne slettes permanent."));
    // b.txt, selected while the question was open, survives.
    QCOMPARE(snapshot(fb.root), QStringList{"b.txt=B"});
}

// Pending events during the progress window may try other commands; they
// are refused, and the running paste ends as it would have.
void TstOperations::commandDuringProgressIsRefused()
{
    Filboks fb;
    makeTree(fb.root, {"a.txt=A", "b.txt=B", "d/", "e/"});
    fb.vis(QString());
    QVERIFY(fb.vaelg({"a.txt", "b.txt"}));
    QCOMPARE(fb.funk.CopyElementer(true), 2);
    QVERIFY(fb.vaelg({"d"}));
    // Both answers are queued ahead of the paste, before the hook's calls can draw on them.
    fb.svar(QStringLiteral("Ja Ja"));
    QList<int> inner;
    // underVejs runs while the progress window is open. The guard lets the nested calls run only
    // once.
    fb.dialoger.underVejs = [&] {
        if (!inner.isEmpty())
            return;
        // Each refused command returns 0, and NyMappe's false is recorded as 0 too.
        inner << fb.funk.PasteElementer() << fb.funk.DeleteElementer(false) << fb.funk.CopyElementer(false)
              << int(fb.funk.NyMappe(fb.root));
        fb.funk.makeStruktur2(fb.path("e"), true, true);
    };
    QCOMPARE(fb.funk.PasteElementer(), 2);
    QCOMPARE(inner, (QList<int>{0, 0, 0, 0}));
    // Four messages are expected, the first being the busy text.
    QCOMPARE(fb.script.messages.size(), 4);
    QVERIFY(fb.script.messages.first().startsWith(QLatin1String("Filboksen er i gang med en anden handling.")));
    // The folder switch tried during the paste did not take effect.
    QCOMPARE(fb.funk.Grundmappe, fb.root);
    // The cut paste still finished with both files.
    QCOMPARE(snapshot(fb.path("d")), (QStringList{"a.txt=A", "b.txt=B"}));
    QVERIFY(!QFileInfo::exists(fb.path("Ny mappe")));
}

// A drop registers each path whole, however long, and a file is copied
// from its own folder even when the dropped files come from several.
void TstOperations::droppedPathsKeepTheirFolders()
{
    Filboks fb;
    // Three folder levels of 120 characters each make the path to dyb.txt longer than 255
    // characters, as checked below.
    const QString longName = QString(120, u'l');
    const QString deep = longName + u'/' + longName + u'/' + longName;
    makeTree(fb.root, {deep + QStringLiteral("/dyb.txt=D"), "x/a.txt=A", "y/b.txt=B", "maal/"});
    QVERIFY(fb.path(deep + QStringLiteral("/dyb.txt")).size() > 255);
    fb.vis(QStringLiteral("maal"));
    fb.funk.InitRegister();
    QVERIFY(fb.funk.RegisterElements(fb.path("x/a.txt")));
    QVERIFY(fb.funk.RegisterElements(fb.path(deep + QStringLiteral("/dyb.txt"))));
    QVERIFY(fb.funk.RegisterElements(fb.path("y/b.txt")));
    // A path that does not exist is rejected and not registered.
    QVERIFY(!fb.funk.RegisterElements(fb.path("findes/ikke")));
    // Clearing the selection makes the paste target the shown folder, maal.
    fb.vaelg({});
    fb.svar(QStringLiteral("Ja"));
    QCOMPARE(fb.funk.PasteElementer(false), 3);
    QCOMPARE(snapshot(fb.path("maal")), (QStringList{"a.txt=A", "b.txt=B", "dyb.txt=D"}));
    // The long path copies without any message.
    QCOMPARE(fb.script.messages, QStringList{});
}

// Pasting a folder onto one of its name merges them: a folder that was
// there keeps its own permissions and times, a folder the paste made takes
// its source's.
void TstOperations::mergeKeepsTheTargetsFolders_data()
{
    QTest::addColumn<bool>("merge");        // d/X and d/X/Y exist before the paste
    QTest::addColumn<QString>("checked");   // the folder looked at afterwards
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("sourceTime");   // its modification time is the source's
    // Source folders are set to mode 0750 and the year 2001. Target folders that existed
    // beforehand get 0700 or 0711 and the year 2010.
    QTest::newRow("merged folder keeps its private mode") << true << "d/X" << 0700 << false;
    QTest::newRow("merged sub-folder keeps its own") << true << "d/X/Y" << 0711 << false;
    QTest::newRow("new sub-folder in a merge takes the source's") << true << "d/X/Z" << 0750 << true;
    QTest::newRow("new folder takes the source's") << false << "d/X" << 0750 << true;
    QTest::newRow("new sub-folder takes the source's") << false << "d/X/Y" << 0750 << true;
}

void TstOperations::mergeKeepsTheTargetsFolders()
{
    QFETCH(bool, merge);
    QFETCH(QString, checked);
    QFETCH(int, mode);
    QFETCH(bool, sourceTime);
    Filboks fb;
    makeTree(fb.root, {"X/f=F", "X/Y/g=G", "X/Z/h=H", "d/"});
    // Sets a folder's permission bits, and sets both its access and modification times to 1 June
    // of year y at 12:00 local time.
    auto set = [&](const QString &rel, int m, int y) {
        const QByteArray p = QFile::encodeName(fb.path(rel));
        QVERIFY(::chmod(p.constData(), mode_t(m)) == 0);
        const QDateTime t(QDate(y, 6, 1), QTime(12, 0));
        const struct timespec times[2] = {{t.toSecsSinceEpoch(), 0}, {t.toSecsSinceEpoch(), 0}};
        QVERIFY(::utimensat(AT_FDCWD, p.constData(), times, 0) == 0);
    };
    if (merge) {
        // Creates d/X and d/X/Y, so the paste has to merge into folders that already exist.
        makeTree(fb.root, {"d/X/Y/"});
        set(QStringLiteral("d/X/Y"), 0711, 2010);
        set(QStringLiteral("d/X"), 0700, 2010);
    }
    // Every source folder gets the same mode and year, so a copied value shows as 0750 and 2001.
    for (const char *f : {"X/Y", "X/Z", "X"})
        set(QString::fromLatin1(f), 0750, 2001);
    fb.vis(QString());
    QVERIFY(fb.vaelg({"X"}));
    QCOMPARE(fb.funk.CopyElementer(), 1);
    QVERIFY(fb.vaelg({"d"}));
    // The first answer confirms the copy. The second answers the folder-exists question asked when
    // d/X is already there.
    fb.svar(QStringLiteral("Ja Ja"));
    QCOMPARE(fb.funk.PasteElementer(), 1);
    struct stat st;
    QVERIFY(::stat(QFile::encodeName(fb.path(checked)).constData(), &st) == 0);
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
    QCOMPARE(int(st.st_mode & 07777), mode);
    // A merged folder's time is its own: what it was, or the paste's own
    // change of its contents; never the source's.
    QCOMPARE(QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec).date().year() == 2001, sourceTime);
    // Only entries with "=" are kept, which are the files, to confirm every file arrived whatever
    // the folder settings.
    QCOMPARE(snapshot(fb.path("d/X")).filter(QRegularExpression("=")), (QStringList{"Y/g=G", "Z/h=H", "f=F"}));
}

void TstOperations::progressTexts()
{
    // 1536 / 1024 gives "1,50 KB", and one file from one folder uses the singular words.
    QCOMPARE(TInformation::kopierInfoTekst(1, 1, 1536), QStringLiteral("Der kopieres 1 fil fra 1 mappe: 1,50 KB"));
    // 1200 is grouped as "1.200" in the Danish locale.
    QCOMPARE(TInformation::kopierInfoTekst(1200, 3, 512), QStringLiteral("Der kopieres 1.200 filer fra 3 mapper: 512 bytes"));
    QCOMPARE(TInformation::sletInfoTekst(1, 10), QStringLiteral("Der slettes 1 element: 10 bytes"));
    QCOMPARE(TInformation::sletInfoTekst(2, 4096), QStringLiteral("Der slettes 2 elementer: 4,00 KB"));
    Filboks fb;
    // The selected X and c hold 5 + 1 + 3 = 9 bytes in three files, spread over X and X/Y, which
    // gives "3 filer fra 2 mapper: 9 bytes".
    makeTree(fb.root, {"X/a=12345", "X/Y/b=1", "c=123", "d/"});
    fb.vis(QString());
    QVERIFY(fb.vaelg({"X", "c"}));
    fb.funk.CopyElementer();
    fb.vaelg({"d"});
    fb.svar(QStringLiteral("Ja"));
    QCOMPARE(fb.funk.PasteElementer(), 2);
    // The preparation text comes first, then the count once the selection has been measured.
    QCOMPARE(fb.dialoger.infoTekster,
             (QStringList{"Kopiering forberedes", "Der kopieres 3 filer fra 2 mapper: 9 bytes"}));
    QCOMPARE(fb.dialoger.totalProcent, 0);   // reset when done
    // The progress window is opened only once for the whole paste.
    QCOMPARE(fb.dialoger.aabninger, 1);
}

void TstOperations::openSelected()
{
    Filboks fb;
    makeTree(fb.root, {"a.txt", "b.html", "sub/"});
    fb.vis(QString());
    QStringList opened;
    // setAabner replaces the opener with a lambda that only records file names.
    fb.funk.setAabner([&](const QString &p) { opened << QFileInfo(p).fileName(); });
    QVERIFY(fb.vaelg({"sub", "a.txt", "b.html"}));
    // The folder in the selection is skipped, and the two files open in list order.
    QCOMPARE(fb.funk.OpenElementer(), 2);
    QCOMPARE(opened, (QStringList{"a.txt", "b.html"}));
}

// QTEST_MAIN needs only the class declaration above, so the member definitions after it still
// belong to this test.
QTEST_MAIN(TstOperations)
// A play list lists every selected entry whose name has an extension (a
// folder "x.old" too), in list order, in a new page in the shown folder.
void TstOperations::playListPages_data()
{
    // Type selects the page kind and also indexes the names array in the test.
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("golden");
    QTest::newRow("music") << 2 << QStringList{"a.mp3", "b.ogg"} << "musikliste.html";
    // The folder "x.old" has an extension and is listed. "noext" has none and is left out.
    QTest::newRow("films with a folder") << 1 << QStringList{"x.old", "film.mp4", "noext"} << "filmliste.html";
    QTest::newRow("pictures") << 3 << QStringList{"p.png"} << "billedliste.html";
}

void TstOperations::playListPages()
{
    QFETCH(int, type);
    QFETCH(QStringList, selected);
    QFETCH(QString, golden);
    // Index 0 is unused, because the rows use types 1 to 3.
    static const char *const names[] = {"", "Film_afspilningsliste.html", "Musik_afspilningsliste.html",
                                        "Billed_afspilningsliste.html"};
    Filboks fb;
    // Files with "=" and nothing after it are created empty.
    makeTree(fb.root, {"a.mp3=", "b.ogg=", "film.mp4=", "noext=", "p.png=", "x.old/"});
    // The default name is taken beforehand, so the new page has to get the " (1)" name and must
    // leave this file alone.
    test::writeAll(fb.path(QString::fromLatin1(names[type])), "taken");
    fb.vis(QString());
    QVERIFY(fb.vaelg(selected));
    QVERIFY(fb.funk.SkrivTekstfil(QString::fromLatin1(names[type]), type));
    // The name taken already is kept; the new page gets a free one and is selected.
    QCOMPARE(test::readAll(fb.path(QString::fromLatin1(names[type]))), QByteArray("taken"));
    QCOMPARE(fb.liste.text(fb.liste.selected()), QFileInfo(fb.funk.Filnavn).fileName());
    QVERIFY(fb.funk.Filnavn.endsWith(" (1).html"));
    const QByteArray page = test::readAll(fb.funk.Filnavn);
    // QFINDTESTDATA looks the golden file up relative to the test's source and build folders.
    QByteArray expected = test::readAll(QFINDTESTDATA("golden/" + golden));
    QVERIFY(!expected.isEmpty());
    // $BASE in the golden page stands for this run's root with a trailing separator.
    expected.replace("$BASE", (fb.root + u'/').toUtf8());
    // First CRLF becomes LF, then every LF becomes CRLF, so the golden page ends up with CRLF
    // everywhere whatever endings it was saved with.
    expected.replace("\r\n", "\n").replace("\n", "\r\n");
    // Comparing as strings makes a mismatch print readable text.
    QCOMPARE(QString::fromUtf8(page), QString::fromUtf8(expected));
}

#include "tst_operations.moc"
