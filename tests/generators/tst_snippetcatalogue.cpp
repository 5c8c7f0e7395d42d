// Every menu item of the document bars, written on a small document through
// the menus the one builder makes: the text it leaves and where the caret ends.
#include "core/commandregistry.h"
#include "core/text/doctext.h"
#include "core/text/paths.h"
#include "generators/kodelinjer.h"
#include "generators/snippetcatalogue.h"
#include "generators/snippetmenu.h"
#include "html/infotag.h"
#include "support/testsupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTextDocument>
#include <QWidget>
#include <QtTest>
#include <map>

using namespace taglund;
using namespace taglund::test;

namespace {

// The document every item is written on: the caret on an empty line
// between two lines of text; attributes go into a start tag instead (the
// tag reader reads only documents that begin with a tag).
const QString kTom = QStringLiteral("ab\n|\ncd");
// In both texts "|" marks the caret, and parseMarked removes it. In kTag the caret sits inside the
// "<div>" start tag, after its blank.
const QString kTag = QStringLiteral("<p>\n<div |>\n</p>");

// What the items leave, written out by hand: the catalogue's data is checked
// against these, not against itself.
const std::map<QString, QString> &handSkrevet()
{
    // Keys are the menu path joined by " > " and must match the built captions character for
    // character, including double and trailing spaces. A key's caption may differ from the text it
    // writes. Values starting with "help:" are what run returns when a help handler fires.
    static const std::map<QString, QString> m = {
        // Pairs: caret between the parts.
        {"Struktur > <aside></aside>", "ab\n<aside>|</aside>\ncd"},
        {"Struktur > <summary></summary>", "ab\n<summary>|</summary>\ncd"},
        {"Tekst > Overskrifter > <h1></h1>", "ab\n<h1>|</h1>\ncd"},
        {"Tekst > Overskrifter > <h6></h6>", "ab\n<h6>|</h6>\ncd"},
        {"Tekst > Formatering >  <b></b>", "ab\n<b>|</b>\ncd"},
        {"Tekst > Formatering > <strong></strong>", "ab\n<strong>|</strong>\ncd"},
        {"Tekst > Formatering > <u></u>", "ab\n<u>|</u>\ncd"},
        {"Tekst > Indhold > <bdo dir=\"\"></bdo>", "ab\n<bdo dir=\"\">|</bdo>\ncd"},
        {"Tekst > Indhold > <blockquote></blockquote>", "ab\n<blockquote>|</blockquote>\ncd"},
        {"Tekst > Indhold > <var></var>", "ab\n<var>|</var>\ncd"},
        {"Tekst > <p></p>", "ab\n<p>|</p>\ncd"},
        {"Links > <a href=\"\"></a>", "ab\n<a href=\"|\"></a>\ncd"},
        {"Links > <a href=\"\" target=\"\"></a>", "ab\n<a href=\"|\" target=\"\"></a>\ncd"},
        {"Links > <a download=\"\"></a>", "ab\n<a download=\"|\"></a>\ncd"},
        {"Links > Med target > <a href=\"\" target=\"_blank\"></a>", "ab\n<a href=\"|\" target=\"_blank\"></a>\ncd"},
        {"Links > Med target > <a href=\"\" target=\"_top\"></a>", "ab\n<a href=\"|\" target=\"_top\"></a>\ncd"},
        {"Links > Med target > <a href=\"\" target=\"Framenamne\"></a>",
         "ab\n<a href=\"|\" target=\"Framename\"></a>\ncd"},
        {"Links > Link til eksterne dokumenter > <link rel=\"stylesheet\" type=\"text/css\" href=\"\">",
         "ab\n<link rel=\"stylesheet\" type=\"text/css\" href=\"|\">\ncd"},
        {"Links > Link til eksterne dokumenter > <script type=\"text/javascript\" src=\"\"></script>",
         "ab\n<script type=\"text/javascript\" src=\"|\"></script>\ncd"},
        {"Links > <nav></nav> ", "ab\n<nav>|</nav>\ncd"},
        {"Form > Form > <form action=\"\" method=\"post\"></form>", "ab\n<form action=\"|\" method=\"post\"></form>\ncd"},
        {"Form > Select > <optgroup label=\"\"></optgroup>", "ab\n<optgroup label=\"|\"></optgroup>\ncd"},
        {"Form > Textarea > <textarea rows=\"\" cols=\"\"></textarea>",
         "ab\n<textarea rows=\"|\" cols=\"\"></textarea>\ncd"},
        {"Form > <input type=\"\">", "ab\n<input type=\"|\">\ncd"},
        {"Form > <meter></meter>", "ab\n<meter>|</meter>\ncd"},
        {"Medie > Audio > <audio src=\"\" controls></audio>", "ab\n<audio src=\"|\" controls></audio>\ncd"},
        {"Medie > Video > <source src=\"\" type=\"\">", "ab\n<source src=\"|\" type=\"\">\ncd"},
        {"Medie > Canvas > <canvas id=\"\" height=\"\" width=\"\"></canvas>",
         "ab\n<canvas id=\"|\" height=\"\" width=\"\"></canvas>\ncd"},
        {"Medie > Img > <img src=\"\" alt=\"\" usemap=\"#\">", "ab\n<img src=\"|\" alt=\"\" usemap=\"#\">\ncd"},
        {"Medie > Img > <area shape=\"\" coords=\"\" href=\"\" alt=\"\">",
         "ab\n<area shape=\"|\" coords=\"\" href=\"\" alt=\"\">\ncd"},
        {"Medie > Object > <param name=\"\" value=\"\">", "ab\n<param name=\"|\" value=\"\">\ncd"},
        {"Medie > <video></video>", "ab\n<video>|</video>\ncd"},
        {"Skema > Colgroup > <colgroup><col span=\"\" style=\"\"></colgroup>",
         "ab\n<colgroup><col span=\"|\" style=\"\"></colgroup>\ncd"},
        {"Skema > <table></table>", "ab\n<table>|</table>\ncd"},
        {"Skema > <td></td>", "ab\n<td>|</td>\ncd"},
        {"Lister > Ordnet liste > <ol type=\"\" start=\"\"></ol>", "ab\n<ol type=\"|\" start=\"\"></ol>\ncd"},
        {"Lister > <li></li>", "ab\n<li>|</li>\ncd"},
        // Singles: caret after.
        {"Tekst > <br>", "ab\n<br>|\ncd"},
        {"Tekst > <wbr>", "ab\n<wbr>|\ncd"},
        {"Form > <keygen>", "ab\n<keygen>|\ncd"},
        {"Form > <textarea></textarea>", "ab\n<textarea></textarea>|\ncd"},
        {"Form > Input > <input type=\"radio\">", "ab\n<input type=\"radio\">|\ncd"},
        {"Form > Input > <input type=\"datetime-local\">", "ab\n<input type=\"datetime-local\">|\ncd"},
        {"Form > Input > <input type=\"week\">", "ab\n<input type=\"week\">|\ncd"},
        {"Medie > <track>", "ab\n<track>|\ncd"},
        {"Skema > <col>", "ab\n<col>|\ncd"},
        {"Tegn > Mellemrum", "ab\n&nbsp;|\ncd"},
        {"Tegn > Større end", "ab\n&gt;|\ncd"},
        {"Tegn > Mindre end", "ab\n&lt;|\ncd"},
        {"Tegn > Ampersant", "ab\n&amp;|\ncd"},
        // Texts: caret after.
        {"VbScript objekter > Network", "ab\nSet Network = CreateObject(\"WScript.Network\")|\ncd"},
        {"VbScript objekter > WSHController", "ab\nSet Controller = WScript.CreateObject(\"WSHController\")|\ncd"},
        {"VbScript objekter > Folder", "ab\nSet Folder = fso.GetFolder(foldername) |\ncd"},
        {"VbScript objekter > TextStream", "ab\nSet TextStream = fso.OpenTextFile(filename,IOmode,doCreate)|\ncd"},
        {"WScript.Echo > WScript.Echo ", "ab\nWScript.Echo |\ncd"},
        {"WScript.Echo > brugerRespons = MsgBox(Spm,4+32,\"Spørgsmål\")",
         "ab\nbrugerRespons = MsgBox(Spm,4+32,\"Spørgsmål\")|\ncd"},
        {"WScript.Echo > Ny Linje: VbCrLf ", "ab\n& VbCrLf &|\ncd"},
        // Return blocks: caret on the empty middle line.
        {"Struktur > <article></article>", "ab\n<article>\n|\n</article>\ncd"},
        {"Form > <form></form>", "ab\n<form>\n|\n</form>\ncd"},
        {"Medie > Audio > <audio controls></audio>", "ab\n<audio controls>\n|\n</audio>\ncd"},
        {"Medie > Canvas > <script></script>", "ab\n<script>\n|\n</script>\ncd"},
        {"Attributter > Script-koder: <script><script>", "ab\n<script>\n|\n</script>\ncd"},
        {"VbScript strukturer > If ... End If", "ab\nIf BETINGELSE Then\n|\nEnd If\ncd"},
        {"VbScript strukturer > For ... To .... Step ... Next", "ab\nFor VAR = VÆRDI To VÆRDI Step VÆRDI\n|\nNext\ncd"},
        {"VbScript strukturer > Public > Property Let ... End Property",
         "ab\nPublic Property Let PROPERTYNAVN(VALUE)\n|\nEnd Property\ncd"},
        {"VbScript strukturer > Private > Sub ... End Sub", "ab\nPrivate Sub PROCEDURENAVN\n|\nEnd Sub\ncd"},
        {"VbScript strukturer > Select Case ... End Select", "ab\nSelect Case VARIABEL\nCase VÆRDI\n|\nEnd Select\ncd"},
        // CSS selector blocks end their last line too.
        {"Vis css selectorer > Class selector: .CLASS{}", "ab\n.CLASS{\n|\n}\n\ncd"},
        {"Vis css selectorer > Html kode selector: ELEMENT{}", "ab\nELEMENT{\n|\n}\n\ncd"},
        // A block, then a pair on its empty line.
        {"Struktur > <details><summary></summary></details>", "ab\n<details>\n<summary>|</summary>\n</details>\ncd"},
        {"Struktur > <figure><figcaption></figcaption><figure>",
         "ab\n<figure>\n<figcaption>|</figcaption>\n</figure>\ncd"},
        // Open-end blocks: caret on a new line after the block.
        {"JavaScript strukturer > if...", "ab\nif (BETINGELSE){\n\n}\n|\ncd"},
        {"JavaScript strukturer > do...while...", "ab\ndo{\n\n}\nwhile (BETINGELSE)\n|\ncd"},
        {"JavaScript strukturer > switch...",
         "ab\nswitch (VARIABEL){\ncase VÆRDI: \nKODE;\nbreak;\ncase VÆRDI: \nKODE;\nbreak;\ndefault:\nKODE;\n}\n|\ncd"},
        {"JavaScript strukturer > function...", "ab\nfunction(kommaAdskilteParametre){\n\n}\n|\ncd"},
        // Attributes: into the start tag at the caret.
        {"Attributter > Indsæt style-attribut", "<p>\n<div style=\"|\">\n</p>"},
        {"Attributter > Indsæt onclick-event", "<p>\n<div onclick=\"|\">\n</p>"},
        // Information items write nothing.
        {"Vis css selectorer > Farve information...", "help:CSS|CSS Colors"},
        {"Vis css selectorer > Boksmodellen...", "help:CSS|Boksmodellen"},
        {"Funktioner > Kommunikation > Popup", "help:VBS|Popup"},
        {"Funktioner > Date_Time funktioner", "help:VBS|Date_Time funktioner"},
    };
    // The map is built once, on first use, and shared by every test.
    return m;
}

QString joined(const QString &a, const QString &b)
{
    // With an empty first part no separator is added: joined("", "Tekst") is "Tekst", and
    // joined("Tekst", "<p></p>") is "Tekst > <p></p>".
    return a.isEmpty() ? b : a + QStringLiteral(" > ") + b;
}

// The returned names are the words used in the listing's kind column. "?" is only reached for a
// value outside the enum.
const char *kindName(TSnippetKind k)
{
    switch (k) {
    case TSnippetKind::Pair: return "Pair";
    case TSnippetKind::Single: return "Single";
    case TSnippetKind::Text: return "Text";
    case TSnippetKind::Block: return "Block";
    case TSnippetKind::CssBlock: return "CssBlock";
    case TSnippetKind::CaseBlock: return "CaseBlock";
    case TSnippetKind::OpenBlock: return "OpenBlock";
    case TSnippetKind::BlockPair: return "BlockPair";
    case TSnippetKind::Attribute: return "Attribute";
    case TSnippetKind::Help: return "Help";
    case TSnippetKind::VbsEntry: return "VbsEntry";
    case TSnippetKind::Command: return "Command";
    case TSnippetKind::Separator: return "Separator";
    }
    return "?";
}

// The checked-in listing of every item: menu path, caption, kind, the text
// the document holds afterwards (line breaks as "\n") and the caret as
// line,column; information items name what they open instead. It was made
// once and checked against the catalogue's tables by hand; nothing here
// writes it.
struct Listing {
    // kind, text and caret are the listing's last three columns; the first two make the map key.
    QString kind, text, caret;
};
QString listingPath()
{
    return QDir(QStringLiteral(TAGLUND_TESTDATA)).filePath(QStringLiteral("snippetkatalog.txt"));
}
// Each kept line must have five tab-separated columns: menu path, caption, kind, text and caret. n
// counts every line, skipped ones too, so an error names the line as it is in the file. On a bad
// line or a repeated key the whole map is dropped.
std::map<QString, Listing> readListing(QString *error)
{
    std::map<QString, Listing> out;
    QFile f(listingPath());
    // error is only written on failure, so callers pass an empty string and test it afterwards.
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("no listing ") + listingPath();
        return out;
    }
    int n = 0;
    for (const QString &line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        ++n;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList c = line.split(u'\t');
        if (c.size() != 5) {
            *error = QStringLiteral("listing line %1 has %2 columns").arg(n).arg(c.size());
            return {};
        }
        // The key is built as joined would build it, so listing keys and built menu paths compare
        // equal.
        const QString key = c[0].isEmpty() ? c[1] : c[0] + QStringLiteral(" > ") + c[1];
        if (out.count(key)) {
            *error = QStringLiteral("listing names %1 twice").arg(key);
            return {};
        }
        out[key] = {c[2], c[3], c[4]};
    }
    return out;
}

// A marked result ("|" at the caret) as the listing's text and caret.
Listing asListing(const QString &kind, const QString &marked)
{
    // Help results pass through whole, with "-" as the caret, because no document text is
    // involved.
    if (marked.startsWith(QStringLiteral("help:")))
        return {kind, marked, QStringLiteral("-")};
    // Worked example, "ab\n<p>|</p>\ncd": at is 6 and before is "ab\n<p>", so line is 2. The last
    // "\n" is at 2, so column is 6 - 3 + 1 = 4. The result is the text "ab\\n<p></p>\\ncd" with
    // the caret "2,4".
    const qsizetype at = marked.indexOf(u'|');
    const QString before = marked.left(at);
    const int line = int(before.count(u'\n')) + 1;
    const int column = int(at - (before.lastIndexOf(u'\n') + 1)) + 1;
    QString text = QString(marked).remove(at, 1);
    // Line breaks become a literal backslash-n so the text fits on one tab-separated line of the
    // listing.
    text.replace(u'\n', QStringLiteral("\\n"));
    return {kind, text, QStringLiteral("%1,%2").arg(line).arg(column)};
}

} // namespace

class TestSnippetCatalogue : public QObject {
    Q_OBJECT

private:
    // Parent of the command registry and of every built menu, so they live as long as the test
    // object.
    QWidget m_owner;
    TCommandRegistry *m_commands = nullptr;
    // m_text is declared after m_doc and so is destroyed before the document it was made on.
    std::unique_ptr<QTextDocument> m_doc;
    std::unique_ptr<TDocText> m_text;
    Tinfotag m_writer;
    // Filled by the help handlers. run clears it before each trigger and reports it in place of
    // the document.
    QStringList m_help;
    // The actions belong to the menus under m_owner; the map only points at them.
    std::map<QString, QAction *> m_actions;  // every item of the built menus by its path

    void collect(QMenu *menu, const QString &path)
    {
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            // "&&" in an action's text stands for a literal "&". It is turned back so that keys
            // match the catalogue captions.
            const QString caption = QString(a->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
            if (a->menu()) {
                // A submenu's caption joins the path, so keys run from the menu id down to the
                // item.
                collect(a->menu(), joined(path, caption));
                continue;
            }
            const QString key = joined(path, caption);
            // Two items under the same path would hide one another in the map, so a repeat fails
            // the test.
            QVERIFY2(!m_actions.count(key), qPrintable(QStringLiteral("two items named ") + key));
            m_actions[key] = a;
        }
    }

    // Sets the document from a marked text and returns what an action left.
    QString run(QAction *a, const QString &start)
    {
        // parseMarked also reads a "[...]" selection into a caret and a length, as the "x [hej] y"
        // row uses.
        const MarkedText m = parseMarked(start);
        // The document is given CRLF line ends; the caret and length stay counted on the LF text.
        m_text->setText(QString(m.plain).replace(u'\n', QStringLiteral("\r\n")));
        m_text->setSelStart(m.caret);
        m_text->setSelLength(m.length);
        m_help.clear();
        a->trigger();
        // When any help handler fired, the document is not looked at: the entries are returned,
        // joined by commas.
        if (!m_help.isEmpty())
            return QStringLiteral("help:") + m_help.join(u',');
        QString t = m_text->Text();
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // The caret is inserted into the LF text at the offset SelStart reports, in the same units
        // that setSelStart took from parseMarked.
        return t.insert(m_text->SelStart() + 0, u'|');
    }

private slots:
    void initTestCase()
    {
        m_commands = new TCommandRegistry(&m_owner);
        // "AUdskift" is registered with an empty handler so that the catalogue item naming it
        // finds a program command; commandItems checks this.
        m_commands->add(QStringLiteral("AUdskift"), QStringLiteral("Udskift"), {}, [] {});
        m_doc = std::make_unique<QTextDocument>();
        m_text = std::make_unique<TDocText>(m_doc.get());
        m_writer.setDirs(TKnowledgeDirs::fromProgramDir(joinPath(sourceDataDir(), QStringLiteral("Program\\"))));
        QString message;
        QVERIFY2(m_writer.LoadKnowledge(&message), qPrintable(message));
        // The writer is attached only after its knowledge is loaded, and every write goes to
        // m_text.
        m_writer.setEditor(m_text.get());
        // Items with a shortcut are program commands, as the generators register them.
        for (const TSnippetMenu &m : snippetMenus())
            for (const TSnippet &s : m.items)
                if (*s.command)
                    m_commands->add(u8(s.command), u8(s.caption), QKeySequence(u8(s.shortcut)),
                                    [this, item = &s] { writeSnippet(m_writer, *item); });
        TSnippetHandlers h;
        // write goes through writeSnippet, while help and vbsEntry only record "source|entry" and
        // "VBS|entry" in m_help, the form the "help:" values expect.
        h.write = [this](const TSnippet &s) { writeSnippet(m_writer, s); };
        h.help = [this](const QString &s, const QString &e) { m_help << s + u'|' + e; };
        h.vbsEntry = [this](const QString &e) { m_help << QStringLiteral("VBS|") + e; };
        h.commands = m_commands;
        for (const TSnippetMenu &m : snippetMenus()) {
            // Each menu is built with the same handlers and collected under its id. Its title must
            // equal that id for the keys to match the catalogue paths.
            QMenu *menu = buildSnippetMenu(m, &m_owner, h);
            collect(menu, u8(m.id));
            QCOMPARE(menu->title(), u8(m.id));
        }
    }

    // The rows come from the catalogue's tables; every one must be in the
    // built menus, and its kind, text and caret must be the listing's and,
    // where one is written out here, equal that.
    void everyItem_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("kind");
        int rows = 0;
        for (const TSnippetMenu &m : snippetMenus()) {
            for (const TSnippet &s : m.items) {
                // Separators and commands write nothing of their own, so they get no row.
                if (s.kind == TSnippetKind::Separator || s.kind == TSnippetKind::Command)
                    continue;
                QString path = u8(m.id);
                // sub holds the submenu captions split by "/"; empty parts are skipped, so an item
                // with no sub sits right under its menu.
                for (const QString &sub : u8(s.sub).split(u'/', Qt::SkipEmptyParts))
                    path = joined(path, sub);
                path = joined(path, u8(s.caption));
                // Attribute items need a start tag around the caret, so they start from kTag;
                // every other item starts from kTom.
                const QString start = s.kind == TSnippetKind::Attribute ? kTag : kTom;
                QTest::newRow(qPrintable(path)) << path << start << QString::fromLatin1(kindName(s.kind));
                ++rows;
            }
        }
        // More than 200 rows guards against the catalogue tables coming back short or empty.
        QVERIFY(rows > 200);
    }

    void everyItem()
    {
        QFETCH(QString, path);
        QFETCH(QString, start);
        QFETCH(QString, kind);
        QVERIFY2(m_actions.count(path), "not in the built menus");
        const QString got = run(m_actions.at(path), start);
        QString error;
        // The listing is read again for each row, so every row reports a broken listing on its
        // own.
        const std::map<QString, Listing> listing = readListing(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const Listing actual = asListing(kind, got);
        const auto want = listing.find(path);
        // The line is written in the listing's own format, so a mismatch message shows the exact
        // line the code produces. section(" > ", 0, -2) takes every part but the caption.
        const QString line = path.section(QStringLiteral(" > "), 0, -2) + u'\t' + path.section(QStringLiteral(" > "), -1)
                             + u'\t' + actual.kind + u'\t' + actual.text + u'\t' + actual.caret;
        QVERIFY2(want != listing.end(), qPrintable(QStringLiteral("not in the listing; the code gives:\n") + line));
        QVERIFY2(want->second.kind == actual.kind && want->second.text == actual.text
                     && want->second.caret == actual.caret,
                 qPrintable(QStringLiteral("the code gives:\n") + line));
        // The hand-written text is compared as marked, "|" included, which also checks help
        // results in full.
        const auto hand = handSkrevet().find(path);
        if (hand != handSkrevet().end())
            QCOMPARE(got, hand->second);
    }

    // The listing holds exactly the menus' items: nothing it names is gone.
    void listingNamesOnlyRealItems()
    {
        QString error;
        const std::map<QString, Listing> listing = readListing(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The exact count, together with everyItem finding each catalogue item in the listing and
        // this loop finding each listed path among the built items, ties the listing to the menus
        // both ways.
        QCOMPARE(listing.size(), size_t(222));
        for (const auto &[path, l] : listing)
            QVERIFY2(m_actions.count(path), qPrintable(QStringLiteral("listed, but no such item: ") + path));
    }

    // The hand-written column names real items, across every menu and kind.
    void handWrittenCoverage()
    {
        // At least 60 entries, and the loop below requires the first part of some entry to be each
        // menu's id.
        QVERIFY(handSkrevet().size() >= 60);
        QSet<QString> menus;
        for (const auto &[path, expected] : handSkrevet()) {
            QVERIFY2(m_actions.count(path), qPrintable(QStringLiteral("no such item: ") + path));
            menus.insert(path.section(QStringLiteral(" > "), 0, 0));
        }
        for (const TSnippetMenu &m : snippetMenus())
            QVERIFY2(menus.contains(u8(m.id)), m.id);
    }

    void commandItems()
    {
        // A command of the program is the registry's own action; one that is
        // not part of the program is left out rather than shown dead.
        QVERIFY(m_actions.count(QStringLiteral("Tegn > Udskift")));
        // The menu must show the registry's own QAction, so its shortcut and state are shared with
        // the program.
        QCOMPARE(m_actions.at(QStringLiteral("Tegn > Udskift")), m_commands->action(QStringLiteral("AUdskift")));
        // No command "Annuller" was registered in initTestCase, so that item must be absent from
        // the built menu.
        QVERIFY(!m_actions.count(QStringLiteral("Tegn > Annuller")));
    }

    void hints()
    {
        // The shortcut and the tooltip are taken from the catalogue when the menus are built.
        QCOMPARE(m_actions.at(QStringLiteral("Attributter > Indsæt id-attribut"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Alt+I")));
        QCOMPARE(m_actions.at(QStringLiteral("Tegn > Mellemrum"))->toolTip(),
                 QStringLiteral("Udskriver et ekstra mellemrum"));
    }

    void writingElsewhere_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("expected");
        // A selection is replaced by the pair, with the caret between its parts.
        QTest::newRow("a selection is replaced") << "Tekst > <p></p>" << "x [hej] y" << "x <p>|</p> y";
        // A block replaces the whole line the caret is on, so "x|yz" is gone from the result.
        QTest::newRow("a block replaces its line") << "Form > <form></form>" << "ab\nx|yz" << "ab\n<form>\n|\n</form>";
        QTest::newRow("a block on the last line") << "Form > <select></select>" << "|" << "<select>\n|\n</select>";
        QTest::newRow("open block at the end") << "JavaScript strukturer > while..." << "|"
                                               << "while (BETINGELSE){\n\n}\n|";
        QTest::newRow("attribute after a blank") << "Attributter > Indsæt class-attribut" << "<p |>"
                                                 << "<p class=\"|\">";
        QTest::newRow("attribute right after the name") << "Attributter > Indsæt id-attribut" << "<p|>"
                                                        << "<p id=\"|\">";
        // Outside a tag the attribute item leaves the document and the caret as they were.
        QTest::newRow("attribute outside a tag writes nothing") << "Attributter > Indsæt id-attribut" << "ab |cd"
                                                                << "ab |cd";
    }

    void writingElsewhere()
    {
        QFETCH(QString, path);
        QFETCH(QString, start);
        QFETCH(QString, expected);
        QVERIFY(m_actions.count(path));
        QCOMPARE(run(m_actions.at(path), start), expected);
    }

    void noDocumentWritesNothing()
    {
        // With no editor every item, separators and commands included, must return false.
        m_writer.setEditor(nullptr);
        for (const TSnippetMenu &m : snippetMenus())
            for (const TSnippet &s : m.items)
                QVERIFY(!writeSnippet(m_writer, s));
        // The editor is put back so the writer is left as initTestCase set it.
        m_writer.setEditor(m_text.get());
    }
};

// QTEST_MAIN gives the test a QApplication, as QWidget, QMenu and QAction need one.
QTEST_MAIN(TestSnippetCatalogue)
#include "tst_snippetcatalogue.moc"
