// "Filboksen" in the whole program with its real question boxes and
// property window: Shift+Del then Enter keeps the file (Del then Enter
// sends it to the trash), and "Skjult" with "Anvend" hides a file by a
// leading dot so it leaves the list at once.
#include "appstart.h"
#include "app/mainform.h"
#include "filebox/egenskabform.h"
#include "filebox/filboks_test.h"
#include "filebox/filbokskommandoer.h"
#include "filebox/openfilform.h"
#include "platform/desktopshell.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace taglund;
using namespace taglund::test;

namespace {

// Owns one whole program for one test. Members are built in order, so the temp root exists before
// XDG_DATA_HOME points into it, and the fake desktop shell is in place before the main form is
// made. The main form is declared after them, so it is destroyed before they are.
struct Program {
    TempRoot root;
    // With XDG_DATA_HOME under the temp root, the freedesktop home trash is share/Trash, which is
    // where the tests look for trashed files.
    ScopedEnv share{"XDG_DATA_HOME", root.file("share")};
    FakeDesktopShell shell;
    ScopedDesktopShell shellInPlace{&shell};
    std::unique_ptr<Tmainform> main;
    Topenfilform *box = nullptr;

    // A null script lets the real question boxes appear, for the key presser below to answer. The
    // script is set before the main form is built, so any question asked during start goes through
    // it.
    explicit Program(ui::Script *script)
    {
        ui::setScript(script);
        main = std::make_unique<Tmainform>(QStringLiteral("/opt/taglund"), QStringList{});
        main->show();
        waitForStartFiles(*main);
        // The file box is taken only after the start files have loaded.
        box = main->part<TFilboksKommandoer>()->filboks();
        main->activateWindow();
        // The key tests need the main window active, so that focus and later key presses act as
        // they do in use.
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
    }
    ~Program()
    {
        // The main form goes first, while the script it may still ask through is set; only then is
        // the script cleared.
        main.reset();
        ui::setScript(nullptr);
    }
    QString file(const QString &rel) const { return root.file(rel); }
    QTreeWidget *list() const { return box->liste(); }
    // Column 0 of each top-level row, in list order: the names as the list shows them.
    QStringList labels() const
    {
        QStringList out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            out << list()->topLevelItem(i)->text(0);
        return out;
    }
    // Clicks the centre of the first row whose name equals label, as a user selects a file. With
    // no such row the test fails and names the label.
    void click(const QString &label)
    {
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            if (list()->topLevelItem(i)->text(0) == label) {
                const QRect r = list()->visualItemRect(list()->topLevelItem(i));
                QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, r.center());
                return;
            }
        QFAIL(qPrintable(label));
    }
    // Returns the first of the box's actions whose text equals caption exactly, or null if none
    // has it.
    QAction *command(const QString &caption) const
    {
        for (QAction *a : box->findChildren<QAction *>())
            if (a->text() == caption)
                return a;
        return nullptr;
    }
};

// Presses a key in the first modal box that opens, as a person would, and
// Escape in any later one, so a failing case cannot hang.
class Tast : public QObject {
public:
    // The timer polls every 10 ms but only runs while an event loop turns. During a modal question
    // that is the box's own loop, so the object must exist before the call that opens the box.
    explicit Tast(int key) : m_key(key)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            // The box's own focus, even before the window system activates it.
            QWidget *target = modal->focusWidget() ? modal->focusWidget() : modal;
            // Sends the given key the first time and Escape after that, so a second question, or a
            // box still open after the first key, is closed instead of waited on.
            QTest::keyClick(target, Qt::Key(m_sent ? int(Qt::Key_Escape) : m_key));
            m_sent = true;
        });
        m_timer.start();
    }
    bool sent() const { return m_sent; }

private:
    QTimer m_timer;
    int m_key;
    bool m_sent = false;
};

} // namespace

class TestFilboksDrev : public QObject {
    Q_OBJECT
private slots:
    void deleteKeysThenEnter_data();
    void deleteKeysThenEnter();
    void emptyTrashThenEnterKeepsIt();
    void hideFromThePropertyWindow();
};

void TestFilboksDrev::deleteKeysThenEnter_data()
{
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("kept");
    QTest::newRow("Shift+Del then Enter keeps the file") << true << true;
    QTest::newRow("Del then Enter sends it to the trash") << false << false;
}

// Both rows run the same steps; only the Shift modifier on Delete differs, and kept says which of
// the two places holds the file afterwards.
void TestFilboksDrev::deleteKeysThenEnter()
{
    QFETCH(bool, shift);
    QFETCH(bool, kept);
    Program p(nullptr);
    writeAll(p.file("site/vigtig.txt"), "V");
    writeAll(p.file("site/andet.txt"), "A");
    p.box->funk->makeStruktur2(p.file("site"), true, true);
    p.click(QStringLiteral("vigtig.txt"));
    // Focus may arrive a little after the request, so the check retries until the list has it.
    p.list()->setFocus();
    QTRY_VERIFY(p.list()->hasFocus());
    // Made before the Delete press, because that press does not return until the question box it
    // opens has closed.
    Tast enter(Qt::Key_Return);
    QTest::keyClick(p.list(), Qt::Key_Delete, shift ? Qt::ShiftModifier : Qt::NoModifier);
    // Proves a question box was shown and answered; without one, the outcome below would not test
    // Enter at all.
    QVERIFY(enter.sent());
    QCOMPARE(QFileInfo::exists(p.file("site/vigtig.txt")), kept);
    QCOMPARE(QFileInfo::exists(p.file("share/Trash/files/vigtig.txt")), !kept);
    // The other file in the folder is untouched in both rows.
    QCOMPARE(readAll(p.file("site/andet.txt")), QByteArray("A"));
}

// "Tøm papirkurv" from the box's menu, then Enter: the question's default
// is "Nej", so the trash keeps what it holds.
void TestFilboksDrev::emptyTrashThenEnterKeepsIt()
{
    Program p(nullptr);
    // Only this test's own trash: the machine's other disks are left alone.
    p.box->funk->setMonteringer([] { return QStringList(); });
    // A trashed file with its info entry, so the trash is not empty and the command is enabled.
    writeAll(p.file("share/Trash/files/gammel.txt"), "G");
    writeAll(p.file("share/Trash/info/gammel.txt.trashinfo"), "[Trash Info]\nPath=/x/gammel.txt\n");
    writeAll(p.file("site/a.txt"), "A");
    p.box->funk->makeStruktur2(p.file("site"), true, true);
    QAction *toem = p.command(QStringLiteral("Tøm papirkurv"));
    QVERIFY(toem && toem->isEnabled());
    Tast enter(Qt::Key_Return);
    toem->trigger();
    QVERIFY(enter.sent());
    // Both halves of the trashed entry are still there after Enter.
    QCOMPARE(readAll(p.file("share/Trash/files/gammel.txt")), QByteArray("G"));
    QVERIFY(QFileInfo::exists(p.file("share/Trash/info/gammel.txt.trashinfo")));
}

void TestFilboksDrev::hideFromThePropertyWindow()
{
    // Declared before the program, so it outlives it and is cleared by the program's destructor
    // before it goes away. The one "Ja" answers the one question the hide asks.
    ui::Script script;
    script.answers << ui::Answer::Ja;
    Program p(&script);
    writeAll(p.file("site/side.html"), "S");
    writeAll(p.file("site/andet.txt"), "A");
    p.box->funk->makeStruktur2(p.file("site"), true, true);
    p.click(QStringLiteral("side.html"));
    QAction *vis = p.command(QStringLiteral("Vis egenskaber"));
    QVERIFY(vis && vis->isEnabled());
    vis->trigger();
    TEgenskabForm *form = nullptr;
    // The property window is looked for among all top-level widgets; the last visible one found
    // wins.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<TEgenskabForm *>(w); f && f->isVisible())
            form = f;
    QVERIFY(form);
    QCOMPARE(form->filNavnFelt()->text(), QStringLiteral("side.html"));
    QTest::mouseClick(form->skjultBox(), Qt::LeftButton);
    QTest::mouseClick(form->anvendKnap(), Qt::LeftButton);
    // Exactly one question was asked, and the "Ja" given to it let the rename go ahead.
    QCOMPARE(script.asked.size(), 1);
    QVERIFY(QFileInfo::exists(p.file("site/.side.html")));
    QVERIFY(!QFileInfo::exists(p.file("site/side.html")));
    // The list drops the hidden file at once, with no reload asked for.
    QCOMPARE(p.labels(), QStringList{"andet.txt"});
    // The window follows the file to its new name.
    QCOMPARE(form->filNavnFelt()->text(), QStringLiteral(".side.html"));
    QCOMPARE(script.messages, QStringList{});
}

QTEST_MAIN(TestFilboksDrev)
#include "tst_filboksdrev.moc"
