// The structure constructor's window: its captions and hints, when its
// commands are enabled, and what Enter does in the fields of both tree tabs.
#include "konstruktoerhelp.h"
#include "core/text/paths.h"
#include "strukturtesthelp.h"
#include "structures/strukturform.h"
#include "structures/strukturikonvalg.h"
#include "structures/strukturview.h"
#include "ui/questions.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace taglund;
using namespace taglund::test;
using A = ui::Answer;

namespace {
// Stands in for the window's owner. It points the three folders at the copied install and records
// each call back as one tagged line in calls, so a test can compare the order of the window's
// requests to its host, for example "help Information|Ny struktur" for the help button on the
// first tab.
class FormHost : public TKonstruktoerHost {
public:
    // The folders are derived from the install root in the same shape the workshop tests use:
    // programdir ends with a separator, infodir is "Struktur" with none, and strukturdir is
    // "Script" with one.
    explicit FormHost(const QString &program) : m_program(program) {}
    QString programdir() const override { return withTrailingSeparator(m_program); }
    QString infodir() const override { return joinPath(m_program, "Struktur"); }
    QString strukturdir() const override { return withTrailingSeparator(joinPath(m_program, "Script")); }
    // Both arguments are joined with "|" into one entry, so a single string comparison checks both
    // the structure and the element passed.
    void visIInformation(const QString &s, const QString &e) override { calls << "vis " + s + "|" + e; }
    void helpInfo(const QString &s, const QString &e) override { calls << "help " + s + "|" + e; }
    void informationsstrukturerAendret() override { calls << "info"; }
    void objektstrukturerAendret() override { calls << "objekt"; }
    QStringList calls;

private:
    QString m_program;
};

// Finds a tool bar action by its exact caption and returns nullptr when none matches, so a check
// like "!toolAction(...)" can show that a side lacks a command.
QAction *toolAction(const Tstrukturform::Side &side, const QString &caption)
{
    for (QAction *a : side.bar->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

// Makes the entry current in the side's tree view rather than selecting it in the structure, so
// the form reacts as it does to a click and fills its fields from the entry.
void selectText(Tstrukturform &f, const Tstrukturform::Side &side, const QString &text)
{
    TStrukturNode *n = byText(*side.struktur, text);
    QVERIFY2(n, qPrintable(text));
    side.view->setCurrentItem(side.view->itemOf(n));
    Q_UNUSED(f);
}

// Sends real key clicks, not setText, so the line edit's change handling runs and the buttons'
// enabled state is worked out as it is when a user types.
void type(QLineEdit *e, const QString &text)
{
    QTest::keyClicks(e, text);
}
} // namespace

// Each test builds its own fixture, so a window, an install and the scripted answers never carry
// over from one test to the next.
class TestStrukturForm : public QObject {
    Q_OBJECT

    struct Fixture {
        TempRoot root;
        QString program = root.file("Program");
        // program is declared before host, so it is already set when host is built from it; moving
        // program below host would hand FormHost an empty root.
        FormHost host{program};
        std::unique_ptr<Tstrukturform> form;
        ui::Script script;
        Fixture()
        {
            copyTree(konstruktoerData("base"), program);
            form = std::make_unique<Tstrukturform>(&host);
            // The form is shown before the script is installed, so nothing it asks while starting
            // up is recorded; questions and messages count from here on.
            form->show();
            ui::setScript(&script);
        }
        ~Fixture() { ui::setScript(nullptr); }
        // Opens "Syv" the way a user does, by selecting it in the information list and running the
        // edit command; first() needs "Syv" to be listed in the base install.
        void openSyv()
        {
            auto items = form->infoListe()->findItems("Syv", Qt::MatchExactly);
            form->infoListe()->setCurrentItem(items.first());
            form->redigerInfoStruktur();
        }
    };

private slots:
    // tab 0 is the first tab, 1 the information tree tab and 2 the object tab. The same captions
    // "Klargør" and "Indsæt" appear on tabs 1 and 2, and only tab 1's hints name a Ctrl shortcut.
    void captionsAndHints_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("opdater info") << 0 << "Opdater Infostrukturer"
                                      << QString::fromUtf8("Opdater Informationsstrukturer efter ændringer i listen");
        QTest::newRow("opdater objekt") << 0 << "Opdater Objektstrukturer"
                                        << QString::fromUtf8("Opdater Objektstrukturer efter ændringer i listen");
        QTest::newRow("opret") << 0 << "Opret struktur" << "Opret en ny struktur af valge strukturtype";
        QTest::newRow("flyt") << 0 << "Flyt strukturen til Informationsstrukturer" << "Det kan tage lidt tid!";
        QTest::newRow("klargoer") << 1 << QString::fromUtf8("Klargør") << QString::fromUtf8("Klargør til nyt element: Ctrl+K");
        QTest::newRow("indsaet") << 1 << QString::fromUtf8("Indsæt") << QString::fromUtf8("Indsæt som nyt element: Ctrl+I");
        QTest::newRow("rediger") << 1 << "Rediger" << "Rediger valgte element: Ctrl+R";
        QTest::newRow("inf") << 1 << "Inf" << "Check om filnavnet eksisterer";
        QTest::newRow("fn") << 1 << "Fn" << QString::fromUtf8("Indsæt konstrueret filnavn");
        QTest::newRow("opret fil") << 1 << "Opret fil" << "Opret en fil hvis den ikke findes";
        QTest::newRow("klargoer 3") << 2 << QString::fromUtf8("Klargør") << QString::fromUtf8("Klargør til nyt element");
        QTest::newRow("indsaet 3") << 2 << QString::fromUtf8("Indsæt") << QString::fromUtf8("Indsæt som nyt element");
    }

    void captionsAndHints()
    {
        QFETCH(int, tab);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        Fixture fx;
        // The button is found by caption within one tab, so the duplicated captions on tabs 1 and
        // 2 resolve to different buttons.
        QPushButton *b = fx.form->knap(caption, tab);
        QVERIFY2(b, qPrintable(caption));
        QCOMPARE(b->toolTip(), hint);
        QCOMPARE(b->accessibleName(), caption);
    }

    void toolBarsAndChoosers()
    {
        Fixture fx;
        Tstrukturform &f = *fx.form;
        QCOMPARE(f.windowTitle(), QString::fromUtf8("Strukturkonstruktøren"));
        QCOMPARE(f.tabs()->tabText(0), QString("Ny struktur | Rediger struktur"));
        QCOMPARE(toolAction(f.infoSide(), QString::fromUtf8("Genindlæs"))->toolTip(),
                 QString::fromUtf8("Genindlæs struktur (Husk at gemme hvis relevant)"));
        QCOMPARE(toolAction(f.objektSide(), QString::fromUtf8("Genindlæs"))->toolTip(),
                 QString::fromUtf8("Genindlæs struktur ved fortrydelse af ændring der ikke er gemt"));
        QVERIFY(toolAction(f.infoSide(), "Vis strukturen i information"));
        QVERIFY(!toolAction(f.objektSide(), "Vis strukturen i information"));
        QCOMPARE(f.infoSide().metode->itemText(2), QString::fromUtf8("På linie før"));
        f.infoSide().metode->setCurrentIndex(2);
        // The method chooser drives the open tree's Flytmode directly: index 2, "På linie før",
        // gives naInsert and index 3 gives naAddChild.
        QCOMPARE(f.workshop().info().Flytmode, naInsert);
        f.infoSide().metode->setCurrentIndex(3);
        QCOMPARE(f.workshop().info().Flytmode, naAddChild);

        QCOMPARE(f.infoSide().ikon->title(), QString::fromUtf8("Element ikon: Grøn bog"));
        QCOMPARE(f.objektSide().ikon->title(), QString("Element ikon: Objekt"));
        // The eighth info button shows "Kategori", icon 6.
        f.infoSide().ikon->knap(7)->click();
        QCOMPARE(f.infoSide().ikon->title(), QString("Element ikon: Kategori"));
        // The button's position and the icon index differ: the eighth button, at index 7, stores
        // icon index 6 in the workshop's choices.
        QCOMPARE(f.workshop().valg.ikonIndex, 6);
        // "VBS" switches the second tab to the object set.
        QVERIFY(f.workshop().opretInfo("VBS"));
        QCOMPARE(f.infoSide().ikon->knap(1)->accessibleName(), QString("Egenskab"));
        QCOMPARE(f.infoSide().view->ikonSet(), TIkonSet::Objekt);
        // Creating "VBS" through the workshop reaches the host only once, as an information list
        // change; no object list change is reported.
        QCOMPARE(fx.host.calls, QStringList{"info"});
    }

    void enablingFollowsTheFields()
    {
        Fixture fx;
        const auto &s = fx.form->infoSide();
        // Builds a five-digit flag string from the buttons in a fixed order (klargoer, indsaet,
        // rediger, slet, gem), so "10110" means Klargør, Rediger and Slet are enabled.
        auto state = [&] {
            return QString("%1%2%3%4%5")
                .arg(s.klargoer->isEnabled())
                .arg(s.indsaet->isEnabled())
                .arg(s.rediger->isEnabled())
                .arg(s.slet->isEnabled())
                .arg(s.gem->isEnabled());
        };
        type(s.tekst, "x");
        QCOMPARE(state(), QString("00000"));  // no structure open
        fx.openSyv();
        QCOMPARE(state(), QString("00000"));
        type(s.tekst, "Ny");
        // With a structure open and text typed but nothing selected, only Klargør and Indsæt are
        // enabled.
        QCOMPARE(state(), QString("11000"));
        selectText(*fx.form, s, "Side2");
        QCOMPARE(s.tekst->text(), QString("Side2"));
        QCOMPARE(s.filnavn->text(), QString("Side2"));
        // Selecting Side2 fills the text and file name boxes from the entry. Rediger and Slet
        // become available and Indsæt does not, because the fields now describe an existing entry.
        QCOMPARE(state(), QString("10110"));
        fx.form->klargoer();
        QCOMPARE(state(), QString("00000"));
        QVERIFY(fx.form->insertAktiv());
        s.autoGem->setChecked(false);
        type(s.tekst, "Ny");
        fx.form->indsaet();
        QCOMPARE(s.tekst->text(), QString());
        // With Auto gem off, the insert empties the text box and leaves the tree modified, so only
        // Gem is enabled. The label then counts 8 items: the 7 in Syv plus the new one.
        QCOMPARE(state(), QString("00001"));  // modified, unsaved
        QCOMPARE(s.label->text(), QString("Strukturnavn: Syv. Antal items: 8"));

        const auto &o = fx.form->objektSide();
        type(o.felt[1], "syntaks");
        // The object side's Klargør follows its fields only once an object structure is open; the
        // same typing before aabnObjekt leaves it disabled.
        QCOMPARE(o.klargoer->isEnabled(), false);  // no object structure open
        QVERIFY(fx.form->workshop().aabnObjekt("Mine"));
        type(o.felt[1], "syntaks");
        QCOMPARE(o.klargoer->isEnabled(), true);
        // Right after opening, with nothing changed, Genindlæs stays disabled.
        QCOMPARE(o.genindlaes->isEnabled(), false);
    }

    // Each row sets the two check boxes before "Window" is typed and Enter is pressed. With ens
    // tekst the file name is the typed text; with auto navn alone the next numbered name is used.
    // With neither, the file name box is filled and Enter is pressed again there, and an empty
    // name is refused with a message.
    void enterInTheInformationTab_data()
    {
        QTest::addColumn<bool>("autoNavn");
        QTest::addColumn<bool>("ensTekst");
        QTest::addColumn<QString>("filnavn");  // typed into the file name box after Enter in "Tekst"
        QTest::addColumn<QString>("data");     // the new entry's data line, "" when none
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("auto navn, ens tekst") << true << true << "" << "0Window" << QStringList();
        QTest::newRow("ens tekst alone") << false << true << "" << "0Window" << QStringList();
        QTest::newRow("auto navn alone") << true << false << "" << "0dokument7" << QStringList();
        QTest::newRow("neither: own name") << false << false << "egen" << "0egen" << QStringList();
        QTest::newRow("neither: no name") << false << false << "" << ""
                                          << QStringList{"Der mangler et filnavn."};
    }

    void enterInTheInformationTab()
    {
        QFETCH(bool, autoNavn);
        QFETCH(bool, ensTekst);
        QFETCH(QString, filnavn);
        QFETCH(QString, data);
        QFETCH(QStringList, messages);
        Fixture fx;
        fx.openSyv();
        const auto &s = fx.form->infoSide();
        s.autoNavn->setChecked(autoNavn);
        s.ensTekst->setChecked(ensTekst);
        fx.form->klargoer();
        type(s.tekst, "Window");
        QTest::keyClick(s.tekst, Qt::Key_Return);
        if (!autoNavn && !ensTekst) {
            // With both boxes off, Enter in "Tekst" inserts nothing yet: the tree still holds its
            // 7 entries until Enter is pressed in the file name box.
            QCOMPARE(fx.form->workshop().info().Count(), 7);
            s.filnavn->setText(filnavn);
            QTest::keyClick(s.filnavn, Qt::Key_Return);
        }
        QCOMPARE(fx.script.messages, messages);
        TStrukturNode *n = byText(fx.form->workshop().info(), "Window");
        // A missing entry compares as an empty string, so the "no name" row checks that nothing
        // was inserted.
        QCOMPARE(n ? n->data : QString(), data);
        if (n) {
            QCOMPARE(s.tekst->text(), QString());
            // A successful insert empties the text box and writes the page named by the entry's
            // payload into Syv's tekstfiler folder.
            QVERIFY(QFileInfo::exists(joinPath(fx.program, "Struktur/Syv/tekstfiler", n->payload() + ".html")));
        }
    }

    // In the object tab, Enter in a box before the last keeps the focus there and inserts nothing;
    // Enter in the fourth box inserts, or edits once an entry is selected. Empty boxes are dropped
    // from the stored fields, so "En", "", "Tre", "" is stored as "En|Tre".
    void enterInTheObjectTab()
    {
        Fixture fx;
        QVERIFY(fx.form->workshop().aabnObjekt("Mine"));
        const auto &o = fx.form->objektSide();
        fx.form->klargoer1();
        type(o.tekst, "Ny");
        QTest::keyClick(o.tekst, Qt::Key_Return);
        o.felt[0]->setText("En");
        o.felt[2]->setText("Tre");
        QTest::keyClick(o.felt[2], Qt::Key_Return);  // keeps the focus, inserts nothing
        QCOMPARE(fx.form->workshop().objekt().Count(), 2);
        QTest::keyClick(o.felt[3], Qt::Key_Return);
        TStrukturNode *n = byText(fx.form->workshop().objekt(), "Ny");
        QVERIFY(n);
        QCOMPARE(n->data, QString("0En|Tre"));
        // Shown again, the third box's text sits in the second; Enter now edits.
        selectText(*fx.form, o, "Ny");
        QCOMPARE(o.felt[1]->text(), QString("Tre"));
        // Selecting the entry switches the tab from inserting to editing, so the next Enter
        // changes "Ny" in place instead of adding a second one.
        QVERIFY(!fx.form->insertAktiv1());
        o.felt[3]->setText("Fire");
        QTest::keyClick(o.felt[3], Qt::Key_Return);
        // The boxes now read "En", "Tre", "", "Fire"; the empty third box is dropped, and the
        // count stays 3 (Mine's 2 entries plus "Ny").
        QCOMPARE(byText(fx.form->workshop().objekt(), "Ny")->data, QString("0En|Tre|Fire"));
        QCOMPARE(fx.form->workshop().objekt().Count(), 3);
    }

    void firstTab()
    {
        Fixture fx;
        Tstrukturform &f = *fx.form;
        // A click on an object structure puts its name into the box of "Flyt struktur".
        f.objektListe()->setCurrentRow(2);
        // Row 2 of the object list is "Mine", after the two built-in structures listed first.
        QCOMPARE(f.objektstrukturnavn()->text(), QString("Mine"));
        f.strukturtype()->setCurrentIndex(1);
        f.strukturnavn()->setText("Egen");
        QTest::keyClick(f.strukturnavn(), Qt::Key_Return);
        // Enter in the name box creates the structure of the chosen type and switches to the
        // object tab, where the label shows the new name without a count.
        QCOMPARE(f.tabs()->currentIndex(), 2);
        QCOMPARE(f.objektSide().label->text(), QString("Strukturnavn: Egen"));
        QVERIFY(!f.objektListe()->findItems("Egen", Qt::MatchExactly).isEmpty());
        // Delete with nothing selected asks nothing.
        f.infoListe()->setCurrentRow(-1);
        f.sletInfoStruktur();
        QCOMPARE(fx.script.messages, QStringList{"Der er ikke valgt nogen struktur."});
        fx.form->knap("Information", 0)->click();
        // The host sees the object list change from the creation first, then the help request from
        // the first tab's "Information" button.
        QCOMPARE(fx.host.calls, (QStringList{"objekt", "help Information|Ny struktur"}));
    }

    // Closing only hides the window: nothing asks, and the unsaved tree is
    // there, still unsaved, when the window is shown again.
    void closingKeepsTheUnsavedTree()
    {
        Fixture fx;
        fx.openSyv();
        const auto &s = fx.form->infoSide();
        s.autoGem->setChecked(false);
        type(s.tekst, "Ny");
        fx.form->indsaet();
        const QByteArray saved = readAll(joinPath(fx.program, "Struktur/Syv/struktur.txt"));
        // Ja is queued so that any question would save; an empty asked list and an unchanged file
        // together show that closing asked nothing.
        fx.script.answers = {A::Ja};
        QVERIFY(fx.form->close());
        QVERIFY(!fx.form->isVisible());
        QCOMPARE(fx.script.asked, QStringList());
        QCOMPARE(readAll(joinPath(fx.program, "Struktur/Syv/struktur.txt")), saved);
        fx.form->show();
        // Showing the window again finds the same tree object, still holding the unsaved "Ny".
        QVERIFY(s.struktur->Modified());
        QVERIFY(byText(*s.struktur, "Ny"));
    }
};

QTEST_MAIN(TestStrukturForm)
#include "tst_strukturform.moc"
