// The link box "Links" as a user drives it in the composed program: opened
// by the boxes bar's button, fields filled by mouse and keys, written by its
// buttons into the active document between tab switches, undone with one
// Ctrl+Z, and its settings file written at shutdown only when it was used.
#include "generatorprogram.h"
#include "app/mainform.h"
#include "core/docarea.h"
#include "core/text/textfile.h"
#include "core/winform.h"
#include "generators/dokumentlinjer.h"
#include "generators/generatorkommandoer.h"
#include "generators/linkform.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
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

struct Fixture : test::GeneratorProgram {
    QString linksFil() const { return main->paths().optdir + QStringLiteral("/links.txt"); }
    QWidget *linksKnap(Twinform *w)
    {
        return bogKnap(w, TDokumentLinjer::Bokse, QStringLiteral("Html elementer"), QStringLiteral("Links"));
    }
    TLinkform *aabn(Twinform *w) { return aabnBoks<TLinkform>(w, QStringLiteral("Links")); }
};

// The shared helpers under this file's names.
inline void fortryd(Twinform *w) { test::fortrydIDokument(w); }
inline QString tekst(Twinform *w) { return test::dokumentTekst(w); }
inline QString medKursor(Twinform *w) { return test::dokumentMedKursor(w); }
inline void felt(QLineEdit *e, const QString &text) { test::udfyldFelt(e, text); }
inline void skriv(Twinform *w, const QString &text) { test::skrivIDokument(w, text); }
inline void klikCheck(QAbstractButton *b) { test::klikPaaBoks(b); }

} // namespace

class TestLinkboksBrug : public QObject {
    Q_OBJECT
private slots:
    // Three anchors inside section and p, caret in the first address, one
    // undo step, with another document visited in between.
    void treAnkreIOmgivendeTags()
    {
        Fixture f;
        Twinform *w = f.nyt();
        Twinform *anden = f.nyt();
        f.vaelgFane(w);
        skriv(w, QStringLiteral("ab\n\ncd"));
        QTest::keyClick(w->editorWidget(), Qt::Key_Up);
        QTest::keyClick(w->editorWidget(), Qt::Key_Home);
        const QString foer = tekst(w);
        f.vaelgFane(anden);
        f.vaelgFane(w);

        TLinkform *box = f.aabn(w);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Links"));
        // The defaults a new box shows.
        QCOMPARE(box->slagsGroup->checkedButton()->text(), QStringLiteral("a med href"));
        QCOMPARE(box->targetListe->currentItem()->text(), QStringLiteral("_blank"));
        QCOMPARE(box->antalEdit->text(), QStringLiteral("1"));
        for (QCheckBox *c : box->omgivendeChecks)
            QVERIFY(!c->isChecked());

        klikCheck(box->omgivendeChecks[0]);   // section
        klikCheck(box->omgivendeChecks[2]);   // p
        felt(box->linkEdit, QStringLiteral("index.html"));
        felt(box->tekstEdit, QStringLiteral("Forside"));
        felt(box->antalEdit, QStringLiteral("3"));
        f.vaelgFane(anden);
        f.vaelgFane(w);
        QTest::mouseClick(box->udskrivLinksKnap, Qt::LeftButton);

        QCOMPARE(medKursor(w), QStringLiteral("ab\n<section>\n<p>\n<a href=\"LINK|\">TEKST</a>\n<a href=\"LINK\">TEKST</a>\n"
                                              "<a href=\"LINK\">TEKST</a>\n</p>\n</section>\n\ncd"));
        QCOMPARE(tekst(anden), QString());
        QCOMPARE(f.script.messages, QStringList());
        f.vaelgFane(anden);
        f.vaelgFane(w);
        fortryd(w);
        QCOMPARE(tekst(w), foer);
    }

    // The keyboard: a kind chosen with the arrow keys, the address typed,
    // Enter in the field writes into the document that is active now.
    void stylesheetMedTastaturet()
    {
        Fixture f;
        Twinform *w = f.nyt();
        Twinform *anden = f.nyt();
        f.vaelgFane(w);
        TLinkform *box = f.aabn(w);
        QVERIFY(box);
        f.vaelgFane(anden);
        skriv(anden, QStringLiteral("<head>\n"));
        box->activateWindow();
        QApplication::setActiveWindow(box);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(box));
        QAbstractButton *href = box->slagsGroup->button(2);
        href->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(href));
        QTest::keyClick(href, Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(box->slagsGroup->checkedId(), 4);
        felt(box->linkEdit, QStringLiteral("min stil\".css"));
        QTest::keyClick(box->linkEdit, Qt::Key_Return);
        QCOMPARE(medKursor(anden),
                 QStringLiteral("<head>\n<link rel=\"stylesheet\" type=\"text/css\" href=\"min stil&quot;.css|\">"));
        QCOMPARE(tekst(w), QString());

        // "Udskriv css" with its style element, as one more undo step.
        f.vaelgFane(anden);
        klikCheck(box->styleCheck);
        QTest::mouseClick(box->udskrivCssKnap, Qt::LeftButton);
        QVERIFY2(tekst(anden).endsWith(QStringLiteral("<style type=\"text/css\">\na{}\na:visited{}\na:hover{}\na:active{}\n"
                                                      "a:focus{}\n</style>")),
                 qPrintable(tekst(anden)));
        fortryd(anden);
        QCOMPARE(tekst(anden), QStringLiteral("<head>\n<link rel=\"stylesheet\" type=\"text/css\" href=\"min stil&quot;.css\">"));
    }

    // "0" anchors writes the wrappers only and keeps the count; the "<"
    // button sets it back to 1.
    void antalNul()
    {
        Fixture f;
        Twinform *w = f.nyt();
        f.vaelgFane(w);
        TLinkform *box = f.aabn(w);
        QVERIFY(box);
        klikCheck(box->omgivendeChecks[3]);   // div
        felt(box->antalEdit, QStringLiteral("0"));
        QTest::mouseClick(box->udskrivLinksKnap, Qt::LeftButton);
        QCOMPARE(medKursor(w), QStringLiteral("<div>\n</div>\n|"));
        QCOMPARE(box->antalEdit->text(), QStringLiteral("0"));
        felt(box->antalEdit, QStringLiteral("12345"));
        QCOMPARE(box->antalEdit->text(), QStringLiteral("123"));
        for (QObject *o : box->children())
            if (auto *b = qobject_cast<QAbstractButton *>(o); b && b->toolTip() == QStringLiteral("Sæt antal til 1"))
                QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(box->antalEdit->text(), QStringLiteral("1"));
        // "Ingen omgivende tags" unticks them all.
        for (QPushButton *b : box->findChildren<QPushButton *>())
            if (b->text() == QLatin1String("Ingen omgivende tags"))
                QTest::mouseClick(b, Qt::LeftButton);
        for (QCheckBox *c : box->omgivendeChecks)
            QVERIFY(!c->isChecked());
    }

    // With no document the buttons say so and write nothing.
    void udenDokument()
    {
        Fixture f;
        Twinform *w = f.nyt();
        f.vaelgFane(w);
        TLinkform *box = f.aabn(w);
        QVERIFY(box);
        f.docs()->LukDokument();
        QTRY_VERIFY(!f.main->activeWin());
        QVERIFY(box->isVisible());
        QTest::mouseClick(box->udskrivLinksKnap, Qt::LeftButton);
        QTest::mouseClick(box->udskrivCssKnap, Qt::LeftButton);
        const QString ingen = QStringLiteral("Der er ikke åbnet noget dokument.");
        QCOMPARE(f.script.messages, (QStringList{ingen, ingen}));
        QVERIFY(f.docs()->windows().isEmpty());
    }

    // "links.txt": written at shutdown when the box was opened, with its
    // place; left alone when it was not.
    void indstillingerVedAfslutning()
    {
        QString fil;
        {
            Fixture f;
            fil = f.linksFil();
            test::writeAll(fil, "urørt");
            QVERIFY(f.main->lukProgram());
            QCOMPARE(test::readAll(fil), QByteArray("urørt"));
        }
        {
            Fixture f;
            test::writeAll(f.linksFil(), "40\r\n60\r\n");
            Twinform *w = f.nyt();
            f.vaelgFane(w);
            TLinkform *box = f.aabn(w);
            QVERIFY(box);
            box->move(50, 70);
            const QPoint plads = box->pos();
            f.script.answers << ui::Answer::Nej;
            QVERIFY(f.main->lukProgram());
            QStringList lines;
            QVERIFY(TextFile::readLines(f.linksFil(), lines));
            QCOMPARE(lines, (QStringList{QString::number(plads.y()), QString::number(plads.x())}));
        }
    }
};

QTEST_MAIN(TestLinkboksBrug)
#include "tst_linkboksbrug.moc"
