// The shared boxes when the program ends on a signal: boxes open one inside
// the other all end, and afterwards nothing is shown or waited for. The
// ending lasts for the rest of the process, so the open boxes come first.
#include "ui/afslutning.h"
#include "ui/questions.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace taglund;

namespace {

enum Kind { YesNo, Question, Info, Error };

// Opens a box of the kind; a question's answer, Ingen for a message.
ui::Answer open(int kind)
{
    switch (kind) {
    case YesNo:
        return ui::askYesNoAnswer(nullptr, QStringLiteral("Skal documentet 1. side.html gemmes?"));
    case Question:
        return ui::askQuestionAnswer(nullptr, {QStringLiteral("Strukturen X er ændret."),
                                               QStringLiteral("Skal ændringerne gemmes først?")});
    case Info:
        ui::showInfo(nullptr, QStringLiteral("Filtypen er registreret!"));
        return ui::Answer::Ingen;
    default:
        ui::showError(nullptr, QStringLiteral("Indstillingerne kunne ikke gemmes."));
        return ui::Answer::Ingen;
    }
}

// Counts the dialogs that are shown.
struct Shown : QObject {
    int count = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<QDialog *>(o))
            ++count;
        return false;
    }
};

} // namespace

class TestAfslutning : public QObject {
    Q_OBJECT
private slots:
    void nestedOpenBoxesEnd();
    void laterBoxesAreNotShown_data();
    void laterBoxesAreNotShown();
};

void TestAfslutning::nestedOpenBoxesEnd()
{
    QVERIFY(!ui::afsluttesPaaSignal());
    Shown shown;
    qApp->installEventFilter(&shown);
    // Each box opens the next from inside its own event loop; the innermost
    // starts the ending, as a signal arriving under all four would.
    QList<ui::Answer> answers(4, ui::Answer::Ja);
    std::function<void(int)> openFrom = [&](int kind) {
        QTimer::singleShot(50, [&, kind] {
            if (kind + 1 < 4)
                openFrom(kind + 1);
            else
                QTimer::singleShot(50, [] { ui::afslutPaaSignal(); });
            answers[kind] = open(kind);
        });
    };
    // A box left open would hold this test for ever: fail it instead.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible())
                d->reject();
    });
    watchdog.start(20000);
    openFrom(YesNo);
    QVERIFY(QTest::qWaitFor([&] { return answers[YesNo] != ui::Answer::Ja || timedOut; }, 30000));
    QVERIFY(!timedOut);
    qApp->removeEventFilter(&shown);
    QCOMPARE(shown.count, 4);
    QVERIFY(ui::afsluttesPaaSignal());
    // An ended question is a "Nej": nothing is saved, replaced or deleted.
    QCOMPARE(answers[YesNo], ui::Answer::Nej);
    QCOMPARE(answers[Question], ui::Answer::Nej);
    QCOMPARE(answers[Info], ui::Answer::Ingen);
    QCOMPARE(answers[Error], ui::Answer::Ingen);
}

void TestAfslutning::laterBoxesAreNotShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("answer");
    QTest::newRow("Spørgsmål") << int(YesNo) << int(ui::Answer::Nej);
    QTest::newRow("Spørgemål") << int(Question) << int(ui::Answer::Nej);
    QTest::newRow("Information") << int(Info) << int(ui::Answer::Ingen);
    QTest::newRow("Fejl") << int(Error) << int(ui::Answer::Ingen);
}

void TestAfslutning::laterBoxesAreNotShown()
{
    QFETCH(int, kind);
    QFETCH(int, answer);
    QVERIFY(ui::afsluttesPaaSignal());
    Shown shown;
    qApp->installEventFilter(&shown);
    // Even a scripted answer is not taken: nobody is there to give it.
    ui::Script script;
    script.answers = {ui::Answer::Ja};
    ui::setScript(&script);
    QElapsedTimer t;
    t.start();
    QCOMPARE(int(open(kind)), answer);
    ui::setScript(nullptr);
    qApp->removeEventFilter(&shown);
    QCOMPARE(shown.count, 0);
    QVERIFY(t.elapsed() < 5000);
    QCOMPARE(script.answers.size(), 1);
    QVERIFY(script.asked.isEmpty());
    QVERIFY(script.messages.isEmpty());
}

QTEST_MAIN(TestAfslutning)
#include "tst_afslutning.moc"
