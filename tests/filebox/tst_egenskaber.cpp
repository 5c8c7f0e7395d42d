// The property window: its texts through the engine, and the window's own
// rules (pages fixed, "Anvend", the width buttons).
#include "filebox/egenskabform.h"
#include "filboks_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace taglund;
using namespace taglund::test;

// Each slot builds its own Filboks fixture, so no file tree, answer queue or window carries over
// from one test to the next; only the locale set in initTestCase is shared by all of them.
class TstEgenskaber : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every other slot, so each test formats sizes and dates under the same
    // Danish locale whatever the machine is set to.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark)); }

    // Each row pairs an extension with the expected type text and the stem of the expected icon.
    // The case of the extension is ignored: ".HTML" gives "(.html)" and the html icon. The rows
    // also show that the icon is not simply a file that exists. ".avi" maps to film_ikon.ico
    // although the folder holds none, and ".exe" maps to ukendt_ikon.ico although exe_ikon.ico is
    // there.
    void fileType_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("icon");   // the stem whose icon is shown
        QTest::newRow("upper HTML") << ".HTML" << "Webfil: HTML-fil (.html)" << "html";
        QTest::newRow("mkv unknown") << ".mkv" << "MKV-fil (.mkv)" << "ukendt";
        QTest::newRow("video without own icon") << ".avi" << "Videofil: AVI-fil (.avi)" << "film";
        QTest::newRow("music") << ".m4a" << "Musikfil: M4A-fil (.m4a)" << "musik";
        QTest::newRow("picture") << ".jpeg" << "Billedfil: JPEG-fil (.jpeg)" << "billeder";
        QTest::newRow("wsf") << ".wsf" << "Window script fil: WSF-fil (.wsf)" << "ukendt";
        QTest::newRow("pas") << ".pas" << "Delphi/Pascalfil: PAS-fil (.pas)" << "ukendt";
        QTest::newRow("program has no own icon") << ".exe" << "EXE-fil (.exe)" << "ukendt";
        QTest::newRow("txt with its icon") << ".txt" << "Tekstfil: TXT-fil (.txt)" << "txt";
    }
    void fileType()
    {
        QFETCH(QString, ext);
        QFETCH(QString, type);
        QFETCH(QString, icon);
        QTemporaryDir ikoner;
        // Only these four icons exist in the folder; every other expected stem names a file that
        // is absent.
        makeTree(ikoner.path(), {"html_ikon.ico", "txt_ikon.ico", "exe_ikon.ico", "ukendt_ikon.ico"});
        QCOMPARE(TFilMappeInfo::filTypeTekst(ext), type);
        // The folder is passed with a trailing slash, and the result is that folder, the stem and
        // "_ikon.ico" joined directly.
        QCOMPARE(TFilMappeInfo::ikonFil(ikoner.path() + u'/', ext), ikoner.path() + u'/' + icon + "_ikon.ico");
    }

    // Worked numbers: with capacity 1000 and 994 free, 6 bytes are used, which is 0.6 per cent and
    // rounds up to 1. A capacity of zero counts as full (100) rather than dividing by zero. Free
    // space above capacity is held at 0 rather than going negative.
    void usedShare_data()
    {
        QTest::addColumn<qint64>("capacity");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<int>("percent");
        QTest::newRow("no capacity is full") << qint64(0) << qint64(0) << 100;
        QTest::newRow("half") << qint64(1000) << qint64(500) << 50;
        QTest::newRow("rounded") << qint64(1000) << qint64(994) << 1;
        QTest::newRow("free above capacity") << qint64(100) << qint64(200) << 0;
    }
    void usedShare()
    {
        QFETCH(qint64, capacity);
        QFETCH(qint64, free);
        QFETCH(int, percent);
        QCOMPARE(TFilMappeInfo::brugtProcent(capacity, free), percent);
    }

    void fileProperties()
    {
        Filboks fb;
        // "side.HTML=12345" writes the five bytes "12345". ".skjult.txt" counts as hidden only
        // because its name begins with a dot.
        makeTree(fb.root, {"side.HTML=12345", ".skjult.txt=x"});
        fb.funk.setIkonDir(fb.root + u'/');
        fb.funk.showFileInfo(fb.path("side.HTML"));
        // Page 0 is the file page. The drive test expects page 1, the folder test page 2, and -1
        // means the window was closed.
        QCOMPARE(fb.dialoger.side, 0);
        QCOMPARE(fb.dialoger.fil.navn, QStringLiteral("side.HTML"));
        // A file's location keeps the trailing slash, whereas a folder's location is compared
        // without one.
        QCOMPARE(fb.dialoger.fil.placering, fb.root + u'/');
        QCOMPARE(fb.dialoger.fil.storrelse, QStringLiteral("5 bytes (5 bytes)"));
        QCOMPARE(fb.dialoger.fil.filtype, QStringLiteral("Webfil: HTML-fil (.html)"));
        // The modification time depends on when the test runs, so only its presence is checked.
        QVERIFY(!fb.dialoger.fil.aendret.isEmpty());
        QVERIFY(!fb.dialoger.fil.skrivebeskyttet);
        QVERIFY(!fb.dialoger.fil.skjult);
        fb.funk.showFileInfo(fb.path(".skjult.txt"));
        QVERIFY(fb.dialoger.fil.skjult);
        // A file that cannot be opened closes the window with the message.
        fb.funk.showFileInfo(fb.path("borte.txt"));
        QCOMPARE(fb.dialoger.side, -1);
        // The two lines of the message are joined by "\r". The drive error expects only the first
        // line.
        QCOMPARE(fb.script.messages, QStringList{"Der opstod en fejl.\rFilen er muligvist i brug."});
    }

    // Read-only is the owner's write permission; "Anvend" changes it and
    // rebuilds the list.
    void readOnlyAttribute()
    {
        Filboks fb;
        makeTree(fb.root, {"a.txt=A"});
        // The list is shown first so that fb.texts() at the end has a list to read after "Anvend"
        // rebuilds it.
        fb.vis(QString());
        // Returns true when the permission change succeeded. Only the owner's write bit is
        // cleared; the read bit is checked to stay.
        QVERIFY(fb.funk.anvendFilAttributter(fb.path("a.txt"), true));
        QVERIFY(!(QFile::permissions(fb.path("a.txt")) & QFile::WriteOwner));
        QVERIFY(QFile::permissions(fb.path("a.txt")) & QFile::ReadOwner);
        fb.funk.showFileInfo(fb.path("a.txt"));
        QVERIFY(fb.dialoger.fil.skrivebeskyttet);
        QVERIFY(fb.funk.anvendFilAttributter(fb.path("a.txt"), false));
        QVERIFY(QFile::permissions(fb.path("a.txt")) & QFile::WriteOwner);
        // The rebuilt list still holds just the one file, so changing the attribute neither
        // renames it nor hides it.
        QCOMPARE(fb.texts(), QStringList{"a.txt"});
    }

    void folderProperties_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("contents");
        QTest::newRow("empty") << QStringList{"M/"} << "0 bytes (0 bytes)" << "0 filer, 0 mapper";
        // Worked size: a (4) + .h (2) + U/b (4) + the link's own text "../ude" (6) = 16. The ten
        // bytes of ude/stor, behind the link, are left out. The four files are a, .h, U/b and l;
        // the two folders are U and U/V.
        QTest::newRow("nested, hidden counted, link not followed")
            << QStringList{"M/a=1234", "M/.h=12", "M/U/b=1234", "M/U/V/", "M/l->../ude", "ude/stor=0123456789"}
            << "16 bytes (16 bytes)"   // the link counts the six bytes of its own text
            << "4 filer, 2 mapper";
    }
    void folderProperties()
    {
        QFETCH(QStringList, tree);
        QFETCH(QString, size);
        QFETCH(QString, contents);
        Filboks fb;
        makeTree(fb.root, tree);
        fb.vis(QString());
        // With nothing selected, the engine gives only the message and fills no folder page.
        fb.vaelg({});
        fb.funk.showMappeInfo();
        QCOMPARE(fb.script.messages, QStringList{"Der er ikke valgt en mappe."});
        // vaelg reports whether the name could be selected, so a failed selection stops the test
        // here.
        QVERIFY(fb.vaelg({"M"}));
        fb.funk.showMappeInfo();
        QCOMPARE(fb.dialoger.side, 2);
        QCOMPARE(fb.dialoger.mappe.navn, QStringLiteral("M"));
        QCOMPARE(fb.dialoger.mappe.placering, fb.root);
        QCOMPARE(fb.dialoger.mappe.storrelse, size);
        QCOMPARE(fb.dialoger.mappe.indeholder, contents);
        // The folder goes away while it is still selected, which gives the third outcome: a
        // message instead of a page.
        QVERIFY(QDir(fb.path("M")).removeRecursively());
        fb.funk.showMappeInfo();
        QCOMPARE(fb.script.messages.last(), QStringLiteral("Mappen blev ikke fundet."));
    }

    void driveProperties()
    {
        Filboks fb;
        fb.funk.showDriveInfo(fb.root);
        QCOMPARE(fb.dialoger.side, 1);
        // Only the shape of the drive texts is checked, since name, file system and capacity
        // depend on the machine that runs the test.
        QVERIFY(fb.dialoger.drev.navn.endsWith(u')'));
        QVERIFY(!fb.dialoger.drev.filsystem.isEmpty());
        QVERIFY(fb.dialoger.drev.kapasitet.endsWith(QLatin1String(" bytes)")));
        // A path that does not exist closes the window, and the message has just one line, unlike
        // the file error.
        fb.funk.showDriveInfo(fb.path("findes/ikke"));
        QCOMPARE(fb.dialoger.side, -1);
        QCOMPARE(fb.script.messages, QStringList{"Der opstod en fejl."});
    }

    // The window itself: the page it was filled for stays; archive and
    // system are shown but cannot be changed; "Anvend" waits for a click.
    void window()
    {
        Filboks fb;
        makeTree(fb.root, {"a.txt=A"});
        fb.vis(QString());
        TEgenskabForm form(&fb.funk);
        // The form is registered with the engine before any show call, so the show calls below
        // fill and show this form.
        fb.funk.setEgenskabsVisning(&form);
        fb.funk.showFileInfo(fb.path("a.txt"));
        QVERIFY(form.isVisible());
        QCOMPARE(form.windowTitle(), QStringLiteral("Fil egenskaber"));
        auto *tabs = form.findChild<QTabWidget *>();
        // The tab index is forced back to the page the window was filled for, so the user cannot
        // switch to a page that holds no data.
        tabs->setCurrentIndex(2);
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(!form.anvendKnap()->isEnabled());
        // found makes sure each checkbox exists. Only "Skjult" may be enabled; "Arkiv" and
        // "System" are shown but are read-only.
        for (const char *name : {"Skjult", "Arkiv", "System"}) {
            bool found = false;
            for (QCheckBox *c : form.findChildren<QCheckBox *>())
                if (c->text() == QLatin1String(name)) {
                    found = true;
                    QCOMPARE(c->isEnabled(), QByteArray(name) == "Skjult");
                }
            QVERIFY(found);
        }
        // Any change to an attribute enables "Anvend". Applying writes the change to disk and
        // disables the button again until the next change.
        form.skrivebeskyttetBox()->click();
        QVERIFY(form.anvendKnap()->isEnabled());
        form.anvendKnap()->click();
        QVERIFY(!form.anvendKnap()->isEnabled());
        QVERIFY(!(QFile::permissions(fb.path("a.txt")) & QFile::WriteOwner));
        // Starting from a width of 1900, stoerre gives 2040 and mindre then gives 350. These
        // widths fix what the two buttons do.
        form.resize(1900, form.height());
        form.stoerre();
        QCOMPARE(form.width(), 2040);
        form.mindre();
        QCOMPARE(form.width(), 350);
        // The same form is filled again for a drive. It takes the drive title and moves to page 1
        // by itself.
        fb.funk.showDriveInfo(fb.root);
        QCOMPARE(form.windowTitle(), QStringLiteral("Drev egenskaber"));
        QCOMPARE(tabs->currentIndex(), 1);
    }

    // Declared here and defined after the class, below.
    void hideAndShow_data();
    void hideAndShow();
};

// "Skjult" with "Anvend": a hidden file is one whose name begins with a
// dot, so hiding and showing rename it, after asking, and never onto a
// name that is taken. The list shows the result at once.
void TstEgenskaber::hideAndShow_data()
{
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("file");
    // Answers are given to fb.svar as text, such as "Ja" or "Nej". An empty string gives no
    // answer, for rows where nothing is asked.
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QStringList>("after");     // the folder afterwards
    QTest::addColumn<QString>("shownName");     // the window's name field afterwards
    QTest::addColumn<int>("asked");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    QTest::newRow("hide") << QStringList{"a.txt=A", "b.txt=B"} << "a.txt" << "Ja" << QStringList{".a.txt=A", "b.txt=B"}
                          << ".a.txt" << 1 << none;
    QTest::newRow("hide answered Nej") << QStringList{"a.txt=A"} << "a.txt" << "Nej" << QStringList{"a.txt=A"} << "a.txt" << 1
                                       << none;
    // When the target name is taken, no question is asked (asked is 0) and the folder stays as it
    // was. The snapshot lists ".a.txt" before "a.txt".
    QTest::newRow("hide onto a taken name")
        << QStringList{"a.txt=A", ".a.txt=gammel"} << "a.txt" << "" << QStringList{".a.txt=gammel", "a.txt=A"} << "a.txt" << 0
        << QStringList{"Filen kan ikke skjules.\rDer findes allerede et element med navnet \".a.txt\"."};
    QTest::newRow("show") << QStringList{".profil=P"} << ".profil" << "Ja" << QStringList{"profil=P"} << "profil" << 1 << none;
    // Here the taken name belongs to a folder ("profil/"), which blocks showing the file just as a
    // file of that name would.
    QTest::newRow("show onto a taken name")
        << QStringList{".profil=P", "profil/"} << ".profil" << "" << QStringList{".profil=P", "profil/"} << ".profil" << 0
        << QStringList{"Filen kan ikke vises.\rDer findes allerede et element med navnet \"profil\"."};
}

void TstEgenskaber::hideAndShow()
{
    QFETCH(QStringList, tree);
    QFETCH(QString, file);
    QFETCH(QString, answers);
    QFETCH(QStringList, after);
    QFETCH(QString, shownName);
    QFETCH(int, asked);
    QFETCH(QStringList, messages);
    Filboks fb;
    makeTree(fb.root, tree);
    fb.vis(QString());
    // The answers are queued before the click on "Anvend", which is what asks the question.
    fb.svar(answers);
    TEgenskabForm form(&fb.funk);
    fb.funk.setEgenskabsVisning(&form);
    fb.funk.showFileInfo(fb.path(file));
    QVERIFY(!form.anvendKnap()->isEnabled());
    // A real mouse click is used, so the checkbox's own toggle signal is what must enable
    // "Anvend".
    QTest::mouseClick(form.skjultBox(), Qt::LeftButton);
    QVERIFY(form.anvendKnap()->isEnabled());
    QTest::mouseClick(form.anvendKnap(), Qt::LeftButton);
    QVERIFY(!form.anvendKnap()->isEnabled());
    QCOMPARE(snapshot(fb.root), after);
    QCOMPARE(fb.script.asked.size(), asked);
    QCOMPARE(fb.script.messages, messages);
    // The name field follows a rename that went through. After "Nej" or a refusal it keeps the old
    // name, and the checkbox matches the dot at the start of that name.
    QCOMPARE(form.filNavnFelt()->text(), shownName);
    QCOMPARE(form.skjultBox()->isChecked(), shownName.startsWith(u'.'));
    // The list never shows hidden names.
    QStringList visible;
    // Each entry is cut down to its bare name: "b.txt=B" becomes "b.txt" and "profil/" becomes
    // "profil". Names that begin with a dot are dropped.
    for (const QString &e : after)
        if (!e.startsWith(u'.'))
            visible << e.section(u'=', 0, 0).section(u'/', 0, 0);
    QCOMPARE(fb.texts(), visible);
}

QTEST_MAIN(TstEgenskaber)
#include "tst_egenskaber.moc"
