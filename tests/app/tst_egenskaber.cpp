/*
 * Tests the properties box TEgenskabsform and the models behind it. These are the TVisElementer
 * rule that the bars and the Html book exclude each other, and the TFiltypeListe file of
 * extensions with a registered flag. The box tests also cover registering types with a fake
 * association store and with the XDG implementation in a temporary home, docking the file box,
 * deleting the reopen list, placing panels and switching the program style. Start builds a shown
 * main window after installing a scripted message sink and the fake associations, and removes them
 * in reverse order. Controls are found by page index and accessible name, and results are read
 * back from the options, the files and the association keys.
 */
#include "core/commandregistry.h"
#include "appstart.h"
#include "html/htmlcommands.h"
#include "app/mainform.h"
#include "app/filetypecommands.h"
#include "app/mainpanel.h"
#include "core/model/egenskaber.h"
#include "app/optionscommands.h"
#include "app/options/egenskabsform.h"
#include "core/text/textfile.h"
#include "filebox/filbokskommandoer.h"
#include "platform/fileassoc.h"
#include "support/testsupport.h"
#include "ui/questions.h"
#include "ui/styles.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace taglund;

namespace {

using Boks = TVisElementer::Boks;

// The box's control on its page by its accessible name (captions repeat
// across pages: "Gem").
template <typename W>
W *control(TEgenskabsform *box, int page, const QString &name)
{
    // Searches the page recursively and returns the first control of type W with that accessible
    // name, or null when there is none.
    for (W *w : box->pages()->widget(page)->findChildren<W *>())
        if (w->accessibleName() == name)
            return w;
    return nullptr;
}

// Fixture for one started program. Members are built in declaration order, so the temp root, the
// script and the fake associations exist before main is created.
struct Start {
    test::TempRoot root;
    ui::Script script;
    FakeFileAssociations assoc;
    // Held by pointer so a test can close the program and start a new one in the same fixture.
    std::unique_ptr<Tmainform> main;
    Start()
    {
        ui::setScript(&script);
        // Installed before main is built so that every registration goes to the fake.
        FileAssociations::setInstance(&assoc);
        main = std::make_unique<Tmainform>(QStringLiteral("/opt/taglund"), QStringList{});
        main->show();
        test::waitForStartFiles(*main);
    }
    // main is destroyed before the instances it may use are cleared.
    ~Start()
    {
        main.reset();
        FileAssociations::setInstance(nullptr);
        ui::setScript(nullptr);
    }
    TEgenskabsform *open()
    {
        // Refreshes the command states first, because a disabled QAction ignores trigger.
        main->commands()->updateAll();
        main->commands()->action("AEgenskaber")->trigger();
        // The box belongs to the properties commands part and is fetched after the action has
        // shown it.
        return main->part<TEgenskabsKommandoer>()->box();
    }
    // Each list row becomes "extension status", for example ".html Nej", where column 1 holds Ja
    // or Nej.
    QStringList rows(TEgenskabsform *box) const
    {
        QStringList r;
        auto *list = control<QTreeWidget>(box, 3, "Filtyper");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            r << list->topLevelItem(i)->text(0) + u' ' + list->topLevelItem(i)->text(1);
        return r;
    }
};

// A "Venstre" or "Højre" of the group named `group` on the first page.
QRadioButton *placering(TEgenskabsform *box, const QString &group, bool hoejre)
{
    // Both groups have "Venstre" and "Højre" buttons, so the parent's accessible name decides
    // which group's button is returned.
    for (QRadioButton *r : box->pages()->widget(0)->findChildren<QRadioButton *>())
        if (r->accessibleName() == (hoejre ? "Højre" : "Venstre") && r->parentWidget()->accessibleName() == group)
            return r;
    return nullptr;
}

// The user's data and configuration folders in a temporary folder, so the
// desktop's real associations are never touched.
class XdgHome {
public:
    // m_dir is declared first and is built before this body runs. The previous values are kept so
    // the destructor can put them back.
    XdgHome() : m_oldData(qgetenv("XDG_DATA_HOME")), m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath("share")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath("config")));
    }
    ~XdgHome()
    {
        qputenv("XDG_DATA_HOME", m_oldData);
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }
    bool inPlace() const
    {
        // False when the temporary folder failed or QStandardPaths did not pick up the new
        // XDG_DATA_HOME; the test stops there before writing any desktop files.
        return m_dir.isValid() && QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) == applications();
    }
    QString applications() const { return m_dir.filePath("share/applications"); }
    QString mimeapps() const { return m_dir.filePath("config/mimeapps.list"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldData, m_oldConfig;
};

// Setting the current item does not emit itemClicked, so the signal is emitted by hand to run the
// box's click handler.
void clickRow(QTreeWidget *list, int row)
{
    QTreeWidgetItem *item = list->topLevelItem(row);
    list->setCurrentItem(item);
    item->setSelected(true);
    emit list->itemClicked(item, 0);
}

} // namespace

class TestEgenskaber : public QObject {
    Q_OBJECT
private slots:
    // Each row ticks boxes in turn; what stays ticked follows the rule that
    // the three bars and the Html book exclude each other.
    void visElementerRules_data()
    {
        // ticks are applied in order; ticked is the expected set of boxes left on, in any order.
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<QList<int>>("ticked");
        // Ticking Kodelinjen and then Htmlbog leaves only Htmlbog; a bar ticked after the book
        // clears the book again.
        QTest::newRow("book after a bar") << QList<int>{Boks::Kodelinjen, Boks::Htmlbog} << QList<int>{Boks::Htmlbog};
        QTest::newRow("bar after the book") << QList<int>{Boks::Kodelinjen, Boks::Htmlbog, Boks::Bokslinjen}
                                            << QList<int>{Boks::Bokslinjen};
        QTest::newRow("bars together") << QList<int>{Boks::Kodelinjen, Boks::Redskabslinjen}
                                       << QList<int>{Boks::Kodelinjen, Boks::Redskabslinjen};
        // Webpanel and Projektbogen are outside the rule, so they stay on next to the book.
        QTest::newRow("panels untouched") << QList<int>{Boks::Webpanel, Boks::Projektbogen, Boks::Htmlbog}
                                          << QList<int>{Boks::Htmlbog, Boks::Webpanel, Boks::Projektbogen};
    }
    void visElementerRules()
    {
        QFETCH(QList<int>, ticks);
        QFETCH(QList<int>, ticked);
        TVisElementer v;
        v.hovedlinje = false;
        for (int t : ticks)
            v.tick(Boks(t), true);
        QList<int> on;
        // Checks box values 0 through 6 in ascending order, which is why the expected list is
        // sorted before the compare.
        for (int b = 0; b < 7; ++b)
            if (v.ticked(Boks(b)))
                on << b;
        std::sort(ticked.begin(), ticked.end());
        QCOMPARE(on, ticked);
    }

    void openingWithTheBookSwitchesBarsOff()
    {
        TMainOptions o;
        o.visHtmlbog = true;
        o.visKodelinjen = o.visBokslinjen = o.visRedskabslinjen = true;
        // fromOptions clears the bar flags in the options it is given, and does not only clear
        // them in the returned value.
        const TVisElementer v = TVisElementer::fromOptions(o);
        QVERIFY(!o.visKodelinjen && !o.visBokslinjen && !o.visRedskabslinjen);
        QVERIFY(v.htmlbog && !v.kodelinjen);
    }

    void extensionListFile()
    {
        test::TempRoot root;
        const QString file = root.file("standardFiltyper.txt");
        // The file starts with three extra leading bytes and lists ".html" twice. It ends with
        // ".css" but has no status line after it. load reports the duplicate once and keeps two
        // rows: ".html" registered and ".asp" not. The unpaired ".css" is left out.
        test::writeAll(file, "\xEF\xBB\xBF.html\r\nJa\r\n.asp\r\nNej\r\n.html\r\nNej\r\n.css");
        TFiltypeListe list;
        QCOMPARE(list.load(file), QStringList{TFiltypeListe::AlleredeIndfoert});
        QCOMPARE(list.rows().size(), 2);
        QVERIFY(list.rows()[0].registered);
        QVERIFY(!list.rows()[1].registered);
        // The duplicate check compares the exact text, so ".asp" is refused and ".ASP" is added as
        // a third row.
        QCOMPARE(list.indfoer(".asp"), TFiltypeListe::AlleredeIndfoert);
        QCOMPARE(list.indfoer(".ASP"), QString());   // exactly that text only
        // Row 0 is registered and is refused with FjernFoerst. Row 1 (".asp") is deleted, leaving
        // ".html" and ".ASP".
        QCOMPARE(list.sletValgte(0), TFiltypeListe::FjernFoerst);
        QCOMPARE(list.sletValgte(1), QString());
        QCOMPARE(list.rows().size(), 2);
        QVERIFY(list.save(file));
        // save writes the pairs with CRLF, without the leading bytes, and with the extension
        // exactly as typed.
        QCOMPARE(test::readAll(file), QByteArray(".html\r\nJa\r\n.ASP\r\nNej\r\n"));
        TFiltypeListe missing;
        // A missing file yields no messages and no rows.
        QVERIFY(missing.load(root.file("ingen.txt")).isEmpty());
        QVERIFY(missing.rows().isEmpty());
    }

    void registeringThroughTheBox()
    {
        Start s;
        TEgenskabsform *box = s.open();
        QVERIFY(box->isVisible());
        auto *list = control<QTreeWidget>(box, 3, "Filtyper");
        auto *ny = control<QLineEdit>(box, 3, "Ny filtype");
        auto *registrer = control<QPushButton>(box, 3, "Registrer");
        auto *fjern = control<QPushButton>(box, 3, "Fjern");
        auto *slet = control<QPushButton>(box, 3, "Slet valgte");
        auto *indfoer = control<QPushButton>(box, 3, "Indfør");
        QVERIFY(list && ny && registrer && fjern && slet && indfoer);
        // With the field empty and nothing selected, adding, registering and deleting all start
        // disabled.
        QVERIFY(!indfoer->isEnabled() && !registrer->isEnabled() && !slet->isEnabled());
        QTest::keyClicks(ny, ".html");
        // Return in the field adds the type like Indfør does: the field is cleared and the list
        // file is saved at once.
        QTest::keyClick(ny, Qt::Key_Return);
        QCOMPARE(s.rows(box), QStringList{".html Nej"});
        QVERIFY(ny->text().isEmpty());
        QCOMPARE(test::readAll(s.main->part<TEgenskabsKommandoer>()->filtypeFil()), QByteArray(".html\r\nNej\r\n"));
        QTest::keyClicks(ny, ".html");
        indfoer->click();
        QCOMPARE(s.script.messages, QStringList{"Filtypen er allerede indført."});
        ny->clear();

        // Clicking a row copies its extension into the field used by Registrer.
        clickRow(list, 0);
        QCOMPARE(control<QLineEdit>(box, 3, "Filtype der registreres")->text(), QString(".html"));
        registrer->click();
        QCOMPARE(s.rows(box), QStringList{".html Ja"});
        QCOMPARE(s.script.messages.last(), QString("Filtypen er registreret!"));
        const QString dir = s.main->paths().Dir;
        // Registering one type writes six keys, and each must equal the record associationRecord
        // builds for that type and program folder.
        QCOMPARE(s.assoc.keys.size(), 6);
        for (const TAssociationKey &k : associationRecord(".html", dir))
            QCOMPARE(s.assoc.keys.value(k.key), k.value);

        // Deleting a registered row is refused and the row stays.
        clickRow(list, 0);
        QVERIFY(slet->isEnabled());
        slet->click();
        QCOMPARE(s.script.messages.last(), QString("Filtypen skal fjernes fra registreringen først."));
        QCOMPARE(s.rows(box), QStringList{".html Ja"});

        clickRow(list, 0);
        QCOMPARE(control<QLineEdit>(box, 3, "Filtype der fjernes")->text(), QString(".html"));
        // Fjern removes every key and marks the row Nej. Only after that does deleting succeed.
        fjern->click();
        QCOMPARE(s.script.messages.last(), QString("Filtypen er fjernet fra registreringen!"));
        QVERIFY(s.assoc.keys.isEmpty());
        QCOMPARE(s.rows(box), QStringList{".html Nej"});
        clickRow(list, 0);
        slet->click();
        QVERIFY(s.rows(box).isEmpty());
    }

    // The field says which type the desktop is told about; the row marked is
    // the selected one, even when the field was edited after the click.
    void registrationMarksTheSelectedRow_data()
    {
        QTest::addColumn<bool>("registrer");
        QTest::newRow("Registrer") << true;
        QTest::newRow("Fjern") << false;
    }
    void registrationMarksTheSelectedRow()
    {
        QFETCH(bool, registrer);
        Start s;
        TEgenskabsform *box = s.open();
        auto *list = control<QTreeWidget>(box, 3, "Filtyper");
        auto *ny = control<QLineEdit>(box, 3, "Ny filtype");
        // Adds ".htm" as row 0 and ".html" as row 1.
        for (const char *ext : {".htm", ".html"}) {
            QTest::keyClicks(ny, ext);
            QTest::keyClick(ny, Qt::Key_Return);
        }
        // For the Fjern row, both types are registered first so there is something to remove.
        if (!registrer) {
            for (int row : {0, 1}) {
                clickRow(list, row);
                control<QPushButton>(box, 3, "Registrer")->click();
            }
            QCOMPARE(s.rows(box), (QStringList{".htm Ja", ".html Ja"}));
        }
        auto *field = control<QLineEdit>(box, 3, registrer ? "Filtype der registreres" : "Filtype der fjernes");
        clickRow(list, 0);
        QCOMPARE(field->text(), QString(".htm"));
        field->selectAll();
        // The field now says ".html" while row 0 (".htm") stays selected.
        QTest::keyClicks(field, ".html");
        control<QPushButton>(box, 3, registrer ? "Registrer" : "Fjern")->click();
        // The selected row's mark changes, so ".htm" becomes Ja or Nej. The desktop keys follow
        // the field, so ".html" gains keys on Registrer and loses them on Fjern, while ".htm"
        // keeps them.
        QCOMPARE(s.rows(box), registrer ? (QStringList{".htm Ja", ".html Nej"}) : (QStringList{".htm Nej", ".html Ja"}));
        // The desktop was told about the field's type.
        QCOMPARE(s.assoc.keys.contains(".html"), registrer);
        QCOMPARE(s.assoc.keys.contains(".htm"), !registrer);
        QCOMPARE(test::readAll(s.main->part<TEgenskabsKommandoer>()->filtypeFil()),
                 registrer ? QByteArray(".htm\r\nJa\r\n.html\r\nNej\r\n") : QByteArray(".htm\r\nNej\r\n.html\r\nJa\r\n"));
    }

    // On the desktop: the entry names the installed icon, and "Fjern" gives
    // the type back to the program that had it.
    void desktopAssociationThroughTheBox()
    {
        // Created before Start so the program already sees the temporary folders. mimeapps.list
        // starts with another program as the default for text/html.
        XdgHome home;
        QVERIFY(home.inPlace());
        test::writeAll(home.mimeapps(), "[Default Applications]\ntext/html=firefox.desktop;\n");
        Start s;
        XdgFileAssociations xdg("/opt/taglund/taglund");
        // Every launch reports success and every lookup finds nothing.
        xdg.setLauncher([](const QString &, const QStringList &) { return true; });
        xdg.setFinder([](const QString &) { return QString(); });
        // Replaces the fake that Start installed, so this test goes through the XDG code.
        FileAssociations::setInstance(&xdg);
        TEgenskabsform *box = s.open();
        auto *list = control<QTreeWidget>(box, 3, "Filtyper");
        auto *ny = control<QLineEdit>(box, 3, "Ny filtype");
        QTest::keyClicks(ny, ".html");
        QTest::keyClick(ny, Qt::Key_Return);
        clickRow(list, 0);
        control<QPushButton>(box, 3, "Registrer")->click();
        QCOMPARE(s.script.messages.last(), QString("Filtypen er registreret!"));
        const QString entry = QString::fromUtf8(test::readAll(home.applications() + "/taglund-html.desktop"));
        QVERIFY(entry.contains("\nIcon=taglund\n"));
        QVERIFY(QFile::exists(test::sourceDataDir() + "/ikoner/taglund.svg"));
        // Registering replaces the default with taglund-html.desktop. Fjern restores the earlier
        // line byte for byte and deletes the entry file.
        QCOMPARE(test::readAll(home.mimeapps()), QByteArray("[Default Applications]\ntext/html=taglund-html.desktop\n"));
        clickRow(list, 0);
        control<QPushButton>(box, 3, "Fjern")->click();
        QCOMPARE(s.script.messages.last(), QString("Filtypen er fjernet fra registreringen!"));
        QCOMPARE(test::readAll(home.mimeapps()), QByteArray("[Default Applications]\ntext/html=firefox.desktop;\n"));
        QVERIFY(!QFile::exists(home.applications() + "/taglund-html.desktop"));
        QCOMPARE(s.rows(box), QStringList{".html Nej"});
    }

    // "Indlejr filboksen i programmet" is the file box's own setting: the box
    // shows it, "Gem" docks the file box at its side or lets it float, and
    // the next start finds it as it was left.
    void embeddingTheFileBox_data()
    {
        // indlejret is the final embedded state and hoejre the final side; the "flydende, højre
        // gemt" row checks that the side is kept while floating.
        QTest::addColumn<bool>("indlejret");
        QTest::addColumn<bool>("hoejre");
        QTest::newRow("indlejret til venstre") << true << false;
        QTest::newRow("indlejret til højre") << true << true;
        QTest::newRow("flydende") << false << false;
        QTest::newRow("flydende, højre gemt") << false << true;
    }
    void embeddingTheFileBox()
    {
        QFETCH(bool, indlejret);
        QFETCH(bool, hoejre);
        Start s;
        auto *filboks = s.main->part<TFilboksKommandoer>();
        TEgenskabsform *box = s.open();
        auto *indlejr = control<QCheckBox>(box, 0, "Indlejr filboksen i programmet");
        QVERIFY(indlejr && indlejr->isEnabled());
        QCOMPARE(indlejr->isChecked(), filboks->indlejret());
        auto *gem = control<QPushButton>(box, 0, "Gem");
        // First the other way round, so each "Gem" below changes something.
        for (bool tur : {!indlejret, indlejret}) {
            const bool side = tur == indlejret ? hoejre : !hoejre;
            if (indlejr->isChecked() != tur)
                indlejr->click();
            placering(box, "Filboksen", side)->click();
            // The first turn may be what the box already showed.
            QVERIFY(gem->isEnabled() || tur != indlejret);
            if (gem->isEnabled())
                gem->click();
            // Saving disables Gem until the next change.
            QVERIFY(!gem->isEnabled());
            QCOMPARE(filboks->indlejret(), tur);
            QCOMPARE(s.main->options().filboksPlacering, side ? 1 : 0);
            // When embedded, the dock named FilboksDock holds the file box on the chosen side.
            // When floating, the file box is its own window.
            auto *dock = s.main->findChild<QDockWidget *>("FilboksDock");
            if (tur) {
                QVERIFY(dock && dock->isVisible());
                QCOMPARE(dock->widget(), static_cast<QWidget *>(filboks->filboks()));
                QCOMPARE(s.main->dockWidgetArea(dock), side ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea);
            } else {
                QVERIFY(!dock || dock->widget() != filboks->filboks());
                QVERIFY(filboks->filboks()->isWindow());
            }
        }
        // The program is closed so it saves, then a new main window must read the same state back.
        QVERIFY(s.main->lukProgram());
        s.main.reset();
        s.main = std::make_unique<Tmainform>(QStringLiteral("/opt/taglund"), QStringList{});
        s.main->show();
        test::waitForStartFiles(*s.main);
        QCOMPARE(s.main->part<TFilboksKommandoer>()->indlejret(), indlejret);
        QCOMPARE(s.main->options().filboksPlacering, hoejre ? 1 : 0);
        QCOMPARE(control<QCheckBox>(s.open(), 0, "Indlejr filboksen i programmet")->isChecked(), indlejret);
    }

    // A refused write is said, and the row is not marked as registered.
    void refusedRegistrationIsReported()
    {
        Start s;
        // The fake refuses writes to this one key path, so registration fails partway.
        s.assoc.failing << ".htmFile\\shell\\open";
        TEgenskabsform *box = s.open();
        // The row is added and the field set directly, without a row click.
        box->filtyper().indfoer(".htm");
        auto *field = control<QLineEdit>(box, 3, "Filtype der registreres");
        field->setText(".htm");
        control<QPushButton>(box, 3, "Registrer")->click();
        QCOMPARE(s.script.messages.last(), QString("Filtypen kunne ikke registreres."));
        QVERIFY(!box->filtyper().rows()[0].registered);
    }

    void turningOffReopeningDeletesTheList()
    {
        Start s;
        s.main->options().openDokumenter = true;
        // The reopen option is on and a list file exists; unticking it and saving must delete that
        // file.
        test::writeAll(s.main->paths().dokumentfil, "C:\\side.html\r\n");
        TEgenskabsform *box = s.open();
        auto *gem = control<QPushButton>(box, 2, "Gem");
        // Gem is disabled until something on the page changes.
        QVERIFY(!gem->isEnabled());
        auto *reopen = control<QCheckBox>(box, 2, "Åben de filer der var ved programlukning");
        QVERIFY(reopen->isChecked());
        reopen->click();
        QVERIFY(gem->isEnabled());
        gem->click();
        QVERIFY(!gem->isEnabled());
        QVERIFY(!s.main->options().openDokumenter);
        QVERIFY(!QFile::exists(s.main->paths().dokumentfil));
    }

    void shownElementsAndPlacement()
    {
        Start s;
        TEgenskabsform *box = s.open();
        auto *kode = control<QCheckBox>(box, 1, "Kode redskabslinjen");
        auto *bog = control<QCheckBox>(box, 1, "Html-bogen");
        auto *hoved = control<QCheckBox>(box, 1, "Hovedpanelet med søgefelt");
        // The book is unticked first so the clicks below tick it. Ticking it after Kodelinjen
        // unticks Kodelinjen by the exclusion rule.
        if (bog->isChecked())
            bog->click();
        kode->click();
        bog->click();
        QVERIFY(bog->isChecked() && !kode->isChecked());
        // Toggles the main panel off; after Gem the panel is hidden and visHovedlinje is false.
        hoved->click();
        control<QPushButton>(box, 1, "Gem")->click();
        QVERIFY(s.main->options().visHtmlbog);
        QVERIFY(!s.main->options().visKodelinjen);
        QVERIFY(!s.main->options().visHovedlinje);
        QVERIFY(!s.main->mainPanel()->isVisible());

        const auto groups = box->pages()->widget(0)->findChildren<QRadioButton *>();
        QRadioButton *htmlVenstre = nullptr;
        for (QRadioButton *r : groups)
            if (r->accessibleName() == "Venstre" && r->parentWidget()->accessibleName() == "Html panelet")
                htmlVenstre = r;
        QVERIFY(htmlVenstre);
        // Moving the HTML panel to the left stores 0 and docks the first dock found in the left
        // area.
        htmlVenstre->click();
        control<QPushButton>(box, 0, "Gem")->click();
        QCOMPARE(s.main->options().htmlboksPlacering, 0);
        auto *dock = s.main->findChild<QDockWidget *>();
        QVERIFY(dock);
        QCOMPARE(s.main->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    }

    void styleWaitsForClosedDocuments()
    {
        Start s;
        const QString before = s.main->options().designName;
        // Opens a document, so the style change below is refused with a message and designName
        // keeps its old value.
        s.main->openwin(QString(), "*.html");
        TEgenskabsform *box = s.open();
        auto *styles = control<QListWidget>(box, 4, "Programdesign");
        for (int i = 0; i < styles->count(); ++i)
            if (styles->item(i)->data(Qt::UserRole).toString() == "LUNA")
                styles->setCurrentRow(i);
        control<QPushButton>(box, 4, "Test og gem")->click();
        QCOMPARE(s.script.messages.last(), QString("Luk alle dokumenter og prøv igen!"));
        QCOMPARE(s.main->options().designName, before);
        // Once every document is closed, the same click saves LUNA and applies it as the current
        // style.
        QVERIFY(s.main->documents()->LukAlle());
        control<QPushButton>(box, 4, "Test og gem")->click();
        QCOMPARE(s.main->options().designName, QString("LUNA"));
        QCOMPARE(ui::currentStyleName(), QString("LUNA"));
    }
};

// Expands to the main function that runs every private slot as a test.
QTEST_MAIN(TestEgenskaber)
#include "tst_egenskaber.moc"
