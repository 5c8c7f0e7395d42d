// The media box "Multimedie" as a user drives it in the composed program:
// opened by the boxes bar's "Medie", fields filled by mouse and keys, a file
// picked with its file button (the dialog answered through the box's file
// picker), written by "Udskriv" into the active document between tab
// switches, undone with one Ctrl+Z, and "multimedie.txt" written at shutdown
// only when the box was used.
#include "generatorprogram.h"
#include "app/mainform.h"
#include "core/docarea.h"
#include "core/text/textfile.h"
#include "core/winform.h"
#include "generators/dokumentlinjer.h"
#include "generators/generatorkommandoer.h"
#include "generators/medieform.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>
#include <memory>

using namespace taglund;

namespace {

// What the box's file dialog was asked and what it answers.
struct Dialog {
    QString svar;
    QStringList titler;
    QStringList mapper;
};

struct Fixture : test::GeneratorProgram {
    Tmedieform::FilVaelger foer = Tmedieform::filVaelger();
    Dialog dialog;

    Fixture()
    {
        Tmedieform::filVaelger() = [this](QWidget *, const QString &title, const QString &folder) {
            dialog.titler << title;
            dialog.mapper << folder;
            return dialog.svar;
        };
    }
    ~Fixture() { Tmedieform::filVaelger() = foer; }
    QString medieFil() const { return main->paths().optdir + QStringLiteral("/multimedie.txt"); }
    QWidget *medieKnap(Twinform *w)
    {
        return bogKnap(w, TDokumentLinjer::Bokse, QStringLiteral("Html elementer"), QStringLiteral("Medie"));
    }
    Tmedieform *aabn(Twinform *w) { return aabnBoks<Tmedieform>(w, QStringLiteral("Medie")); }
};

// The shared helpers under this file's names.
inline void fortryd(Twinform *w) { test::fortrydIDokument(w); }
inline QString tekst(Twinform *w) { return test::dokumentTekst(w); }
inline QString medKursor(Twinform *w) { return test::dokumentMedKursor(w); }
inline void felt(QLineEdit *e, const QString &text) { test::udfyldFelt(e, text); }
inline void klik(QAbstractButton *b) { test::klikPaaBoks(b); }

} // namespace

class TestMedieboksBrug : public QObject {
    Q_OBJECT
private slots:
    // An existing MP3 picked with "Hent filnavn: audio" from the saved
    // document's folder, written as audio with type audio/mpeg; one undo
    // step; the other document untouched.
    void audioMedValgtMp3()
    {
        Fixture f;
        const QString mappe = f.root.file(QStringLiteral("side"));
        QVERIFY(QDir().mkpath(mappe));
        test::writeAll(mappe + QStringLiteral("/index.html"), "ab\r\n\r\ncd");
        test::writeAll(mappe + QStringLiteral("/sang.mp3"), "ID3");
        Twinform *w = f.main->openwin(mappe + QStringLiteral("/index.html"));
        QVERIFY(w);
        Twinform *anden = f.nyt();
        f.vaelgFane(w);
        QTest::keyClick(w->editorWidget(), Qt::Key_Down);
        QTest::keyClick(w->editorWidget(), Qt::Key_Home);
        const QString foer = tekst(w);
        f.vaelgFane(anden);
        f.vaelgFane(w);

        Tmedieform *box = f.aabn(w);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Multimedie"));
        // The defaults a new box shows.
        QCOMPARE(box->elementGroup->checkedButton()->text(), QStringLiteral("Audio"));
        QCOMPARE(box->hentKnap->text(), QStringLiteral("Hent filnavn: audio"));
        QCOMPARE(box->hentKnap->toolTip(), QStringLiteral("Hent filnavn fra mappe"));
        QCOMPARE(box->elementInfoKnap->text(), QStringLiteral("Information: audio"));
        QCOMPARE(box->udskrivKnap->toolTip(), QStringLiteral("Udskriv valgte element i aktuelle dokument"));
        const Tmedieform::Kolonne &audio = box->kolonner[0];
        QVERIFY(audio.src->isChecked() && audio.controls->isChecked());
        QVERIFY(!audio.autoplay->isChecked() && !audio.preload->isChecked() && !audio.width->isChecked());
        QCOMPARE(audio.preloadListe->currentItem()->text(), QStringLiteral("auto"));
        QCOMPARE(audio.bredde->text(), QStringLiteral("0"));
        QCOMPARE(box->kolonner[1].hoejde->text(), QStringLiteral("0"));
        QVERIFY(box->kolonner[2].alt->isChecked() && box->kolonner[2].title->isChecked());
        for (QCheckBox *c : box->omgivendeChecks)
            QVERIFY(!c->isChecked());

        klik(audio.preload);
        f.dialog.svar = mappe + QStringLiteral("/sang.mp3");
        QTest::mouseClick(box->hentKnap, Qt::LeftButton);
        QCOMPARE(f.dialog.mapper, QStringList{mappe});
        QCOMPARE(f.dialog.titler, QStringList{QStringLiteral("Hent filnavn: audio")});
        QCOMPARE(audio.fil->text(), QStringLiteral("sang.mp3"));   // by name only
        f.vaelgFane(anden);
        f.vaelgFane(w);
        QTest::mouseClick(box->udskrivKnap, Qt::LeftButton);

        QCOMPARE(medKursor(w), QStringLiteral("ab\n\n<audio controls preload=\"auto\">\n"
                                              "<source src=\"sang.mp3\" type=\"audio/mpeg\">\n</audio>\n\n|\ncd"));
        QCOMPARE(tekst(anden), QString());
        QCOMPARE(f.script.messages, QStringList());
        f.vaelgFane(anden);
        f.vaelgFane(w);
        fortryd(w);
        QCOMPARE(tekst(w), foer);
    }

    // Video with a poster picked with its full path from another folder,
    // sizes typed with too many digits, written into the other document;
    // the element's captions follow the choice.
    void videoMedPosterOgSti()
    {
        Fixture f;
        const QString billeder = f.root.file(QStringLiteral("mine billeder"));
        QVERIFY(QDir().mkpath(billeder));
        const QString poster = billeder + QStringLiteral("/forside #1.png");
        test::writeAll(poster, "png");
        Twinform *w = f.nyt();
        Twinform *anden = f.nyt();
        f.vaelgFane(w);
        Tmedieform *box = f.aabn(w);
        QVERIFY(box);

        klik(box->elementGroup->button(int(TMedieElement::Video)));
        QCOMPARE(box->hentKnap->text(), QStringLiteral("Hent filnavn: video"));
        QCOMPARE(box->elementInfoKnap->text(), QStringLiteral("Information: video"));
        const Tmedieform::Kolonne &video = box->kolonner[1];
        klik(video.posterHent);
        QCOMPARE(box->hentKnap->text(), QStringLiteral("Hent filnavn: poster"));
        klik(box->medStiCheck);
        klik(video.poster);
        f.dialog.svar = poster;
        QTest::mouseClick(box->hentKnap, Qt::LeftButton);
        QCOMPARE(video.posterFil->text(), poster);
        QCOMPARE(video.fil->text(), QString());
        // An unsaved document: the dialog starts in the home folder.
        QCOMPARE(f.dialog.mapper, QStringList{QDir::homePath()});
        klik(video.posterHent);
        QCOMPARE(box->hentKnap->text(), QStringLiteral("Hent filnavn: video"));

        felt(video.fil, QStringLiteral("film \"1\".mp4"));
        klik(video.width);
        klik(video.height);
        felt(video.bredde, QStringLiteral("1234567"));
        QCOMPARE(video.bredde->text(), QStringLiteral("12345"));
        felt(video.hoejde, QStringLiteral("4x8"));
        QCOMPARE(video.hoejde->text(), QStringLiteral("48"));
        klik(box->omgivendeChecks[3]);   // div

        f.vaelgFane(anden);
        QTest::mouseClick(box->udskrivKnap, Qt::LeftButton);
        QString url = poster;
        url.replace(u' ', QStringLiteral("%20")).replace(u'#', QStringLiteral("%23"));
        QCOMPARE(medKursor(anden), QStringLiteral("<div>\n<video controls width=\"12345px\" height=\"48px\" poster=\"") + url
                                       + QStringLiteral("\">\n<source src=\"film &quot;1&quot;.mp4\" type=\"video/mp4\">\n"
                                                        "</video>\n</div>\n|"));
        QCOMPARE(tekst(w), QString());
        fortryd(anden);
        QCOMPARE(tekst(anden), QString());

        // Img: its own button caption; "Ingen omgivende tags" unticks the wrappers.
        klik(box->elementGroup->button(int(TMedieElement::Img)));
        QCOMPARE(box->hentKnap->text(), QStringLiteral("Hent filnavn: img"));
        for (QPushButton *b : box->findChildren<QPushButton *>())
            if (b->text() == QLatin1String("Ingen omgivende tags"))
                QTest::mouseClick(b, Qt::LeftButton);
        for (QCheckBox *c : box->omgivendeChecks)
            QVERIFY(!c->isChecked());
        f.vaelgFane(w);
        QTest::mouseClick(box->udskrivKnap, Qt::LeftButton);
        QCOMPARE(medKursor(w), QStringLiteral("\n<img src=\"NONAME\" alt=\"\" title=\"\">\n\n|"));
    }

    // A bare name typed by hand is looked up beside the active document,
    // not in the program's current folder.
    void skrevetNavnVedSidenAfDokumentet()
    {
        Fixture f;
        const QString a = f.root.file(QStringLiteral("a"));
        const QString b = f.root.file(QStringLiteral("b"));
        QVERIFY(QDir().mkpath(a) && QDir().mkpath(b));
        test::writeAll(a + QStringLiteral("/side.html"), "");
        test::writeAll(b + QStringLiteral("/side.html"), "");
        test::writeAll(a + QStringLiteral("/lyd.wav"), "RIFF");
        Twinform *wa = f.main->openwin(a + QStringLiteral("/side.html"));
        Twinform *wb = f.main->openwin(b + QStringLiteral("/side.html"));
        QVERIFY(wa && wb);
        const QString foer = QDir::currentPath();
        QVERIFY(QDir::setCurrent(a));
        f.vaelgFane(wb);
        Tmedieform *box = f.aabn(wb);
        QVERIFY(box);
        felt(box->kolonner[0].fil, QStringLiteral("lyd.wav"));
        QTest::mouseClick(box->udskrivKnap, Qt::LeftButton);
        // The second write with Enter in the file field.
        f.vaelgFane(wa);
        box->activateWindow();
        QApplication::setActiveWindow(box);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(box));
        box->kolonner[0].fil->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box->kolonner[0].fil));
        QTest::keyClick(box->kolonner[0].fil, Qt::Key_Return);
        QDir::setCurrent(foer);
        QVERIFY2(tekst(wb).contains(QStringLiteral("<source src=\"lyd.wav\" type=\"audio/UKENDT\">")), qPrintable(tekst(wb)));
        QVERIFY2(tekst(wa).contains(QStringLiteral("<source src=\"lyd.wav\" type=\"audio/wav\">")), qPrintable(tekst(wa)));
    }

    // With no document "Udskriv" says so and writes nothing.
    void udenDokument()
    {
        Fixture f;
        Twinform *w = f.nyt();
        f.vaelgFane(w);
        Tmedieform *box = f.aabn(w);
        QVERIFY(box);
        f.docs()->LukDokument();
        QTRY_VERIFY(!f.main->activeWin());
        QVERIFY(box->isVisible());
        QTest::mouseClick(box->udskrivKnap, Qt::LeftButton);
        QCOMPARE(f.script.messages, QStringList{QStringLiteral("Der er ikke åbnet noget dokument.")});
        QVERIFY(f.docs()->windows().isEmpty());
    }

    // "multimedie.txt": read when the box is made, written at shutdown
    // when it was opened, left alone when it was not.
    void indstillingerVedAfslutning()
    {
        {
            Fixture f;
            test::writeAll(f.medieFil(), "urørt");
            QVERIFY(f.main->lukProgram());
            QCOMPARE(test::readAll(f.medieFil()), QByteArray("urørt"));
        }
        {
            Fixture f;
            test::writeAll(f.medieFil(), "40\r\n60\r\n300\r\n30\r\n640\r\n480\r\n");
            Twinform *w = f.nyt();
            f.vaelgFane(w);
            Tmedieform *box = f.aabn(w);
            QVERIFY(box);
            QCOMPARE(box->kolonner[0].bredde->text(), QStringLiteral("300"));
            QCOMPARE(box->kolonner[0].hoejde->text(), QStringLiteral("30"));
            QCOMPARE(box->kolonner[1].bredde->text(), QStringLiteral("640"));
            QCOMPARE(box->kolonner[1].hoejde->text(), QStringLiteral("480"));
            felt(box->kolonner[1].hoejde, QStringLiteral("720"));
            box->move(50, 70);
            const QPoint plads = box->pos();
            f.script.answers << ui::Answer::Nej;
            QVERIFY(f.main->lukProgram());
            QStringList lines;
            QVERIFY(TextFile::readLines(f.medieFil(), lines));
            QCOMPARE(lines, (QStringList{QString::number(plads.y()), QString::number(plads.x()), QStringLiteral("300"),
                                         QStringLiteral("30"), QStringLiteral("640"), QStringLiteral("720")}));
        }
        {
            // A place on no screen gives the default place.
            Fixture f;
            test::writeAll(f.medieFil(), "-90000\r\n-90000\r\n");
            Twinform *w = f.nyt();
            f.vaelgFane(w);
            Tmedieform *box = f.aabn(w);
            QVERIFY(box);
            QCOMPARE(box->pos(), QPoint(8, 8));
            QCOMPARE(box->kolonner[0].bredde->text(), QStringLiteral("0"));
        }
    }
};

QTEST_MAIN(TestMedieboksBrug)
#include "tst_medieboksbrug.moc"
