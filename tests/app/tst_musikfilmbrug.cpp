// The box "Musik og film" as a user drives it in the composed program:
// opened from the main menu's "Programelementer" > "Html elementer" (and
// the main tool panel), a base folder chosen with "Vælg mappe", music below
// it picked with "Vælg musik" (the dialogs answered through the box's
// pickers), a file from outside refused, "Udskriv hjemmeside" writing the
// page into a new unsaved HTML document as one undo step, and
// "musikFilm.txt" written when the box closes.
#include "generatorprogram.h"
#include "app/mainform.h"
#include "core/docarea.h"
#include "core/text/textfile.h"
#include "core/winform.h"
#include "generators/musikfilmform.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace taglund;

namespace {

// Replaces the box's folder and file pickers with lambdas that log each dialog's title and start
// folder and return a preset answer, so no real dialog opens; the root, the script messages and
// the main window used below come from the base.
struct Fixture : test::GeneratorProgram {
    // These initializers run before the constructor body, so they hold the pickers as they were
    // before being replaced; the destructor puts them back.
    TMusikFilmForm::MappeVaelger mappeFoer = TMusikFilmForm::mappeVaelger();
    TMusikFilmForm::FilerVaelger filerFoer = TMusikFilmForm::filerVaelger();
    // The answers the fake dialogs give; a test sets them before clicking the button that opens
    // the dialog.
    QString mappeSvar;
    QStringList filerSvar;
    // Both pickers append to the same two lists, so index 0 is the first dialog opened, whichever
    // kind it was.
    QStringList titler, startMapper;

    Fixture()
    {
        // The lambdas capture this, so they are valid only while the fixture lives; each test
        // makes its own Fixture.
        TMusikFilmForm::mappeVaelger() = [this](QWidget *, const QString &title, const QString &folder) {
            titler << title;
            startMapper << folder;
            return mappeSvar;
        };
        TMusikFilmForm::filerVaelger() = [this](QWidget *, const QString &title, const QString &folder) {
            titler << title;
            startMapper << folder;
            return filerSvar;
        };
    }
    // Restoring here keeps a lambda with a dead this pointer from staying in the box after the
    // test ends.
    ~Fixture()
    {
        TMusikFilmForm::mappeVaelger() = mappeFoer;
        TMusikFilmForm::filerVaelger() = filerFoer;
    }

    // The item of the main menu, reached through its menu and sub-menu.
    QAction *menuPunkt(const QString &menu, const QString &sub, const QString &item)
    {
        // Takes the string by value and drops '&' accelerator marks, so "&Programelementer"
        // matches "Programelementer".
        auto strip = [](QString s) { return s.remove(u'&'); };
        // Goes menu bar, then sub-menu, then item, returning the first match; any missing level or
        // an entry without a sub-menu gives nullptr.
        for (QAction *m : main->menuBar()->actions())
            if (strip(m->text()) == menu && m->menu())
                for (QAction *s : m->menu()->actions())
                    if (strip(s->text()) == sub && s->menu())
                        for (QAction *a : s->menu()->actions())
                            if (strip(a->text()) == item)
                                return a;
        return nullptr;
    }
    TMusikFilmForm *vistBoks()
    {
        // Only a visible box counts, so this returns nullptr after the box closes; that makes it
        // usable in QTRY_VERIFY to wait for a reopen.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<TMusikFilmForm *>(t); f && f->isVisible())
                return f;
        return nullptr;
    }
};

// Splits the document's text at each '\n'; text ending in a newline would give one more, empty,
// element, which counts in the size checked below.
QStringList linjer(Twinform *w)
{
    return test::dokumentTekst(w).split(u'\n');
}

} // namespace

class TestMusikFilmBrug : public QObject {
    Q_OBJECT
private slots:
    void musikSamletOgUdskrevet()
    {
        Fixture f;
        // "Min musik2" starts with the same text as "Min musik" but is outside it, so a check by
        // string prefix alone would let its file through; the test expects it refused.
        const QString grund = f.root.file(QStringLiteral("Min musik"));
        const QString udenfor = f.root.file(QStringLiteral("Min musik2"));
        // The '&', '"' and '#' in the jazz name test escaping both in URLs and in HTML text.
        for (const char *fil : {"/rock/sang.mp3", "/jazz/Tom & \"Jerry\" #1.mp3"})
            test::writeAll(grund + QString::fromUtf8(fil), "ID3");
        test::writeAll(udenfor + QStringLiteral("/x.mp3"), "ID3");
        // A document open beforehand; the page must go to a new document and leave this one empty.
        Twinform *foer = f.nyt();
        QVERIFY(foer);
        const int antalFoer = f.docs()->windows().size();

        QAction *punkt = f.menuPunkt(QStringLiteral("Programelementer"), QStringLiteral("Html elementer"),
                                     QStringLiteral("Musik og film"));
        QVERIFY(punkt);
        QVERIFY(punkt->isEnabled());
        punkt->trigger();
        TMusikFilmForm *box = f.vistBoks();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Musik og film"));
        // The tool panel's button and the menu item wait while the box is shown.
        QTRY_VERIFY(!punkt->isEnabled());
        auto *panelKnap = f.main->findChild<QToolButton *>(QStringLiteral("AMusikFilm"));
        QVERIFY(panelKnap);
        QVERIFY(!panelKnap->isEnabled());

        // The defaults a new box shows.
        QCOMPARE(box->navnFelt->text(), QStringLiteral("Afspilningsdliste"));
        QCOMPARE(box->typeGroup->checkedButton()->text(), QStringLiteral("Audio"));
        QCOMPARE(box->vaelgKnap->text(), QStringLiteral("Vælg musik"));
        QCOMPARE(box->vaelgKnap->toolTip(), QStringLiteral("Vælg musik ud fra grundmappen"));
        QCOMPARE(box->mappeKnap->toolTip(),
                 QStringLiteral("Vælg grundmappe for alt musik der skal med i afspilningslisten"));
        QCOMPARE(box->elementKnap->toolTip(), QStringLiteral("Information om Audio-koden"));
        QVERIFY(box->mappeFelt->isReadOnly());
        // The folder field always shows a trailing '/'; the dialog's answer below has none and
        // gains it.
        QVERIFY(box->mappeFelt->text().endsWith(u'/'));

        // The first click into the name clears it.
        QTest::mouseClick(box->navnFelt, Qt::LeftButton);
        QCOMPARE(box->navnFelt->text(), QString());
        QTest::keyClicks(box->navnFelt, QStringLiteral("Sange & <viser>"));

        f.mappeSvar = grund;
        QTest::mouseClick(box->mappeKnap, Qt::LeftButton);
        QCOMPARE(f.titler.value(0), QStringLiteral("Vælg musikmappe"));
        QCOMPARE(box->mappeFelt->text(), grund + u'/');
        QCOMPARE(box->mappeFelt->toolTip(), grund + u'/');

        // Three picks in this order: the two below the base folder are kept, in the same order and
        // relative to it, and the outside one gives a single message and is dropped. Titles are
        // file names without the extension, e.g. "rock/sang.mp3" gives "sang".
        f.filerSvar = QStringList{grund + QStringLiteral("/jazz/Tom & \"Jerry\" #1.mp3"),
                                  grund + QStringLiteral("/rock/sang.mp3"), udenfor + QStringLiteral("/x.mp3")};
        QTest::mouseClick(box->vaelgKnap, Qt::LeftButton);
        QCOMPARE(f.titler.value(1), QStringLiteral("Vælg musik til afspilningslisten"));
        QCOMPARE(f.startMapper.value(1), grund + u'/');
        // The box separates the lines of its message with '\r'.
        QCOMPARE(f.script.messages,
                 QStringList{QStringLiteral("Fejl i oprettelsen af urlliste.\rDer er muligvist ikke valgt ud fra "
                                            "grundurlen..\rVælg igen!")});
        QCOMPARE(box->urlListe->count(), 2);
        QCOMPARE(box->urlListe->item(0)->text(), QStringLiteral("jazz/Tom & \"Jerry\" #1.mp3"));
        QCOMPARE(box->titelListe->item(0)->text(), QStringLiteral("Tom & \"Jerry\" #1"));
        QCOMPARE(box->urlListe->item(1)->text(), QStringLiteral("rock/sang.mp3"));
        QCOMPARE(box->titelListe->item(1)->text(), QStringLiteral("sang"));

        QTest::mouseClick(box->udskrivKnap, Qt::LeftButton);
        QTRY_COMPARE(f.docs()->windows().size(), antalFoer + 1);
        Twinform *side = f.main->activeWin();
        QVERIFY(side && side != foer);
        QVERIFY(side->Filnavn.isEmpty());  // left unsaved for the user
        const QStringList l = linjer(side);
        // The expected base href: the folder with '/' kept literal and other characters
        // percent-encoded, e.g. a space becomes %20.
        const QString base = QString::fromLatin1(QUrl::toPercentEncoding(grund + u'/', "/"));
        // Zero-based line indexes; only these lines are checked. In src values ' ', '&', '"' and
        // '#' become %20, %26, %22 and %23; in cell text '&' and '"' become &amp; and &quot;. The
        // second song's button calls afspil(1,...), so its index counts from 0.
        const struct {
            int linje;
            QString tekst;
        } forventet[] = {
            {0, QStringLiteral("<!DOCTYPE html>")},
            {3, QStringLiteral("<title>Sange &amp; &lt;viser&gt;</title>")},
            {4, QStringLiteral("<base href=\"") + base + QStringLiteral("\">")},
            {6, QStringLiteral("<script>")},
            {11, QStringLiteral("eleSrc=\"jazz/Tom%20%26%20%22Jerry%22%20%231.mp3\";")},
            {14, QStringLiteral("eleSrc=\"rock/sang.mp3\";")},
            {49, QStringLiteral("content: \"\\266C\" \" \";")},
            {56, QStringLiteral("<audio controls id=\"afspiller\" style=\"width: auto; height: 50px;\">")},
            {57, QStringLiteral("<source src=\"jazz/Tom%20%26%20%22Jerry%22%20%231.mp3\">")},
            {61, QStringLiteral("<caption>Sange &amp; &lt;viser&gt;</caption>")},
            {70, QStringLiteral(" <td>Tom &amp; &quot;Jerry&quot; #1</td>")},
            {75, QStringLiteral(" <td>sang</td>")},
            {76, QStringLiteral(" <td><button onclick=\"afspil(1,'melodi1')\">Afspil</button></td>")},
            {81, QStringLiteral("</html>")},
        };
        // l.value gives an empty string past the end, so a short page fails with a message instead
        // of crashing; the message shows the line number counted from 1.
        for (const auto &e : forventet)
            QVERIFY2(l.value(e.linje) == e.tekst,
                     qPrintable(QStringLiteral("line %1: %2").arg(e.linje + 1).arg(l.value(e.linje))));
        // With 82 elements and "</html>" at index 81, the page text has no newline after its last
        // line.
        QCOMPARE(l.size(), 82);
        QCOMPARE(test::dokumentTekst(foer), QString());

        // The whole page is one undo step.
        test::fortrydIDokument(side);
        QTRY_COMPARE(test::dokumentTekst(side), QString());

        // Closing the box saves its settings and frees the command again.
        box->close();
        QTRY_VERIFY(punkt->isEnabled());
        QVERIFY(panelKnap->isEnabled());
        QStringList gemt;
        // The settings file lies in the options folder; index 2 holds the base folder just chosen,
        // and the line after it also ends in '/'.
        QVERIFY(TextFile::readLines(f.main->paths().optdir + QStringLiteral("/musikFilm.txt"), gemt));
        QCOMPARE(gemt.value(2), grund + u'/');
        QVERIFY(gemt.value(3).endsWith(u'/'));

        // Opened again from the tool panel, the base folder is still there.
        QTest::mouseClick(panelKnap, Qt::LeftButton);
        QTRY_VERIFY(f.vistBoks());
        QCOMPARE(f.vistBoks()->mappeFelt->text(), grund + u'/');
    }

    // Choosing "Video" with the mouse turns every caption, hint and dialog
    // title to films, and the film base folder is its own.
    void typeSkift_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("tekster");  // label, choose button, its hint, folder hint, help hint, titles
        QTest::newRow("Audio") << 0
                               << QStringList{"Musikmappe", "Vælg musik", "Vælg musik ud fra grundmappen",
                                              "Vælg grundmappe for alt musik der skal med i afspilningslisten",
                                              "Information om Audio-koden", "Vælg musikmappe",
                                              "Vælg musik til afspilningslisten"};
        QTest::newRow("Video") << 1
                               << QStringList{"Filmmappe", "Vælg film", "Vælg film ud fra grundmappen",
                                              "Vælg grundmappe for alle film der skal med i afspilningslisten",
                                              "Information om Video-koden", "Vælg filmmappe",
                                              "Vælg film til afspilningslisten"};
    }
    // Runs once per row of typeSkift_data, with type 0 or 1 as the button's index in the group.
    void typeSkift()
    {
        QFETCH(int, type);
        QFETCH(QStringList, tekster);
        Fixture f;
        const QString grund = f.root.file(QStringLiteral("medier"));
        // The same .mp4 file is picked in both rows, and it is kept either way.
        test::writeAll(grund + QStringLiteral("/a.mp4"), "x");
        f.menuPunkt(QStringLiteral("Programelementer"), QStringLiteral("Html elementer"), QStringLiteral("Musik og film"))
            ->trigger();
        TMusikFilmForm *box = f.vistBoks();
        QVERIFY(box);
        // Away and back, so the captions follow every change.
        test::klikPaaBoks(box->typeGroup->button(1 - type));
        test::klikPaaBoks(box->typeGroup->button(type));
        QCOMPARE(box->mappeEtiket->text(), tekster[0]);
        QCOMPARE(box->mappeFelt->accessibleName(), tekster[0]);
        QCOMPARE(box->vaelgKnap->text(), tekster[1]);
        QCOMPARE(box->vaelgKnap->toolTip(), tekster[2]);
        QCOMPARE(box->mappeKnap->toolTip(), tekster[3]);
        QCOMPARE(box->elementKnap->toolTip(), tekster[4]);
        f.mappeSvar = grund;
        QTest::mouseClick(box->mappeKnap, Qt::LeftButton);
        f.filerSvar = QStringList{grund + QStringLiteral("/a.mp4")};
        QTest::mouseClick(box->vaelgKnap, Qt::LeftButton);
        // The whole list is compared: exactly the folder dialog, then the file dialog, both with
        // this type's titles.
        QCOMPARE(f.titler, (QStringList{tekster[5], tekster[6]}));
        QCOMPARE(box->mappeFelt->text(), grund + u'/');
        // The other type keeps its own folder.
        test::klikPaaBoks(box->typeGroup->button(1 - type));
        QVERIFY(box->mappeFelt->text() != grund + u'/');
        QCOMPARE(box->urlListe->count(), 1);
    }

    // The messages of the box, each as an information box.
    void beskeder()
    {
        Fixture f;
        f.menuPunkt(QStringLiteral("Programelementer"), QStringLiteral("Html elementer"), QStringLiteral("Musik og film"))
            ->trigger();
        TMusikFilmForm *box = f.vistBoks();
        QVERIFY(box);
        // The folder exists when it is chosen and is deleted before files are picked; the box
        // notices at that point, shows one message and opens no file dialog, so only the folder
        // dialog's title is logged.
        f.mappeSvar = f.root.file(QStringLiteral("vaek"));
        QVERIFY(QDir().mkpath(f.mappeSvar));
        QTest::mouseClick(box->mappeKnap, Qt::LeftButton);
        QVERIFY(QDir(f.mappeSvar).removeRecursively());
        QTest::mouseClick(box->vaelgKnap, Qt::LeftButton);
        QCOMPARE(f.script.messages, QStringList{QStringLiteral("Grundurlen blev ikke fundet!\rVælg mappe.")});
        QCOMPARE(f.titler.size(), 1);  // no file dialog

        // Removing with nothing chosen, then the chosen entry from both lists.
        const QString grund = f.root.file(QStringLiteral("m"));
        test::writeAll(grund + QStringLiteral("/a.mp3"), "x");
        test::writeAll(grund + QStringLiteral("/b.mp3"), "x");
        f.mappeSvar = grund;
        QTest::mouseClick(box->mappeKnap, Qt::LeftButton);
        f.filerSvar = QStringList{grund + QStringLiteral("/a.mp3"), grund + QStringLiteral("/b.mp3")};
        QTest::mouseClick(box->vaelgKnap, Qt::LeftButton);
        QCOMPARE(box->urlListe->count(), 2);
        // The removal command is the first action attached to the title list.
        QAction *fjern = box->titelListe->actions().value(0);
        QVERIFY(fjern);
        QCOMPARE(fjern->text(), QStringLiteral("Fjern aktuelle musikstykke"));
        // Row -1 leaves no entry current; the message lands at index 1 because index 0 holds the
        // missing-folder message.
        box->urlListe->setCurrentRow(-1);
        fjern->trigger();
        QCOMPARE(f.script.messages.value(1), QStringLiteral("Der er ikke valgt et element i listen!"));
        // Clicking row 0 of the title list makes row 0 current in the URL list, so the two lists
        // move together.
        QTest::mouseClick(box->titelListe->viewport(), Qt::LeftButton, {},
                          box->titelListe->visualItemRect(box->titelListe->item(0)).center());
        QCOMPARE(box->urlListe->currentRow(), 0);
        // Removing row 0 drops "a" from both lists and leaves "b" in each.
        fjern->trigger();
        QCOMPARE(box->urlListe->count(), 1);
        QCOMPARE(box->urlListe->item(0)->text(), QStringLiteral("b.mp3"));
        QCOMPARE(box->titelListe->item(0)->text(), QStringLiteral("b"));

        // "Opret ny liste" empties both lists and names the list again.
        QTest::mouseClick(box->nyListeKnap, Qt::LeftButton);
        QCOMPARE(box->urlListe->count(), 0);
        QCOMPARE(box->titelListe->count(), 0);
        QCOMPARE(box->navnFelt->text(), QStringLiteral("Afspilningsliste"));
        QTest::mouseClick(box->navnFelt, Qt::LeftButton);
        QCOMPARE(box->navnFelt->text(), QString());
    }

    // An empty list writes no page and opens no document; a settings file
    // that cannot be written is reported when the box closes.
    void tomListe()
    {
        Fixture f;
        const int antal = f.docs()->windows().size();
        QAction *punkt = f.menuPunkt(QStringLiteral("Programelementer"), QStringLiteral("Html elementer"),
                                     QStringLiteral("Musik og film"));
        QVERIFY(punkt);
        punkt->trigger();
        TMusikFilmForm *box = f.vistBoks();
        QVERIFY(box);
        // With no files chosen, printing shows one message and no document window is added.
        QTest::mouseClick(box->udskrivKnap, Qt::LeftButton);
        QCOMPARE(f.script.messages, QStringList{QStringLiteral("Vælg filer til afspilning!")});
        QCOMPARE(f.docs()->windows().size(), antal);

        // A settings file that cannot be written is said, with its path.
        const QString fil = f.main->paths().optdir + QStringLiteral("/musikFilm.txt");
        // A folder made at the settings file's own path keeps the file from being written, so
        // closing adds a second message that begins with that path.
        QVERIFY(QDir().mkpath(fil));
        box->close();
        QCOMPARE(f.script.messages.size(), 2);
        QVERIFY2(f.script.messages[1].startsWith(QStringLiteral("Filen ") + fil + QStringLiteral(" kunne ikke gemmes:")),
                 qPrintable(f.script.messages[1]));
    }
};

// Creates the application object the test needs and runs every private slot of TestMusikFilmBrug.
QTEST_MAIN(TestMusikFilmBrug)
#include "tst_musikfilmbrug.moc"
