// The CSS windows through their controls, on a program with real documents:
// writing needs a document, previews write their style sheet or say why not,
// the browser writes properties and values and finds the property at the caret.
#include "core/commandregistry.h"
#include "core/winform.h"
#include "css/cssboksform.h"
#include "css/cssfelter.h"
#include "css/cssgruppeform.h"
#include "css/csskommandoer.h"
#include "css/cssinstall.h"
#include "support/testhost.h"
#include "ui/questions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace taglund;
using namespace taglund::test;

// Each test gets a fresh installed root, a shown host window and a TCssKommandoer on that host.
// Previews and user messages are recorded in members rather than opened or shown, so each test can
// compare them exactly.
class TestCssForms : public QObject {
    Q_OBJECT
    std::unique_ptr<TempRoot> m_root;
    // cleanup resets this before m_root, so the host goes away while its folder still exists.
    std::unique_ptr<TestHost> m_host;
    // Made in init with the host passed as both arguments. The test itself never deletes it.
    TCssKommandoer *m_css = nullptr;
    ui::Script m_script;
    // One entry per preview the commands ask to open, with the sheet and the entry joined by '|',
    // for example "CSS|CSS kontainer".
    QStringList m_previews;

    // Opens a window with no file name and the given pattern, and makes it the active document. It
    // then processes events so the CSS commands see that document before the test acts.
    Twinform *open(const QString &pattern)
    {
        Twinform *w = m_host->openwin(QString(), pattern);
        m_host->documents()->activate(w);
        QCoreApplication::processEvents();
        return w;
    }
    // Path of a preview style sheet inside the tree that installCss lays out under the root.
    QString sheet(const QString &name) const
    {
        return m_root->path() + "/Program/Struktur/CSS/tekstfiler/Design og funktioner/" + name;
    }
    // Reads the file as Latin-1 and splits it on CRLF, dropping empty pieces, so a trailing break
    // adds no empty line. A file that cannot be opened gives the single line "<missing>", which
    // then fails any comparison with a real line.
    static QStringList lines(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {"<missing>"};
        return QString::fromLatin1(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
    // Scrolls the exact-match item into view so its rect is on screen, then clicks and
    // double-clicks its centre. QVERIFY2 returns only from this helper: a missing item fails the
    // test, but the caller goes on.
    static void doubleClick(QTableWidget *t, const QString &text)
    {
        const QList<QTableWidgetItem *> found = t->findItems(text, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        t->scrollToItem(found.first());
        const QRect r = t->visualItemRect(found.first());
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, r.center());
    }

private slots:
    // Installs the CSS files into a fresh root before the host is built. It then routes previews
    // and messages to the recorders, so every test starts with both empty.
    void init()
    {
        m_root = std::make_unique<TempRoot>();
        QVERIFY(installCss(m_root->path()));
        m_host = std::make_unique<TestHost>();
        m_css = new TCssKommandoer(m_host.get(), m_host.get());
        m_previews.clear();
        m_css->setPreviewAabner([this](const QString &s, const QString &e) { m_previews << s + '|' + e; });
        // Clears messages left from the previous test before the script is installed again.
        m_script = {};
        ui::setScript(&m_script);
        m_host->show();
    }
    void cleanup()
    {
        ui::setScript(nullptr);
        m_host.reset();
        m_root.reset();
    }

    // While the box is visible its command is disabled and the browser's command stays enabled.
    // Closing the box with its own button enables the command again, and QTRY_VERIFY waits for
    // that.
    void commandsShowTheirBoxes()
    {
        QAction *boks = m_host->commands()->action("ACssBoksen");
        QAction *gruppe = m_host->commands()->action("ACssGruppeboks");
        QVERIFY(boks && gruppe);
        QCOMPARE(boks->text(), QString("CSS boksen"));
        boks->trigger();
        QVERIFY(m_css->cssBoks()->isVisible());
        QCOMPARE(m_css->cssBoks()->windowTitle(), QString("Css boksen"));
        // Refreshes the command states so isEnabled reflects the box that is now open.
        m_host->commands()->updateAll();
        QVERIFY(!boks->isEnabled());
        QVERIFY(gruppe->isEnabled());
        m_css->cssBoks()->knap("Luk boksen")->click();
        QTRY_VERIFY(boks->isEnabled());
        gruppe->trigger();
        QVERIFY(m_css->gruppeboks()->isVisible());
        // The browser starts on "Animation" and the values of @keyframes.
        QCOMPARE(m_css->gruppeboks()->aktuelGruppe(), QString("Animation"));
        QCOMPARE(m_css->gruppeboks()->aktuelEgenskab(), QString("@keyframes"));
    }

    // With no window open, five writing actions each give the same message once. Three come from
    // box buttons and two from choices in the browser. The two Load calls add none, as the count
    // of exactly five shows.
    void writingNeedsADocument()
    {
        TCssBoksForm *b = m_css->cssBoks();
        b->knap("Udskriv valgte")->click();
        b->knap("Udskriv ramme")->click();
        b->tabs()->setCurrentIndex(1);
        b->knap("Udskriv")->click();
        TCssGruppeForm *g = m_css->gruppeboks();
        g->LoadPropertyListe("Color");
        g->LoadValueListe("color");
        g->egenskabValgt("color");
        g->vaerdiValgt("red");
        QCOMPARE(m_script.messages, QStringList(5, "Der er ingen åbne dokumenter!"));
        m_host->commands()->updateAll();
        // The find command stays disabled while there is no document.
        QVERIFY(!m_host->commands()->action("AFindICssGruppeboksen")->isEnabled());
    }

    // Each group button writes its lines at the caret, each ending in CRLF. A borderWidth of "2"
    // is written as 2px, and the radius line comes along with the border line.
    void groupButtonsWriteLinesAtTheCaret()
    {
        Twinform *w = open("*.css");
        TCssBoksForm *b = m_css->cssBoks();
        b->kontainer().borderWidth = "2";
        // Shows the changed record in the box before the buttons are clicked.
        b->vis();
        b->knap("Udskriv ramme")->click();
        b->knap("Udskriv boksskygge")->click();
        QCOMPARE(w->text().Text(),
                 QString("border: 2px solid #000000;\r\nborder-radius: 7px;\r\nbox-shadow: 4px 4px 8px #000000;\r\n"));
        // Nothing chosen in a group that can be empty.
        b->kontainer().positionValg = "Medtag ikke";
        b->knap("Udskriv position")->click();
        QCOMPARE(m_script.messages, QStringList{"Der er ikke noget at udskrive!"});

        // The whole rule with its style element ends without a break.
        w->text().setText(QString());
        b->kontainer().styleKode = true;
        b->vis();
        b->knap("Udskriv valgte")->click();
        QCOMPARE(w->text().Text(), QString("<style type=\"text/css\">\r\nbox-shadow: 4px 4px 8px #000000;\r\n"
                                           "margin: 2px 2px 2px 2px;\r\npadding: 2px 2px 2px 2px;\r\n</style>"));
    }

    // The colour field is picked out by its text after vis(), because the box holds several colour
    // fields.
    void fieldsFeedTheRecord()
    {
        TCssBoksForm *b = m_css->cssBoks();
        b->show();
        b->kontainer().borderColor = "#123456";
        b->vis();
        TFarveFelt *colour = nullptr;
        for (TFarveFelt *f : b->findChildren<TFarveFelt *>())
            if (f->edit()->text() == "#123456")
                colour = f;
        QVERIFY(colour);
        colour->edit()->setText("#000000");
        colour->edit()->selectAll();
        // Six hex digits typed without a '#' go into the record as typed. The chosen colour stays
        // black, because the text does not read as a colour.
        QTest::keyClicks(colour->edit(), "FF0000");
        QCOMPARE(colour->edit()->text(), QString("FF0000"));
        QCOMPARE(b->kontainer().borderColor, QString("FF0000"));
        QCOMPARE(colour->valgtFarve(), QColor(0, 0, 0));  // unchanged by a six-character text
        // A leading blank becomes '#', and the text then reads as green.
        colour->edit()->setText(" 00ff00");
        QCOMPARE(colour->edit()->text(), QString("#00ff00"));
        QCOMPARE(colour->valgtFarve(), QColor(0, 255, 0));
        // activated is emitted by hand because setCurrentIndex alone does not emit it. The record
        // then gets the upper-case text "#FF0000".
        colour->selector()->setCurrentIndex(11);
        emit colour->selector()->activated(11);  // "Rød"
        QCOMPARE(b->kontainer().borderColor, QString("#FF0000"));

        // A preset shows its values in the fields and previews.
        b->knap("Simpel tekstboks med ramme")->click();
        // The preset sets the fourth padding value to 6, previews once and writes the container
        // sheet with a one-pixel border.
        QCOMPARE(b->kontainer().padding[3], QString("6"));
        QCOMPARE(m_previews, QStringList{"CSS|CSS kontainer"});
        QVERIFY(lines(sheet("cssDesign.css")).contains("border: 1px solid #000000;"));
    }

    void previewsWriteTheirSheets_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("first");
        QTest::newRow("kontainer") << 0 << "cssDesign.css" << "CSS kontainer" << ".kontainer{";
        QTest::newRow("rulletekst") << 1 << "cssDesignRul.css" << "CSS rulletekst" << "div.rulleBoks{";
        QTest::newRow("starwars") << 2 << "cssStarwars.css" << "CSS Starwars" << "div#animationBox{";
        QTest::newRow("artikel") << 3 << "cssArtikelKolonne.css" << "CSS Artikel" << "div.kolonneKontainer{";
    }
    // Each tab of the box previews into its own sheet file, which is named in the data row
    // together with the expected first line.
    void previewsWriteTheirSheets()
    {
        QFETCH(int, tab);
        QFETCH(QString, file);
        QFETCH(QString, entry);
        QFETCH(QString, first);
        TCssBoksForm *b = m_css->cssBoks();
        // Style output is switched on for both records, and the first-line check below shows that
        // the preview sheet leaves it out.
        b->kontainer().styleKode = b->rulletekst().styleKode = true;
        b->tabs()->setCurrentIndex(tab);
        // Removed first so the first line read back comes from this preview and not an earlier
        // one.
        QFile::remove(sheet(file));
        b->knap("Preview")->click();
        QCOMPARE(m_previews, QStringList{"CSS|" + entry});
        QCOMPARE(lines(sheet(file)).first(), first);  // never a style element
    }

    // Removing the folder makes the sheet write fail. preview() then returns false, opens no
    // preview and no help page, and shows exactly one message.
    void previewThatCannotWriteSaysSoAndShowsNothing()
    {
        TCssBoksForm *b = m_css->cssBoks();
        QDir(m_root->path() + "/Program/Struktur/CSS/tekstfiler/Design og funktioner").removeRecursively();
        QVERIFY(!b->preview());
        QVERIFY(m_previews.isEmpty());
        QVERIFY(m_host->helpCalls.isEmpty());
        QCOMPARE(m_script.messages.size(), 1);
        QVERIFY(m_script.messages.first().startsWith("Preview-stylesheetet kunne ikke gemmes:"));
    }

    // Double-clicking a property writes "color: " and leaves the caret at 7, after the blank. A
    // value chosen with the caret at 6, after "color:", turns the text into "color: red;".
    void browserWritesPropertiesAndValues()
    {
        Twinform *w = open("*.css");
        TCssGruppeForm *g = m_css->gruppeboks();
        g->show();
        doubleClick(g->grupper(), "Color");
        QCOMPARE(g->windowTitle(), QString("Color"));
        doubleClick(g->egenskaber(), "color");
        QCOMPARE(w->text().Text(), QString("color: "));
        QCOMPARE(w->text().SelStart(), 7);
        w->text().setText("color:");
        w->text().setSelStart(6);
        g->LoadValueListe("color");
        g->vaerdiValgt("red");
        QCOMPARE(w->text().Text(), QString("color: red;"));
        QCOMPARE(g->egenskabsInfo()->toolTip(), QString("Information: color"));

        // Headings open pages or do nothing; they never write.
        g->vaerdiValgt("COLOR");
        g->vaerdiValgt("LENGTH");
        g->vaerdiValgt(":Delegenskaber");
        g->egenskabValgt("@keyframes");
        QCOMPARE(m_host->helpCalls,
                 (QStringList{"CSS.txt|CSS Colors", "CSS.txt|CSS Units", "CSS.txt|@keyframes"}));
        QCOMPARE(w->text().Text(), QString("color: red;"));

        // A cross reference selects the property it names.
        g->LoadPropertyListe("Font");
        g->LoadValueListe("font");
        // The "1. " in front is not part of the property that ends up selected.
        g->vaerdiValgt("1. font-style");
        QCOMPARE(g->aktuelEgenskab(), QString("font-style"));
        QCOMPARE(g->egenskaber()->currentItem()->text(), QString("font-style"));
    }

    // The find button is picked out by its tooltip among all toolbar buttons. Caret 10 lies inside
    // "border-top-width", after the four characters of "p{\r\n". The property's group is selected
    // along with the property itself.
    void findThePropertyAtTheCaret()
    {
        Twinform *w = open("*.css");
        QToolButton *find = nullptr;
        for (QToolBar *bar : w->findChildren<QToolBar *>())
            for (QToolButton *b : bar->findChildren<QToolButton *>())
                if (b->toolTip() == "Find aktuelle css-begreb i Css-boksen")
                    find = b;
        QVERIFY(find);
        w->text().setText("p{\r\nborder-top-width: 2px;\r\n}");
        w->text().setSelStart(10);
        find->click();
        TCssGruppeForm *g = m_css->gruppeboks();
        QVERIFY(g->isVisible());
        QCOMPARE(g->aktuelGruppe(), QString("Background and Border"));
        QCOMPARE(g->egenskaber()->currentItem()->text(), QString("border-top-width"));
        QCOMPARE(g->aktuelEgenskab(), QString("border-top-width"));
        QVERIFY(m_script.messages.isEmpty());

        // A caret on the blank between two words finds no property. A word that is not a known
        // property is named in its message.
        w->text().setText("a b");
        w->text().setSelStart(1);
        find->click();
        w->text().setText("no-such-property");
        w->text().setSelStart(3);
        find->click();
        QCOMPARE(m_script.messages,
                 (QStringList{"Der er ikke nogen aktuel css-egenskab.", "no-such-property blev ikke fundet."}));
    }

    // Closing the browser stores its geometry in the options folder. Reading it back gives width
    // 700 and marks the values as read from the file, with no message shown.
    void browserSettingsRoundTrip()
    {
        TCssGruppeForm *g = m_css->gruppeboks();
        g->show();
        g->setGeometry(50, 60, 700, 400);
        g->close();
        QCOMPARE(TCssGruppeSettings::read(m_host->paths().optdir).width, 700);
        QVERIFY(TCssGruppeSettings::read(m_host->paths().optdir).fraFil);
        QVERIFY(m_script.messages.isEmpty());
    }

    // A "css.txt" that cannot be written is reported when the browser closes.
    void browserSettingsUnwritable()
    {
        TCssGruppeForm *g = m_css->gruppeboks();
        g->show();
        const QString fil = TCssGruppeSettings::fileName(m_host->paths().optdir);
        QFile::remove(fil);
        QVERIFY(QDir().mkpath(fil));  // a folder where the file should be
        g->close();
        // Exactly one message, which names the file.
        QCOMPARE(m_script.messages.size(), 1);
        QVERIFY2(m_script.messages.first().startsWith("Filen " + fil + " kunne ikke gemmes:"),
                 qPrintable(m_script.messages.first()));
    }

    // The class name goes into the selector only when CSS can hold it.
    void classNameIsChecked()
    {
        // Both controls are found by their tooltip or text. A name with a blank is refused with
        // one message and nothing is written. After that, "min-boks" writes the rule with the
        // class selector first and adds no second message.
        Twinform *w = open("*.css");
        TCssBoksForm *b = m_css->cssBoks();
        b->show();
        QLineEdit *navn = nullptr;
        for (QLineEdit *e : b->findChildren<QLineEdit *>())
            if (e->toolTip() == "Selector der også anvendes i attribut class=\"\"")
                navn = e;
        QVERIFY(navn);
        QCheckBox *klasse = nullptr;
        for (QCheckBox *c : b->findChildren<QCheckBox *>())
            if (c->text() == "Medtag class-name")
                klasse = c;
        QVERIFY(klasse);
        // After this click the class name is included, as the final output beginning ".min-boks{"
        // shows.
        klasse->click();
        navn->selectAll();
        QTest::keyClicks(navn, "min boks");
        b->knap("Udskriv valgte")->click();
        QCOMPARE(m_script.messages, QStringList{"\"min boks\" kan ikke bruges som class-navn i CSS. Brug bogstaver, tal, "
                                                "- og _ uden mellemrum, og begynd ikke med et tal."});
        QCOMPARE(w->text().Text(), QString());
        navn->selectAll();
        QTest::keyClicks(navn, "min-boks");
        b->knap("Udskriv valgte")->click();
        QVERIFY(w->text().Text().startsWith(".min-boks{\r\nbox-shadow:"));
        QCOMPARE(m_script.messages.size(), 1);
    }

    // "column-span" writes "all" or nothing: its field cannot be edited.
    void columnSpanFieldIsReadOnly()
    {
        // The field is found on the fourth tab by its accessible name.
        TCssBoksForm *b = m_css->cssBoks();
        QLineEdit *span = nullptr;
        for (QLineEdit *e : b->tabs()->widget(3)->findChildren<QLineEdit *>())
            if (e->accessibleName() == "column-span")
                span = e;
        QVERIFY(span);
        QCOMPARE(span->text(), QString("all"));
        QVERIFY(span->isReadOnly());
    }
};

// QTEST_MAIN provides a full application object, which the windows under test need.
QTEST_MAIN(TestCssForms)
#include "tst_cssforms.moc"
