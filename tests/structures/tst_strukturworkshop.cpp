// The structure constructor's engine on a copy of a small install: each
// golden case names an operation, the answers given to its questions, and a
// folder holding what it must change (changes.txt), the bytes of every file
// it writes (files/), and the questions and messages shown (dialog.txt).
// TAGLUND_REGEN_GOLDEN=1 writes the folders from what the engine does.
#include "konstruktoerhelp.h"
#include "core/text/paths.h"
#include "strukturtesthelp.h"
#include "structures/strukturlib.h"
#include "structures/strukturside.h"
#include "structures/strukturworkshop.h"
#include "support/goldenswitch.h"
#include "ui/questions.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace taglund;
using namespace taglund::test;
using A = ui::Answer;

namespace {

using Op = std::function<void(TStrukturWorkshop &)>;

// Selects the entry in the tree itself, without a view. If the text is missing, QVERIFY2 records a
// failure here.
void pick(TStruktur &s, const QString &text)
{
    TStrukturNode *n = byText(s, text);
    QVERIFY2(n, qPrintable(text));
    s.select(n);
}

// name also names the case's folder of expected results. answers are handed to the scripted
// questions in order. prepare runs before the "before" snapshot, so files it writes count as the
// starting state, not as changes made by op.
struct GoldenCase {
    const char *name;
    QList<A> answers;
    Op op;
    Op prepare = {};  // runs before the snapshot
};

// Built once and shared: golden_data makes one row per index and golden() looks the case up by
// that index, so each name must be unique as a row and as a folder.
const QList<GoldenCase> &goldenCases()
{
    static const QList<GoldenCase> cases{
        {"opret", {}, [](TStrukturWorkshop &w) { w.opretInfo("Minstruktur"); }},
        {"opret_css_afvist", {}, [](TStrukturWorkshop &w) { w.opretInfo("css"); }},
        {"indsaet_autonavn_enstekst", {},
         [](TStrukturWorkshop &w) {
             w.aabnInfo("Syv");
             w.enterITekst("Window", "Window", true);
         }},
        {"indsaet_sorteret_autogem", {},
         [](TStrukturWorkshop &w) {
             w.aabnInfo("Syv");
             w.valg.sorter = true;
             w.valg.ikonIndex = 3;
             w.indsaetInfo("Alfa", "Alfa");
         }},
        {"fn_nummer", {},
         [](TStrukturWorkshop &w) {
             w.aabnInfo("Syv");
             w.valg.ensTekst = false;
             w.enterITekst("Ny side", "", true);
         }},
        {"fn_optaget", {},
         [](TStrukturWorkshop &w) {
             w.aabnInfo("Syv");
             w.valg.ensTekst = false;
             w.enterITekst("Ny side", "", true);
         },
         [](TStrukturWorkshop &w) {
             // Takes the name dokument7.html before the same op as fn_nummer runs, so comparing
             // the two cases shows how a numbered file name is chosen when the next one is already
             // in use.
             writeAll(joinPath(w.strukturDir(), "Syv/tekstfiler/dokument7.html"), "optaget\r\n");
         }},
        {"indsaet_side_findes", {},
         [](TStrukturWorkshop &w) {
             w.aabnInfo("Syv");
             w.indsaetInfo("Side1", "Side1");
         }},
        {"indsaet_tegn_escaped", {},
         [](TStrukturWorkshop &w) {
             w.aabnInfo("Syv");
             w.valg.ensTekst = false;
             // The title mixes markup characters, a Greek letter, a character outside the BMP and
             // a Danish letter, while the file name stays plain; the golden page records how the
             // title is escaped.
             w.indsaetInfo(QString::fromUtf8("a<b & \"c\" \u03a9 \U0001F600 æ"), "escape");
         }},
        {"omdoeb_ja", {A::Ja},
         [](TStrukturWorkshop &w) {
             w.aabnInfo("Syv");
             pick(w.info(), "Side5");
             // omdoeb_ja and omdoeb_nej run the same edit and differ only in the answer queued, so
             // their golden folders isolate what that answer changes.
             w.redigerInfo("Side fem", "Fem");
         }},
        {"omdoeb_nej", {A::Nej},
         [](TStrukturWorkshop &w) {
             w.aabnInfo("Syv");
             pick(w.info(), "Side5");
             w.redigerInfo("Side fem", "Fem");
         }},
        {"omdoeb_kun_bogstavstoerrelse", {},
         [](TStrukturWorkshop &w) {
             w.aabnInfo("Syv");
             pick(w.info(), "Side5");
             w.redigerInfo("Side5", "side5");
         }},
        {"omdoeb_delt_side", {A::Ja},
         [](TStrukturWorkshop &w) {
             w.aabnInfo("Syv");
             pick(w.info(), "Igen tre");
             w.valg.ikonIndex = 3;
             w.redigerInfo("Igen tre", "Tre");
         }},
        {"omdoeb_til_eksisterende", {},
         [](TStrukturWorkshop &w) {
             w.aabnInfo("Syv");
             pick(w.info(), "Side5");
             // The new file name is that of an existing entry's page.
             w.redigerInfo("Side5", "Side1");
         }},
        {"slet_beskyttet", {}, [](TStrukturWorkshop &w) { w.sletInfo("Programmet"); }},
        {"slet_tilladt", {A::Ja}, [](TStrukturWorkshop &w) { w.sletInfo("Html5"); }},
        {"slet_fortrudt", {A::Nej}, [](TStrukturWorkshop &w) { w.sletInfo("Html5"); }},
        {"slet_ingen_valgt", {}, [](TStrukturWorkshop &w) { w.sletInfo(""); }},
        {"slet_element_delt_side", {A::Ja},
         [](TStrukturWorkshop &w) {
             w.aabnInfo("Syv");
             pick(w.info(), "Side3");
             w.sletElement(w.info());
             // The delete is followed by an explicit save, so the rewritten tree file is among the
             // recorded changes.
             w.gem(w.info());
         }},
        {"konverter", {}, [](TStrukturWorkshop &w) { w.konverter("Mine"); }},
        {"konverter_navn_findes", {}, [](TStrukturWorkshop &w) { w.konverter("html5"); }},
        {"opret_objekt", {},
         [](TStrukturWorkshop &w) {
             w.opretObjekt("Egen");
             w.indsaetObjekt("Def", {"Definition", "", "Tredje", ""});
         }},
        {"opret_objekt_afvist_par", {}, [](TStrukturWorkshop &w) { w.opretObjekt("window"); }},
        {"slet_objekt_indbygget", {}, [](TStrukturWorkshop &w) { w.sletObjekt("ASP"); }},
        {"slet_objekt", {A::Ja}, [](TStrukturWorkshop &w) { w.sletObjekt("Mine"); }},
        {"rediger_objekt_ekstra_felter", {},
         [](TStrukturWorkshop &w) {
             w.aabnObjekt("Mine");
             pick(w.objekt(), "Document");
             w.valg1.ikonIndex1 = 2;
             // The first box holds a CRLF line break, and only four boxes are passed to an entry
             // whose stored payload has more fields.
             w.redigerObjekt("Document", {"Ny\r\ndefinition", "document.body", "a", "b"});
         }},
    };
    return cases;
}

// Paths in messages are shown below "<rod>", the install root.
QString dialogText(const ui::Script &s, const QString &root)
{
    QStringList out;
    for (const QString &q : s.asked)
        out << QStringLiteral("? ") + QString(q).replace(u'\n', QStringLiteral(" / "));
    for (const QString &m : s.messages)
        out << QStringLiteral("! ") + QString(m).replace(u'\r', QStringLiteral(" / "));
    // The root passed in is the temporary folder above "Program", so a message path appears as
    // "<rod>" followed by the Program folder.
    return out.join(u'\n').replace(QDir::toNativeSeparators(root), QStringLiteral("<rod>")) + u'\n';
}

} // namespace

class TestStrukturWorkshop : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

    // Unlike the fixture in the form tests, this one installs no script; each test sets one just
    // around the calls it checks and clears it afterwards.
    struct Install {
        TempRoot root;
        QString program = root.file("Program");
        Install() { copyTree(konstruktoerData("base"), program); }
        std::unique_ptr<TStrukturWorkshop> workshop() const
        {
            // Program root with a trailing separator, "Struktur" without one, "Script" with one,
            // matching the host used by the form tests.
            return std::make_unique<TStrukturWorkshop>(withTrailingSeparator(program), joinPath(program, "Struktur"),
                                                       withTrailingSeparator(joinPath(program, "Script")));
        }
    };

private slots:
    // HOME and XDG_DATA_HOME point into a temporary folder, so files sent to the recycle bin stay
    // inside the test. The Danish locale is made the default once for every test in this class.
    void initTestCase()
    {
        // Pages sent to the recycle bin land in a bin of our own.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath("share")));
        QDir().mkpath(m_home.filePath("share"));
        QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    }

    void golden_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < goldenCases().size(); ++i)
            QTest::newRow(goldenCases()[i].name) << i;
    }

    // The steps run in this order: prepare, snapshot, install the script with the case's answers,
    // run op, remove the script, snapshot again, then diff. Only what op does shows up in
    // changes.txt and dialog.txt.
    void golden()
    {
        QFETCH(int, index);
        const GoldenCase &c = goldenCases()[index];
        Install in;
        auto w = in.workshop();
        if (c.prepare)
            c.prepare(*w);
        const auto before = snapshot(in.program);
        ui::Script script;
        script.answers = c.answers;
        ui::setScript(&script);
        c.op(*w);
        ui::setScript(nullptr);
        const auto after = snapshot(in.program);
        const QStringList changed = changes(before, after);
        const QString dialog = dialogText(script, in.root.path());

        const QString dir = konstruktoerData(c.name);
        // Regeneration first deletes the case folder so files from an earlier run do not linger,
        // then writes the new results; the comparisons below then pass against what was just
        // written.
        if (regenerateGoldens()) {
            QDir(dir).removeRecursively();
            writeAll(dir + "/changes.txt", (changed.join(u'\n') + u'\n').toUtf8());
            writeAll(dir + "/dialog.txt", dialog.toUtf8());
            // The first two characters of each change line are skipped to get the path. Lines
            // starting with "-" are removals and lines ending in "/" are folders, so only the
            // other lines have bytes stored under files/.
            for (const QString &line : changed)
                if (!line.startsWith(u'-') && !line.endsWith(u'/'))
                    writeAll(dir + "/files/" + line.mid(2), after.value(line.mid(2)));
        }
        // Both sides end with a newline, matching the newline added when changes.txt is written.
        QCOMPARE(changed.join(u'\n') + u'\n', QString::fromUtf8(readAll(dir + "/changes.txt")));
        QCOMPARE(dialog, QString::fromUtf8(readAll(dir + "/dialog.txt")));
        for (const QString &line : changed)
            if (!line.startsWith(u'-') && !line.endsWith(u'/'))
                QCOMPARE(after.value(line.mid(2)), readAll(dir + "/files/" + line.mid(2)));
    }

    // A name typed by the user never reaches outside its folder, for any of
    // the places a name becomes a path.
    void namesStayInTheirFolder_data()
    {
        // why is a fragment expected in every message, one per way a name can be refused.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        QTest::newRow("slash") << "a/b" << "/ eller \\";
        QTest::newRow("backslash") << "a\\b" << "/ eller \\";
        QTest::newRow("dotdot") << ".." << "\"..\"";
        QTest::newRow("dotdot inside") << "x..y" << "\"..\"";
        QTest::newRow("leading blank") << " x" << "mellemrum";
        QTest::newRow("trailing blank") << "x " << "mellemrum";
        QTest::newRow("only blanks") << "   " << "mellemrum";
        QTest::newRow("tab") << "a\tb" << "styretegn";
        QTest::newRow("windows chars") << "a?b" << ": * ? \" < > |";
        QTest::newRow("not cp1252") << QString::fromUtf8("a\u03a9") << "ikke kan gemme";
    }

    // The same bad name goes to five entry points, each of which turns a name into a path. Each
    // must refuse with exactly one message and no question, even with three Ja answers queued. No
    // file may change, and Syv keeps its 7 entries.
    void namesStayInTheirFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, why);
        Install in;
        auto w = in.workshop();
        w->aabnInfo("Syv");
        pick(w->info(), "Side5");
        w->valg.ensTekst = false;
        const auto before = snapshot(in.program);
        ui::Script script;
        script.answers = {A::Ja, A::Ja, A::Ja};
        ui::setScript(&script);
        QVERIFY(!w->opretInfo(name));
        QVERIFY(!w->opretObjekt(name));
        QVERIFY(!w->indsaetInfo("Tekst", name));
        QVERIFY(!w->opretFil("Tekst", name));
        QVERIFY(!w->redigerInfo("Side5", name));
        ui::setScript(nullptr);
        QCOMPARE(script.asked, QStringList());
        QCOMPARE(script.messages.size(), 5);
        for (const QString &m : script.messages)
            QVERIFY2(m.contains(why), qPrintable(m));
        QCOMPARE(changes(before, snapshot(in.program)), QStringList());
        QCOMPARE(w->info().Count(), 7);
    }

    // Ω is U+03A9, so it becomes &#937;. The emoji becomes &#128512;, its whole code point rather
    // than two UTF-16 halves. Danish letters and € are kept as they are, and CRLF collapses to one
    // space.
    void escapingOfPageTexts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("markup") << "<b>&\"" << "&lt;b&gt;&amp;&quot;";
        QTest::newRow("danish stays") << QString::fromUtf8("æøå €") << QString::fromUtf8("æøå €");
        QTest::newRow("greek") << QString::fromUtf8("\u03a9") << "&#937;";
        QTest::newRow("outside bmp") << QString::fromUtf8("\U0001F600") << "&#128512;";
        QTest::newRow("line break") << "a\r\nb" << "a b";
    }

    void escapingOfPageTexts()
    {
        QFETCH(QString, title);
        QFETCH(QString, escaped);
        const QStringList lines = StrukturSide::pageLines(title);
        // pageLines always yields 16 lines here; the title sits at index 3 and the heading at
        // index 11, and both must carry the same escaped text.
        QCOMPARE(lines.size(), 16);
        QCOMPARE(lines[3], "<title>" + escaped + "</title>");
        QCOMPARE(lines[11], "<div class=\"overskrift\">" + escaped + "</div>");
    }

    // A file put where the pages folder should be makes the page write fail. The insert is refused
    // with one message, and the tree keeps 7 entries and stays unmodified, so no entry is added
    // without its page.
    void unwritablePageInsertsNothing()
    {
        Install in;
        auto w = in.workshop();
        w->aabnInfo("Syv");
        // The pages folder is a file: nothing can be written into it.
        const QString pages = joinPath(in.program, "Struktur/Syv/tekstfiler");
        QVERIFY(QDir(pages).removeRecursively());
        writeAll(pages, "ikke en mappe");
        ui::Script script;
        ui::setScript(&script);
        QVERIFY(!w->indsaetInfo("Window", "Window"));
        ui::setScript(nullptr);
        QCOMPARE(script.messages.size(), 1);
        QVERIFY2(script.messages[0].startsWith("Siden "), qPrintable(script.messages[0]));
        QVERIFY(script.messages[0].contains("kunne ikke skrives"));
        QCOMPARE(w->info().Count(), 7);
        QVERIFY(!w->info().Modified());
    }

    // A 300-character file name makes the rename fail after Ja. The selected entry keeps its text
    // and data "Side5", and the old page is still on disk.
    void failedRenameChangesNothing()
    {
        Install in;
        auto w = in.workshop();
        w->aabnInfo("Syv");
        pick(w->info(), "Side5");
        const QString tooLong(300, u'x');  // no file system holds a name this long
        ui::Script script;
        script.answers = {A::Ja};
        ui::setScript(&script);
        QVERIFY(!w->redigerInfo("Side fem", tooLong));
        ui::setScript(nullptr);
        QCOMPARE(script.messages.size(), 1);
        QVERIFY(script.messages[0].contains("kunne ikke omdøbes"));
        QCOMPARE(w->info().Selected()->text, QString("Side5"));
        QCOMPARE(w->info().SelectedData(), QString("Side5"));
        QVERIFY(QFileInfo::exists(joinPath(in.program, "Struktur/Syv/tekstfiler/Side5.html")));
    }

    // Only the empty file name produces a message. With nothing selected, delete and both edit
    // commands return false without any message or question, so the script ends with a single
    // message.
    void editNeedsAFileName()
    {
        Install in;
        auto w = in.workshop();
        w->aabnInfo("Syv");
        pick(w->info(), "Side5");
        ui::Script script;
        ui::setScript(&script);
        QVERIFY(!w->redigerInfo("Side fem", ""));
        // Delete and the two entry commands do nothing without a selection.
        w->info().select(nullptr);
        QVERIFY(!w->sletElement(w->info()));
        QVERIFY(!w->redigerInfo("Side fem", "Fem"));
        QVERIFY(!w->redigerObjekt("x", {"y"}));
        ui::setScript(nullptr);
        QCOMPARE(script.messages, QStringList{"Der mangler et filnavn!"});
        QCOMPARE(script.asked, QStringList());
        QCOMPARE(w->info().Count(), 7);
    }

    // A modified tree is never dropped without asking: Ja saves it first,
    // Nej drops it, closing the box leaves it open and modified.
    void leavingAModifiedTreeAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("how");  // 0 open another, 1 reload (asks nothing), 2 the question alone
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("saved");
        for (int how = 0; how < 3; ++how) {
            const QByteArray h = QByteArray::number(how);
            const bool reload = how == 1;
            QTest::newRow("ja " + h) << int(A::Ja) << how << true << !reload;
            QTest::newRow("nej " + h) << int(A::Nej) << how << reload << false;
            QTest::newRow("ingen " + h) << int(A::Ingen) << how << reload << false;
        }
    }

    void leavingAModifiedTreeAsks()
    {
        QFETCH(int, answer);
        QFETCH(int, how);
        QFETCH(bool, left);
        QFETCH(bool, saved);
        Install in;
        auto w = in.workshop();
        w->aabnInfo("Syv");
        w->valg.autoGem = false;
        QVERIFY(w->indsaetInfo("Ny", "Ny"));
        QVERIFY(w->info().Modified());
        ui::Script script;
        script.answers = {A(answer)};
        ui::setScript(&script);
        bool done = false;
        switch (how) {
        case 0: done = w->aabnInfo("Html5"); break;
        case 1: done = w->genindlaesInfo(); break;
        default: done = w->maaForlade(w->info()); break;
        }
        ui::setScript(nullptr);
        if (how == 1)
            QCOMPARE(script.asked, QStringList());
        else
            QCOMPARE(script.asked,
                     QStringList{QString::fromUtf8("Strukturen Syv er ændret og ikke gemt.\nSkal ændringerne gemmes først?\n"
                                                   "(Nej: strukturen bliver stående, som den er.)")});
        QCOMPARE(done, left);
        const QByteArray tree = readAll(joinPath(in.program, "Struktur/Syv/struktur.txt"));
        QCOMPARE(tree.contains("Ny\r\n"), saved);
        // When the tree is not left, the same structure stays open and keeps its unsaved change.
        if (!left) {
            QCOMPARE(w->strukturName(), QString("Syv"));
            QVERIFY(w->info().Modified());
        }
    }

    // A sorted insert is not saved even though it succeeds; with Auto gem off the tree file keeps
    // its old bytes.
    void sortedInsertWithoutAutoGemStaysUnsaved()
    {
        Install in;
        auto w = in.workshop();
        w->aabnInfo("Syv");
        w->valg.sorter = true;
        w->valg.autoGem = false;
        const QByteArray before = readAll(joinPath(in.program, "Struktur/Syv/struktur.txt"));
        QVERIFY(w->indsaetInfo("Alfa", "Alfa"));
        QVERIFY(w->info().Modified());
        QCOMPARE(readAll(joinPath(in.program, "Struktur/Syv/struktur.txt")), before);
    }

    void listsFollowTheChanges()
    {
        Install in;
        auto w = in.workshop();
        // The information list comes sorted by name. The object list shows the two built-in
        // structures before the user's own.
        QCOMPARE(w->infoStrukturer(), (QStringList{"CSS", "Html5", "Programmet", "Syv"}));
        QCOMPARE(w->objektStrukturer(), (QStringList{"HTML koder", "ASP", "Mine"}));
        QSignalSpy info(w.get(), &TStrukturWorkshop::infoListeAendret);
        QSignalSpy objekt(w.get(), &TStrukturWorkshop::objektListeAendret);
        QVERIFY(w->opretInfo("Minstruktur"));
        QVERIFY(w->opretObjekt("Bbb"));
        // Creating one structure of each kind fires each list signal exactly once.
        QCOMPARE(info.count(), 1);
        QCOMPARE(objekt.count(), 1);
        QCOMPARE(w->infoLabel(), QString("Strukturnavn: Minstruktur"));
        QCOMPARE(w->newSL(), (QStringList{"Bbb", "Mine"}));
        QVERIFY(w->infoStrukturer().contains("Minstruktur"));
        // What the viewer's menu and the document windows' menu then show.
        const auto menu = StrukturLib::userInformationMenu(w->infoStrukturer());
        QStringList captions;
        for (const auto &item : menu)
            captions << item.caption;
        // The menu built from the information list leaves out CSS and Html5 and keeps the user's
        // structures with "Programmet" and "Syv".
        QCOMPARE(captions, (QStringList{"Minstruktur", "Programmet", "Syv"}));
        QCOMPARE(StrukturLib::userObjectStructures(w->objektStrukturDir()), (QStringList{"Bbb", "Mine"}));
    }

    // objektPayload joins the non-empty boxes with "|". visFelter splits the payload back and pads
    // or trims it to four boxes, so "a|b|c|d|e" shows only a to d, and "En|Tre" shows "Tre" in the
    // second box.
    void objectFieldsShownAgain()
    {
        // Boxes 1 and 3 filled: shown again, the third box's text is in the second.
        const QString payload = TStrukturWorkshop::objektPayload({"En", "", "Tre", ""});
        QCOMPARE(payload, QString("En|Tre"));
        QCOMPARE(TStrukturWorkshop::visFelter(payload), (QStringList{"En", "Tre", "", ""}));
        QCOMPARE(TStrukturWorkshop::visFelter("a|b|c|d|e"), (QStringList{"a", "b", "c", "d"}));
    }
};

QTEST_MAIN(TestStrukturWorkshop)
#include "tst_strukturworkshop.moc"
