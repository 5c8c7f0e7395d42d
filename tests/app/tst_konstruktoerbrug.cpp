// "Strukturkonstruktøren" as a user meets it in the whole program: opened
// from its menu command, its lists, buttons, check boxes and trees used with
// the mouse and the keyboard, with a document's tab chosen in between.
#include "appstart.h"
#include "app/mainform.h"
#include "core/commandregistry.h"
#include "core/docarea.h"
#include "core/text/paths.h"
#include "core/text/textfile.h"
#include "core/winform.h"
#include "structures/strukturform.h"
#include "structures/strukturview.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using namespace taglund;

namespace {

struct Program {
    test::TempRoot root;
    ui::Script script;
    std::unique_ptr<Tmainform> main;

    Program()
    {
        // An information structure "Syv" with two entries and their pages,
        // and a user object structure "Mine" with two entries.
        const QString prog = root.file("Program");
        for (const char *dir : {"/Struktur/Syv/tekstfiler", "/Struktur/Programmet", "/Script"})
            QDir().mkpath(prog + dir);
        TextFile::writeLines(prog + "/Struktur/Syv/struktur.txt", {"Syv", "\tAlfa", "\tBeta"});
        TextFile::writeLines(prog + "/Struktur/Syv/data.txt", {"0Syv", "1Alfa", "1Beta"});
        for (const char *page : {"Syv", "Alfa", "Beta"})
            TextFile::writeLines(prog + "/Struktur/Syv/tekstfiler/" + page + ".html", {"<p>"});
        TextFile::writeLines(prog + "/Script/_newStrukturliste.txt", {"Mine"});
        TextFile::writeLines(prog + "/Script/MineStruktur.txt", {"Mine", "\tAlfa", "\tBeta"});
        TextFile::writeLines(prog + "/Script/MineData.txt", {"0Mine", "1Alfa def|alfa()", "1Beta def|beta()"});
        ui::setScript(&script);
        main = std::make_unique<Tmainform>(QStringLiteral("/opt/taglund"), QStringList{});
        main->resize(1080, 862);
        main->show();
        test::waitForStartFiles(*main);
        test::closeFilebox(*main);
    }
    ~Program()
    {
        main.reset();
        ui::setScript(nullptr);
    }
    QString file(const QString &rel) const { return root.file("Program/" + rel); }

    Tstrukturform *openConstructor()
    {
        main->commands()->updateAll();
        QAction *a = main->commands()->action(QStringLiteral("AStrukturkonstruktoeren"));
        a->trigger();
        Tstrukturform *f = main->findChild<Tstrukturform *>();
        return f && f->isVisible() ? f : nullptr;
    }
    // Picks a name in one of the first tab's lists and presses its "Rediger Struktur".
    static void editStructure(Tstrukturform *f, bool info, const QString &name)
    {
        f->tabs()->setCurrentIndex(0);
        QListWidget *list = info ? f->infoListe() : f->objektListe();
        const auto found = list->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
        QPushButton *rediger = nullptr;
        for (QPushButton *b : f->tabs()->widget(0)->findChildren<QPushButton *>())
            if (b->text() == QLatin1String("Rediger Struktur") && b->parentWidget() == list->parentWidget())
                rediger = b;
        QVERIFY(rediger);
        QTest::mouseClick(rediger, Qt::LeftButton);
        QCOMPARE(f->tabs()->currentIndex(), info ? 1 : 2);
    }
    static void clickEntry(const Tstrukturform::Side &side, const QString &text)
    {
        TStrukturNode *node = nullptr;
        for (TStrukturNode *n : side.struktur->tree().preorder())
            if (n->text == text)
                node = n;
        QVERIFY(node);
        QTreeWidgetItem *item = side.view->itemOf(node);
        QVERIFY(item);
        side.view->scrollToItem(item);
        QTest::mouseClick(side.view->viewport(), Qt::LeftButton, {}, side.view->visualItemRect(item).center());
        QCOMPARE(side.struktur->Selected(), node);
    }
};

// A click on a check box's own square (the box may be wider than its caption).
void tick(QCheckBox *c)
{
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
}

// Runs an action that opens a modal box and notes, while it is open, which
// window it opened over and its text; then closes it without an answer.
struct OpenBox {
    QWidget *over = nullptr;
    QString title;
    bool seen = false;
};
OpenBox whileOpen(const std::function<void()> &action)
{
    OpenBox seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || seen.seen)
            return;
        seen.seen = true;
        seen.over = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        seen.title = box->windowTitle();
        if (auto *d = qobject_cast<QDialog *>(box))
            d->reject();
        else
            box->close();
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

} // namespace

class TestKonstruktoerBrug : public QObject {
    Q_OBJECT
private slots:
    // Every message and question of the constructor opens over it, the
    // window that asked (which stays on top), not behind it over the main window.
    void boxesOpenOverTheConstructor_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<QString>("title");
        QTest::newRow("no name on create") << 0 << "Information";
        QTest::newRow("delete without a selection") << 1 << "Information";
        QTest::newRow("delete asks") << 2 << QString::fromUtf8("Spørgemål");
        QTest::newRow("protected from deletion") << 3 << "Information";
        QTest::newRow("check a file name") << 4 << "Information";
        QTest::newRow("sort asks") << 5 << QString::fromUtf8("Spørgemål");
    }
    void boxesOpenOverTheConstructor()
    {
        QFETCH(int, what);
        QFETCH(QString, title);
        Program p;
        TextFile::writeLines(p.file("Struktur/Programmet/struktur.txt"), {"Programmet"});
        Twinform *doc = p.main->openwin(QString(), "*.html");
        QVERIFY(doc);
        Tstrukturform *f = p.openConstructor();
        QVERIFY(f);
        // The program's window is the active one while the constructor is shown.
        p.main->activateWindow();
        QTabBar *tabs = p.main->documents()->tabStrip();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        f->raise();
        f->activateWindow();
        ui::setScript(nullptr);  // the real boxes
        auto selectInfo = [&](const QString &name) {
            f->tabs()->setCurrentIndex(0);
            const auto found = f->infoListe()->findItems(name, Qt::MatchExactly);
            QVERIFY(!found.isEmpty());
            QTest::mouseClick(f->infoListe()->viewport(), Qt::LeftButton, {},
                              f->infoListe()->visualItemRect(found.first()).center());
        };
        OpenBox seen;
        switch (what) {
        case 0:
            f->strukturnavn()->clear();
            seen = whileOpen([&] { QTest::mouseClick(f->knap("Opret struktur", 0), Qt::LeftButton); });
            break;
        case 1:
            f->infoListe()->clearSelection();
            seen = whileOpen([&] { QTest::mouseClick(f->knap("Slet Struktur", 0), Qt::LeftButton); });
            break;
        case 2:
            selectInfo("Syv");
            seen = whileOpen([&] { QTest::mouseClick(f->knap("Slet Struktur", 0), Qt::LeftButton); });
            QVERIFY(QFileInfo::exists(p.file("Struktur/Syv/struktur.txt")));  // no answer: nothing deleted
            break;
        case 3:
            selectInfo("Programmet");
            seen = whileOpen([&] { QTest::mouseClick(f->knap("Slet Struktur", 0), Qt::LeftButton); });
            break;
        case 4:
            Program::editStructure(f, true, "Syv");
            f->infoSide().filnavn->setText("Alfa");
            seen = whileOpen([&] { QTest::mouseClick(f->knap("Inf", 1), Qt::LeftButton); });
            break;
        default:
            Program::editStructure(f, true, "Syv");
            seen = whileOpen([&] { f->infoSide().sorterAlle->trigger(); });
            break;
        }
        ui::setScript(&p.script);
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.over, static_cast<QWidget *>(f));
    }

    // While "Arranger elementer" is ticked, choosing another entry empties
    // the fields and "Rediger" waits; it never writes the entry shown before
    // over the new one. Unticking fills the fields from the selection.
    void arrangingNeverEditsTheWrongEntry_data()
    {
        QTest::addColumn<bool>("info");
        QTest::newRow("Informationsstruktur") << true;
        QTest::newRow("Objektstruktur") << false;
    }
    void arrangingNeverEditsTheWrongEntry()
    {
        QFETCH(bool, info);
        Program p;
        Twinform *doc = p.main->openwin(QString(), "*.vbs");
        QVERIFY(doc);
        Tstrukturform *f = p.openConstructor();
        QVERIFY(f);
        Program::editStructure(f, info, info ? "Syv" : "Mine");
        const Tstrukturform::Side &side = info ? f->infoSide() : f->objektSide();
        const QString dataFile = info ? p.file("Struktur/Syv/data.txt") : p.file("Script/MineData.txt");
        const QByteArray before = test::readAll(dataFile);

        Program::clickEntry(side, "Alfa");
        QCOMPARE(side.tekst->text(), QString("Alfa"));
        QVERIFY(side.rediger->isEnabled());
        tick(side.arranger);
        QVERIFY(side.arranger->isChecked());
        // A document's tab chosen in between changes nothing here.
        QTabBar *tabs = p.main->documents()->tabStrip();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        Program::clickEntry(side, "Beta");
        QCOMPARE(side.tekst->text(), QString());
        QVERIFY(!side.rediger->isEnabled());
        // The button and its short cut both do nothing now.
        QTest::mouseClick(side.rediger, Qt::LeftButton);
        if (info) {
            side.view->setFocus();
            QTest::keyClick(side.view, Qt::Key_R, Qt::ControlModifier);
        }
        QCOMPARE(side.struktur->Selected()->text, QString("Beta"));
        QCOMPARE(side.struktur->Selected()->payload(), info ? QString("Beta") : QString("Beta def|beta()"));
        QCOMPARE(test::readAll(dataFile), before);
        QVERIFY(p.script.asked.isEmpty());

        tick(side.arranger);
        QVERIFY(!side.arranger->isChecked());
        QCOMPARE(side.tekst->text(), QString("Beta"));
        if (!info)
            QCOMPARE(side.felt[0]->text(), QString("Beta def"));
        QVERIFY(side.rediger->isEnabled());
    }

    // "Genindlæs" of the object tab undoes the unsaved changes at once,
    // asking nothing (the information tab's shows the viewer as well and
    // is checked on the engine).
    void reloadUndoesWithoutAsking_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<int>("count");  // entries before the reload
        QTest::newRow("an insert") << true << 4;
        QTest::newRow("a delete") << false << 2;
    }
    void reloadUndoesWithoutAsking()
    {
        QFETCH(bool, insert);
        QFETCH(int, count);
        Program p;
        Tstrukturform *f = p.openConstructor();
        QVERIFY(f);
        Program::editStructure(f, false, "Mine");
        const Tstrukturform::Side &side = f->objektSide();
        tick(side.autoGem);
        QVERIFY(!side.autoGem->isChecked());
        if (insert) {
            QTest::mouseClick(side.klargoer, Qt::LeftButton);
            QTest::keyClicks(side.tekst, "Gamma");
            QTest::keyClicks(side.felt[0], "gamma def");
            QTest::mouseClick(side.indsaet, Qt::LeftButton);
        } else {
            Program::clickEntry(side, "Alfa");
            p.script.answers = {ui::Answer::Ja};
            side.slet->trigger();
        }
        QCOMPARE(side.struktur->Count(), count);
        QVERIFY(side.struktur->Modified());
        const QStringList asked = p.script.asked;
        p.script.answers = {ui::Answer::Ja};  // an Enter on a question would save
        QVERIFY(side.genindlaes->isEnabled());
        side.genindlaes->trigger();
        QCOMPARE(p.script.asked, asked);
        QCOMPARE(side.struktur->Count(), 3);
        QVERIFY(!side.struktur->Modified());
        QCOMPARE(test::readAll(p.file("Script/MineData.txt")), QByteArray("0Mine\r\n1Alfa def|alfa()\r\n1Beta def|beta()\r\n"));
    }
};

QTEST_MAIN(TestKonstruktoerBrug)
#include "tst_konstruktoerbrug.moc"
