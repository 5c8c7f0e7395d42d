// The character code box "Tegnkoder" as a user drives it in the composed
// program: opened by the boxes bar's "Tegnkoder", a set chosen on its tool
// bar, an entry clicked in the list, the check boxes ticked by mouse, the
// text written by "Udskriv tegn" at the caret of the active document between
// tab switches and undone with one Ctrl+Z, and "tegnkoder.txt" written at
// shutdown only when the box was used.
#include "generatorprogram.h"
#include "app/mainform.h"
#include "core/docarea.h"
#include "core/model/programpaths.h"
#include "core/text/textfile.h"
#include "core/winform.h"
#include "generators/dokumentlinjer.h"
#include "generators/generatorkommandoer.h"
#include "generators/tegnform.h"
#include "generators/tegnkoder.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace taglund;

namespace {

const QString kSpan = QStringLiteral("<span style=\"font-family: Arial; font-size: 18pt\">");

// The shipped sets copied into the install root the program starts on,
// except the ones named in `uden`.
void installerSaet(const QString &root, const QStringList &uden = {})
{
    const QString fra = tegnSaetMappe(test::sourceDataDir() + QStringLiteral("/Program"));
    const QString til = tegnSaetMappe(root + QStringLiteral("/Program"));
    QVERIFY(QDir().mkpath(til));
    for (const TTegnSaetKnap &k : tegnSaetKnapper())
        if (!uden.contains(k.fil))
            QVERIFY(QFile::copy(fra + k.fil, til + k.fil));
}

// QVERIFY for a function that returns a pointer.
#define QVERIFY_RETURN(x) \
    if (!QTest::qVerify(static_cast<bool>(x), #x, "", __FILE__, __LINE__)) \
        return nullptr

struct Fixture : test::GeneratorProgram {
    explicit Fixture(const QStringList &uden = {})
        : test::GeneratorProgram([uden](const QString &root) { installerSaet(root, uden); })
    {
    }
    QString tegnFil() const { return main->paths().optdir + QStringLiteral("/tegnkoder.txt"); }

    // The boxes bar's "Tegnkoder": the click opens the box and drops the
    // button's menu down, which the user closes with Escape.
    Ttegnform *aabn(Twinform *w)
    {
        QVERIFY_RETURN(bogKnap(w, TDokumentLinjer::Bokse, QStringLiteral("Html elementer"), QStringLiteral("Links")));
        QToolBar *bar = gen()->linjer(w)->bar(TDokumentLinjer::Bokse);
        QToolButton *knap = nullptr;
        for (QToolButton *b : bar->findChildren<QToolButton *>())
            if (b->text() == u"Tegnkoder")
                knap = b;
        if (!knap)
            return nullptr;
        QTimer luk;
        QObject::connect(&luk, &QTimer::timeout, [] {
            if (QWidget *p = QApplication::activePopupWidget())
                QTest::keyClick(p, Qt::Key_Escape);
        });
        luk.start(20);
        QTest::mouseClick(knap, Qt::LeftButton, {}, QPoint(6, knap->height() / 2));
        luk.stop();
        for (QWidget *t : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<Ttegnform *>(t); f && f->isVisible())
                return f;
        return nullptr;
    }
};

QToolButton *saetKnap(Ttegnform *box, const QString &caption)
{
    const auto bars = box->findChildren<QToolBar *>();
    for (QAction *a : box->saetKnapper)
        if (a->text() == caption && !bars.isEmpty())
            return qobject_cast<QToolButton *>(bars.first()->widgetForAction(a));
    return nullptr;
}

void vaelgTegn(Ttegnform *box, int row)
{
    QListWidgetItem *item = box->liste->item(row);
    QVERIFY(item);
    box->liste->scrollToItem(item);
    QTest::mouseClick(box->liste->viewport(), Qt::LeftButton, {}, box->liste->visualItemRect(item).center());
}

inline void fortryd(Twinform *w) { test::fortrydIDokument(w); }
inline QString tekst(Twinform *w) { return test::dokumentTekst(w); }
inline QString medKursor(Twinform *w) { return test::dokumentMedKursor(w); }
inline void klik(QAbstractButton *b) { test::klikPaaBoks(b); }

} // namespace

class TestTegnkoderBrug : public QObject {
    Q_OBJECT
private slots:
    // Set "ß", alpha chosen, both check boxes ticked: the span with alpha
    // and a non-breaking space in place of the selection, one undo step; the other
    // document untouched.
    void alfaMedFontOgMellemrum()
    {
        Fixture f;
        Twinform *w = f.nyt();
        Twinform *anden = f.nyt();
        f.vaelgFane(w);
        test::skrivIDokument(w, QStringLiteral("<p>Vinkel XX grader</p>"));
        QTest::keyClick(w->editorWidget(), Qt::Key_Home);
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(w->editorWidget(), Qt::Key_Right);
        // "XX" selected: the write replaces it.
        QTest::keyClick(w->editorWidget(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(w->editorWidget(), Qt::Key_Right, Qt::ShiftModifier);
        const QString foer = tekst(w);

        Ttegnform *box = f.aabn(w);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Tegnkoder"));
        // The mixed set is shown first, nothing ticked.
        QCOMPARE(box->liste->item(0)->text(), QStringLiteral("©"));
        QVERIFY(!box->fontCheck->isChecked() && !box->mellemrumCheck->isChecked() && !box->nyLinjeCheck->isChecked());
        QStringList captions;
        for (QAction *a : box->saetKnapper)
            captions << a->text();
        QCOMPARE(captions, (QStringList{"B", "1", "A", "ß", "IV", "½", "±", "S"}));

        QToolButton *graesk = saetKnap(box, QStringLiteral("ß"));
        QVERIFY(graesk);
        QCOMPARE(graesk->toolTip(), QStringLiteral("Det græske alfabet"));
        QTest::mouseClick(graesk, Qt::LeftButton);
        QCOMPARE(box->liste->item(0)->text(), QStringLiteral("Α"));
        const int alfa = int(box->liste->row(box->liste->findItems(QStringLiteral("α"), Qt::MatchExactly).value(0)));
        QVERIFY(alfa > 0);
        vaelgTegn(box, alfa);
        QCOMPARE(box->tekstFelt->toPlainText(), QStringLiteral("&alpha;"));
        klik(box->fontCheck);
        klik(box->mellemrumCheck);
        QCOMPARE(box->tekstFelt->toPlainText(), kSpan + QStringLiteral("&alpha;&nbsp;</span>"));

        f.vaelgFane(anden);
        f.vaelgFane(w);
        QTest::mouseClick(box->udskrivKnap, Qt::LeftButton);
        QCOMPARE(medKursor(w), QStringLiteral("<p>Vinkel ") + kSpan + QStringLiteral("&alpha;&nbsp;</span>| grader</p>"));
        QCOMPARE(tekst(anden), QString());
        QCOMPARE(f.script.messages, QStringList());
        fortryd(w);
        QCOMPARE(tekst(w), foer);
    }

    // Unticking "Med fontdefinition" rebuilds the text at once; "Flyt kursor
    // til ny linje" replaces the caret's line and leaves the caret below, as
    // one undo step.
    void nyLinjeUdenFont()
    {
        Fixture f;
        Twinform *w = f.nyt();
        f.vaelgFane(w);
        test::skrivIDokument(w, QStringLiteral("a\ngammel\nb"));
        QTest::keyClick(w->editorWidget(), Qt::Key_Up);
        Ttegnform *box = f.aabn(w);
        QVERIFY(box);
        QTest::mouseClick(saetKnap(box, QStringLiteral("B")), Qt::LeftButton);
        klik(box->fontCheck);
        vaelgTegn(box, 0);
        QCOMPARE(box->tekstFelt->toPlainText(), kSpan + QStringLiteral("&copy;</span>"));
        klik(box->fontCheck);
        QCOMPARE(box->tekstFelt->toPlainText(), QStringLiteral("&copy;"));
        klik(box->nyLinjeCheck);
        QTest::mouseClick(box->udskrivKnap, Qt::LeftButton);
        QCOMPARE(medKursor(w), QStringLiteral("a\n&copy;\n|\nb"));
        fortryd(w);
        QCOMPARE(tekst(w), QStringLiteral("a\ngammel\nb"));
    }

    // A set button whose file is missing leaves the list and the text.
    void manglendeSaet()
    {
        Fixture f({QStringLiteral("romertal.txt")});
        Twinform *w = f.nyt();
        f.vaelgFane(w);
        Ttegnform *box = f.aabn(w);
        QVERIFY(box);
        QTest::mouseClick(saetKnap(box, QStringLiteral("1")), Qt::LeftButton);
        vaelgTegn(box, 1);
        QCOMPARE(box->tekstFelt->toPlainText(), QStringLiteral("&#9312;"));
        const int antal = box->liste->count();
        QTest::mouseClick(saetKnap(box, QStringLiteral("IV")), Qt::LeftButton);
        QCOMPARE(box->liste->count(), antal);
        QCOMPARE(box->liste->item(1)->text(), QStringLiteral("①"));
        QCOMPARE(box->tekstFelt->toPlainText(), QStringLiteral("&#9312;"));
    }

    // The box's "Udskift" and "Annuller" convert the angle brackets of the
    // active document's selection and back; with nothing selected they say so.
    void udskiftOgAnnuller()
    {
        Fixture f;
        Twinform *w = f.nyt();
        f.vaelgFane(w);
        test::skrivIDokument(w, QStringLiteral("<b>fed</b>"));
        Ttegnform *box = f.aabn(w);
        QVERIFY(box);
        QCOMPARE(box->udskiftKnap->text(), QStringLiteral("Udskift"));
        QCOMPARE(box->annullerKnap->text(), QStringLiteral("Annuller"));
        f.vaelgFane(w);
        QTest::keyClick(w->editorWidget(), Qt::Key_Home, Qt::ShiftModifier);
        QTest::mouseClick(box->udskiftKnap, Qt::LeftButton);
        QCOMPARE(tekst(w), QStringLiteral("&lt;b&gt;fed&lt;/b&gt;"));
        QTest::mouseClick(box->annullerKnap, Qt::LeftButton);
        QCOMPARE(tekst(w), QStringLiteral("<b>fed</b>"));
        QCOMPARE(f.script.messages, QStringList());
        QTest::keyClick(w->editorWidget(), Qt::Key_End);
        QTest::mouseClick(box->udskiftKnap, Qt::LeftButton);
        QCOMPARE(tekst(w), QStringLiteral("<b>fed</b>"));
        QCOMPARE(f.script.messages.size(), 1);
    }

    // Every control of the box is known to assistive technology by its
    // caption, the set buttons and the information button by theirs too.
    void kendtVedNavn()
    {
        Fixture f;
        Twinform *w = f.nyt();
        f.vaelgFane(w);
        Ttegnform *box = f.aabn(w);
        QVERIFY(box);
        QStringList navne;
        for (QWidget *c : box->findChildren<QWidget *>()) {
            if (!qobject_cast<QAbstractButton *>(c) && !qobject_cast<QListWidget *>(c) && !qobject_cast<QPlainTextEdit *>(c))
                continue;
            if (!c->isVisibleTo(box) || c->parentWidget()->inherits("QToolBarExtension"))
                continue;
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c);
            QVERIFY(a);
            const QString navn = a->text(QAccessible::Name);
            QVERIFY2(!navn.isEmpty(), c->metaObject()->className());
            navne << navn;
        }
        for (const char *n : {"B", "1", "A", "ß", "IV", "½", "±", "S", "Med fontdefinition", "Mellemrum efter tegnet",
                                 "Flyt kursor til ny linje", "Udskriv tegn", "Udskift", "Annuller", "Information",
                                 "Luk Tegnkoder", "Tegn", "Kode"})
            QVERIFY2(navne.contains(QString::fromUtf8(n)), n);
    }

    // With no document "Udskriv tegn" says so and writes nothing.
    void udenDokument()
    {
        Fixture f;
        Twinform *w = f.nyt();
        f.vaelgFane(w);
        Ttegnform *box = f.aabn(w);
        QVERIFY(box);
        vaelgTegn(box, 0);
        f.docs()->LukDokument();
        QTRY_VERIFY(!f.main->activeWin());
        QTest::mouseClick(box->udskrivKnap, Qt::LeftButton);
        QCOMPARE(f.script.messages, QStringList{QStringLiteral("Der er ikke åbnet noget dokument.")});
        QVERIFY(f.docs()->windows().isEmpty());
    }

    // "tegnkoder.txt": written at shutdown when the box was opened, left
    // alone when it was not; a place on no screen gives the default place.
    void indstillingerVedAfslutning()
    {
        {
            Fixture f;
            test::writeAll(f.tegnFil(), "urørt");
            QVERIFY(f.main->lukProgram());
            QCOMPARE(test::readAll(f.tegnFil()), QByteArray("urørt"));
        }
        {
            Fixture f;
            test::writeAll(f.tegnFil(), "40\r\n60\r\n");
            Twinform *w = f.nyt();
            f.vaelgFane(w);
            Ttegnform *box = f.aabn(w);
            QVERIFY(box);
            box->move(50, 70);
            const QPoint plads = box->pos();
            f.script.answers << ui::Answer::Nej;
            QVERIFY(f.main->lukProgram());
            QStringList lines;
            QVERIFY(TextFile::readLines(f.tegnFil(), lines));
            QCOMPARE(lines, (QStringList{QString::number(plads.y()), QString::number(plads.x())}));
        }
        {
            Fixture f;
            test::writeAll(f.tegnFil(), "-90000\r\n-90000\r\n");
            Twinform *w = f.nyt();
            f.vaelgFane(w);
            Ttegnform *box = f.aabn(w);
            QVERIFY(box);
            QCOMPARE(box->pos(), QPoint(8, 8));
        }
    }
};

QTEST_MAIN(TestTegnkoderBrug)
#include "tst_tegnkoderbrug.moc"
