// "Filboksen" as a user meets it in the whole program: docked beside two
// document windows, driven by its own list, keys and buttons, with the
// documents switched by their tabs in between. Every case ends by checking
// what lies on the disk, since that is what a fault here loses.
#include "appstart.h"
#include "app/mainform.h"
#include "core/commandregistry.h"
#include "core/docarea.h"
#include "core/winform.h"
#include "filebox/filboks_test.h"
#include "filebox/filbokskommandoer.h"
#include "filebox/openfilform.h"
#include "platform/desktopshell.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QGroupBox>
#include <QMenu>
#include <QToolButton>
#include <QToolTip>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>
#include <memory>

using namespace taglund;
using namespace taglund::test;

namespace {

struct Program {
    TempRoot root;
    ScopedEnv share{"XDG_DATA_HOME", root.file("share")};
    ui::Script script;
    FakeDesktopShell shell;
    ScopedDesktopShell shellInPlace{&shell};
    TStilleDialoger stille;
    std::unique_ptr<Tmainform> main;
    TFilboksKommandoer *fb = nullptr;
    Topenfilform *box = nullptr;

    Program()
    {
        ui::setScript(&script);
        main = std::make_unique<Tmainform>(QStringLiteral("/opt/taglund"), QStringList{});
        main->show();
        waitForStartFiles(*main);
        fb = main->part<TFilboksKommandoer>();
        box = fb->filboks();
        box->funk->setDialoger(&stille);
        box->funk->setFremdriftsVindue(&stille);
        box->funk->setEgenskabsVisning(&stille);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
    }
    ~Program()
    {
        main.reset();
        ui::setScript(nullptr);
    }
    QString file(const QString &rel) const { return root.file(rel); }
    TDokumentOmraade *docs() const { return main->documents(); }
    QTreeWidget *list() const { return box->liste(); }

    // A recent folder chosen: the program shows it in the box.
    void show(const QString &folder) { fb->visSenesteMappe(folder); }
    void focusList()
    {
        list()->setFocus();
        QTRY_VERIFY(list()->hasFocus());
    }
    int row(const QString &label) const
    {
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            if (list()->topLevelItem(i)->text(0) == label)
                return i;
        return -1;
    }
    void click(const QString &label)
    {
        const int i = row(label);
        QVERIFY2(i >= 0, qPrintable(label));
        const QRect r = list()->visualItemRect(list()->topLevelItem(i));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The in-place editor of an entry's name, while one is open.
    QLineEdit *editor() const
    {
        auto *e = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        return e && e->parentWidget() == list()->viewport() ? e : nullptr;
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = {})
    {
        QWidget *w = QApplication::focusWidget();
        QVERIFY(w);
        QTest::keyClick(w, k, m);
    }
    void clickTab(Twinform *w)
    {
        QTabBar *tabs = docs()->tabStrip();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabData(i).toString() == w->CapNavn) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
                return;
            }
        QFAIL("no tab for the document");
    }
    QPushButton *button(const QString &caption) const
    {
        for (QPushButton *b : box->findChildren<QPushButton *>())
            if (b->text() == caption && b->isVisible())
                return b;
        return nullptr;
    }
    // The function column's button of a command.
    QToolButton *toolButton(const QString &caption) const
    {
        for (QToolButton *b : box->findChildren<QToolButton *>())
            if (b->defaultAction() && b->defaultAction()->text() == caption)
                return b;
        return nullptr;
    }
    // Each row's label next to the name of the element its record points at.
    QStringList labelsAndElements() const
    {
        QStringList out;
        for (int i = 0; i < box->funk->Struktur2->count(); ++i) {
            const StrukturRec r = box->funk->Struktur2->rec(i);
            out << box->funk->Struktur2->text(i) + QStringLiteral(" = ")
                       + QFileInfo(r.erMappe() ? r.mappe : r.filnavn).fileName();
        }
        return out;
    }
    QStringList labels() const
    {
        QStringList out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            out << list()->topLevelItem(i)->text(0);
        return out;
    }
};

// "x = x" for each name: every row names its own element.
QStringList selfNamed(const QStringList &names)
{
    QStringList out;
    for (const QString &n : names)
        out << n + QStringLiteral(" = ") + n;
    return out;
}

} // namespace

class TestFilboksBrug : public QObject {
    Q_OBJECT
private slots:
    void gemSavesTheDocumentWhoseTabWasClicked();
    void renameByKeysLabelsEveryRowWithItsOwnElement_data();
    void renameByKeysLabelsEveryRowWithItsOwnElement();
    void keysActOnTheSelectionTheKeyboardMade_data();
    void keysActOnTheSelectionTheKeyboardMade();
    void copyAndPasteByKeysUseTheKeyboardSelection();
    void folderOnlyListEnablesItsCommandsByKeys();
    void pasteAfterADropFromOutsideNeverMoves();
    void closingTheBoxKeepsTheActiveDocument();
    void saveModeSelectsTheNameAndEndsAfterTheSave();
    void recentFoldersReachTheBoxAndBack();
    void udskrivFilnavnWritesOneUndoStepIntoTheDocument();
    void recentFileShowsItsFolder();
    void copyInADocumentStaysTheEditors();
    void navigationKeys_data();
    void navigationKeys();
    void functionColumnFollowsTheDockedSide();
    void foldersAndFilesHaveTheirOwnImages();
    void invertFromTheColumnMovesTheSelection();
    void shownFolderIsNotTheWorkingFolder();
};

// Gem som on A, then the tab of B is clicked: "Gem" saves B, the active
// document, under its own name; A's file is left as it was.
void TestFilboksBrug::gemSavesTheDocumentWhoseTabWasClicked()
{
    Program p;
    writeAll(p.file("a.html"), "A-tekst");
    writeAll(p.file("b.html"), "B-tekst");
    Twinform *a = p.main->openwin(p.file("a.html"));
    Twinform *b = p.main->openwin(p.file("b.html"));
    QVERIFY(a && b);
    QTest::keyClicks(b->editorWidget(), "B2 ");
    p.clickTab(a);
    QCOMPARE(p.main->activeWin(), a);
    QTest::keyClicks(a->editorWidget(), "A2 ");
    p.main->commands()->updateAll();
    p.main->commands()->action(QStringLiteral("AGemSom"))->trigger();
    QCOMPARE(p.box->gemFelt()->text(), QString("a.html"));

    p.clickTab(b);
    QCOMPARE(p.main->activeWin(), b);
    QCOMPARE(p.box->gemFelt()->text(), QString("b.html"));
    p.script.answers = {ui::Answer::Ja, ui::Answer::Ja};
    QPushButton *gem = p.button("Gem");
    QVERIFY(gem);
    QTest::mouseClick(gem, Qt::LeftButton);

    QCOMPARE(readAll(p.file("b.html")), QByteArray("B2 B-tekst"));
    QCOMPARE(readAll(p.file("a.html")), QByteArray("A-tekst"));
    QCOMPARE(p.docs()->windows(), (QList<Twinform *>{a, b}));
    QCOMPARE(b->Filnavn, p.file("b.html"));
    QVERIFY(!b->text().Modified());
    QVERIFY(a->text().Modified());
}

// "Ny mappe" (Ctrl+M) or "Omdøb" (F2), a name that sorts elsewhere, then
// Enter or Escape, all from the keyboard in the list.
void TestFilboksBrug::renameByKeysLabelsEveryRowWithItsOwnElement_data()
{
    QTest::addColumn<QString>("select");   // "" for a new folder
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("endKey");
    QTest::addColumn<QStringList>("names");   // the list afterwards, in order
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("disk");
    QTest::addColumn<bool>("refused");   // the program says why

    QTest::newRow("new folder, Enter")
        << QString() << "Arkiv" << int(Qt::Key_Return) << QStringList{"Arkiv", "Billeder", "Cirkus", "b.txt", "c.txt"}
        << "Arkiv" << QStringList{"Arkiv/", "Billeder/", "Cirkus/", "b.txt=b", "c.txt=c"} << false;
    QTest::newRow("new folder, Escape")
        << QString() << "Arkiv" << int(Qt::Key_Escape) << QStringList{"Billeder", "Cirkus", "Ny mappe", "b.txt", "c.txt"}
        << "Ny mappe" << QStringList{"Billeder/", "Cirkus/", "Ny mappe/", "b.txt=b", "c.txt=c"} << false;
    QTest::newRow("file, Enter") << "c.txt" << "a.txt" << int(Qt::Key_Enter)
                                 << QStringList{"Billeder", "Cirkus", "a.txt", "b.txt"} << "a.txt"
                                 << QStringList{"Billeder/", "Cirkus/", "a.txt=c", "b.txt=b"} << false;
    QTest::newRow("file without extension typed") << "c.txt" << "a" << int(Qt::Key_Return)
                                                   << QStringList{"Billeder", "Cirkus", "a.txt", "b.txt"} << "a.txt"
                                                   << QStringList{"Billeder/", "Cirkus/", "a.txt=c", "b.txt=b"} << false;
    QTest::newRow("folder, Enter") << "Cirkus" << "Akrobat" << int(Qt::Key_Return)
                                   << QStringList{"Akrobat", "Billeder", "b.txt", "c.txt"} << "Akrobat"
                                   << QStringList{"Akrobat/", "Billeder/", "b.txt=b", "c.txt=c"} << false;
    QTest::newRow("file, Escape") << "c.txt" << "a.txt" << int(Qt::Key_Escape)
                                  << QStringList{"Billeder", "Cirkus", "b.txt", "c.txt"} << "c.txt"
                                  << QStringList{"Billeder/", "Cirkus/", "b.txt=b", "c.txt=c"} << false;
    QTest::newRow("file, a name the system refuses")
        << "c.txt" << "a/b" << int(Qt::Key_Return) << QStringList{"Billeder", "Cirkus", "b.txt", "c.txt"} << "c.txt"
        << QStringList{"Billeder/", "Cirkus/", "b.txt=b", "c.txt=c"} << true;
}

void TestFilboksBrug::renameByKeysLabelsEveryRowWithItsOwnElement()
{
    QFETCH(QString, select);
    QFETCH(QString, typed);
    QFETCH(int, endKey);
    QFETCH(QStringList, names);
    QFETCH(QString, selected);
    QFETCH(QStringList, disk);
    QFETCH(bool, refused);
    Program p;
    const QString dir = p.file("mappe");
    makeTree(dir, {"Billeder/", "Cirkus/", "b.txt=b", "c.txt=c"});
    p.show(dir);
    p.focusList();
    if (select.isEmpty()) {
        p.key(Qt::Key_M, Qt::ControlModifier);
    } else {
        p.click(select);
        p.key(Qt::Key_F2);
    }
    QTRY_VERIFY(p.editor());
    QLineEdit *editor = p.editor();
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    p.key(Qt::Key(endKey));
    QTRY_VERIFY(!p.editor());
    QTest::qWait(20);

    QCOMPARE(p.box->funk->Grundmappe, dir);
    QCOMPARE(snapshot(dir), disk);
    QCOMPARE(p.labels(), names);
    QCOMPARE(p.labelsAndElements(), selfNamed(names));
    const int cur = p.box->funk->Struktur2->selected();
    QVERIFY(cur >= 0);
    QCOMPARE(p.box->funk->Struktur2->text(cur), selected);
    // Nothing was opened by the Enter that ended the editing.
    QVERIFY(p.docs()->windows().isEmpty());
    QCOMPARE(!p.script.messages.isEmpty(), refused);
}

// Down, Down after a click: every key acts on the entry the keyboard
// reached, not on the one clicked.
void TestFilboksBrug::keysActOnTheSelectionTheKeyboardMade_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("Ctrl+P runs it") << "run";
    QTest::newRow("Enter opens it") << "open";
    QTest::newRow("F2 renames it") << "rename";
    QTest::newRow("Vis egenskaber shows it") << "properties";
    QTest::newRow("the name field shows it") << "field";
}

void TestFilboksBrug::keysActOnTheSelectionTheKeyboardMade()
{
    QFETCH(QString, what);
    Program p;
    const QString dir = p.file("mappe");
    makeTree(dir, {"a.txt=a", "b.txt=b", "c.txt=c"});
    p.show(dir);
    p.focusList();
    p.click("a.txt");
    p.key(Qt::Key_Down);
    p.key(Qt::Key_Down);
    const QString c = dir + "/c.txt";
    if (what == "run") {
        p.key(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(p.shell.calls.size(), 1);
        QCOMPARE(p.shell.calls[0].target, c);
    } else if (what == "open") {
        p.key(Qt::Key_Return);
        QVERIFY(p.main->activeWin());
        QCOMPARE(p.main->activeWin()->Filnavn, c);
    } else if (what == "rename") {
        p.key(Qt::Key_F2);
        QTRY_VERIFY(p.editor());
        QLineEdit *editor = p.editor();
        QCOMPARE(editor->text(), QString("c.txt"));
        p.key(Qt::Key_Escape);
    } else if (what == "properties") {
        QAction *vis = p.box->handling("Vis egenskaber");
        QVERIFY(vis->isEnabled());
        vis->trigger();
        QCOMPARE(p.stille.side, 0);
        QCOMPARE(p.stille.fil.navn, QString("c.txt"));
    } else {
        QCOMPARE(p.box->navnFelt()->text(), QString("c.txt"));
        QVERIFY(p.box->handling("Kør i program")->isEnabled());
    }
    QCOMPARE(snapshot(dir), (QStringList{"a.txt=a", "b.txt=b", "c.txt=c"}));
}

// Ctrl+C on the entry reached by keys, Home to the folder, Ctrl+V: the
// keyboard's file is copied into the keyboard's folder.
void TestFilboksBrug::copyAndPasteByKeysUseTheKeyboardSelection()
{
    Program p;
    const QString dir = p.file("mappe");
    makeTree(dir, {"under/", "a.txt=a", "b.txt=b"});
    p.show(dir);
    p.focusList();
    p.click("a.txt");
    p.key(Qt::Key_Down);
    p.key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(p.main->statusText(5), QString("Der blev kopieret 1 element."));
    p.key(Qt::Key_Home);
    p.script.answers = {ui::Answer::Ja};
    p.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(snapshot(dir), (QStringList{"a.txt=a", "b.txt=b", "under/", "under/b.txt=b"}));
    QCOMPARE(p.main->statusText(5), QString("Der blev indsat 1 element."));
}

// In a folder of sub-folders only, moving onto one by keys enables what
// may be done to it, and the keys do it.
void TestFilboksBrug::folderOnlyListEnablesItsCommandsByKeys()
{
    Program p;
    const QString dir = p.file("mappe");
    makeTree(dir, {"en/", "to/"});
    p.show(dir);
    p.focusList();
    p.key(Qt::Key_Home);
    p.key(Qt::Key_Down);
    for (const char *c : {"Slet", "Omdøb", "Klip", "Kopier", "Vis egenskaber"})
        QVERIFY2(p.box->handling(QString::fromUtf8(c))->isEnabled(), c);
    p.key(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(p.main->statusText(5), QString("Der blev klippet 1 element."));
    p.script.answers = {ui::Answer::Ja};
    p.key(Qt::Key_Delete);
    QCOMPARE(snapshot(dir), QStringList{"en/"});
}

// "Klip", then files dropped from the desktop's file manager, then "Sæt
// ind" in another folder: the dropped files are copied again, never moved, and
// the cut file stays.
void TestFilboksBrug::pasteAfterADropFromOutsideNeverMoves()
{
    Program p;
    const QString dir = p.file("mappe");
    makeTree(dir, {"andet/", "hit/", "klippet.txt=k"});
    makeTree(p.file("ude"), {"e.txt=e"});
    p.show(dir);
    p.focusList();
    p.click("klippet.txt");
    QTest::mouseClick(p.toolButton("Klip"), Qt::LeftButton);
    QCOMPARE(p.main->statusText(5), QString("Der blev klippet 1 element."));

    p.show(dir + "/hit");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(p.file("ude/e.txt"))});
    // As a drag from another program arrives: it enters, moves, and drops.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(p.list()->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(p.list()->viewport(), &move);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    p.script.answers = {ui::Answer::Ja};
    QApplication::sendEvent(p.list()->viewport(), &drop);
    QVERIFY(drop.isAccepted());
    QTRY_VERIFY(QFile::exists(dir + "/hit/e.txt"));

    p.show(dir + "/andet");
    p.script.answers = {ui::Answer::Ja};
    QTest::mouseClick(p.toolButton("Sæt ind"), Qt::LeftButton);
    QCOMPARE(p.main->statusText(5), QString("Der blev indsat 1 element."));
    QCOMPARE(snapshot(p.file("ude")), QStringList{"e.txt=e"});
    QCOMPARE(snapshot(dir), (QStringList{"andet/", "andet/e.txt=e", "hit/", "hit/e.txt=e", "klippet.txt=k"}));
    QVERIFY(!QFileInfo::exists(p.file("share/Trash/files/e.txt")));
}

// Closing the box by its "Luk" button leaves the document the user was in
// the active one.
void TestFilboksBrug::closingTheBoxKeepsTheActiveDocument()
{
    Program p;
    writeAll(p.file("a.html"), "a");
    writeAll(p.file("b.html"), "b");
    writeAll(p.file("c.html"), "c");
    Twinform *a = p.main->openwin(p.file("a.html"));
    Twinform *b = p.main->openwin(p.file("b.html"));
    Twinform *c = p.main->openwin(p.file("c.html"));
    QVERIFY(a && b && c);
    p.clickTab(b);
    QCOMPARE(p.main->activeWin(), b);
    p.focusList();
    QPushButton *luk = p.button("Luk");
    QVERIFY(luk);
    QTest::mouseClick(luk, Qt::LeftButton);
    QTRY_VERIFY(!p.box->isVisible());
    QTest::qWait(20);
    QCOMPARE(p.main->activeWin(), b);
    QCOMPARE(p.docs()->tabStrip()->tabData(p.docs()->tabStrip()->currentIndex()).toString(), b->CapNavn);
}

// "Gem som...": the name part is selected so typing replaces it, the
// box's caption (and the panel it is docked in) says "Gem dokument", and
// after the save, or after closing the box, it is an open box again.
void TestFilboksBrug::saveModeSelectsTheNameAndEndsAfterTheSave()
{
    Program p;
    writeAll(p.file("side.html"), "<p>");
    Twinform *w = p.main->openwin(p.file("side.html"));
    QVERIFY(w);
    auto *dock = p.main->findChild<QDockWidget *>(QStringLiteral("FilboksDock"));
    QVERIFY(dock);
    p.main->commands()->updateAll();
    p.main->commands()->action(QStringLiteral("AGemSom"))->trigger();
    QCOMPARE(p.box->windowTitle(), QString("Gem dokument"));
    QCOMPARE(dock->windowTitle(), QString("Gem dokument"));
    QTRY_VERIFY(p.box->gemFelt()->hasFocus());
    QCOMPARE(p.box->gemFelt()->selectedText(), QString("side"));
    QTest::keyClicks(p.box->gemFelt(), "nyhed");
    QCOMPARE(p.box->gemFelt()->text(), QString("nyhed.html"));
    QTest::keyClick(p.box->gemFelt(), Qt::Key_Return);
    QCOMPARE(w->Filnavn, p.file("nyhed.html"));
    QCOMPARE(readAll(p.file("nyhed.html")), QByteArray("<p>"));
    QCOMPARE(p.box->windowTitle(), QString("Åben dokument"));
    QCOMPARE(dock->windowTitle(), QString("Åben dokument"));
    QVERIFY(p.button("Rediger"));

    // Closing the box in save mode and opening it again: open mode.
    p.main->commands()->action(QStringLiteral("AGemSom"))->trigger();
    QCOMPARE(p.box->windowTitle(), QString("Gem dokument"));
    QTest::mouseClick(p.button("Luk"), Qt::LeftButton);
    QTRY_VERIFY(!p.box->isVisible());
    p.main->commands()->updateAll();
    p.main->commands()->action(QStringLiteral("AFilboksen"))->trigger();
    QVERIFY(p.box->isVisible());
    QCOMPARE(p.box->windowTitle(), QString("Åben dokument"));
    QVERIFY(p.button("Rediger"));
    QVERIFY(!p.button("Gem"));
}

// The box's "Seneste mapper" lists the program's recent folders, and its
// "Indsæt i Seneste mapper" adds the shown folder to the main menu's list.
void TestFilboksBrug::recentFoldersReachTheBoxAndBack()
{
    Program p;
    makeTree(p.file("sider"), {"a.html=<p>"});
    makeTree(p.file("andre"), {"b.txt=b"});
    QVERIFY(p.main->openwin(p.file("sider/a.html")));
    p.main->commands()->updateAll();
    p.main->commands()->action(QStringLiteral("AIndsaetSenesteMapper"))->trigger();

    QMenu *seneste = p.box->specialMenu()->actions().value(0)->menu();
    QVERIFY(seneste);
    emit seneste->aboutToShow();
    QCOMPARE(seneste->actions().value(0)->text(), QString("Mapper"));
    QAction *sider = nullptr;
    for (QAction *a : seneste->actions())
        if (a->text() == p.file("sider"))
            sider = a;
    QVERIFY(sider);
    p.show(p.file("andre"));
    sider->trigger();
    QCOMPARE(p.box->funk->Grundmappe, p.file("sider"));

    p.show(p.file("andre"));
    QAction *indsaet = nullptr;
    for (QAction *a : p.box->specialMenu()->actions())
        if (a->text() == QString("Indsæt i Seneste mapper"))
            indsaet = a;
    QVERIFY(indsaet);
    indsaet->trigger();
    QMenu *hoved = p.main->commands()->action(QStringLiteral("ASenesteMapper"))->menu();
    QVERIFY(hoved);
    emit hoved->aboutToShow();
    bool fundet = false;
    for (QAction *a : hoved->actions())
        fundet = fundet || a->text().contains("andre");
    QVERIFY(fundet);
}

// "Udskriv filnavn" writes the selected file's name at the caret of the
// active document as one undo step; without a document it is off.
void TestFilboksBrug::udskrivFilnavnWritesOneUndoStepIntoTheDocument()
{
    Program p;
    const QString dir = p.file("mappe");
    makeTree(dir, {"billede.png=x", "side.html=<p></p>"});
    p.show(dir);
    p.focusList();
    p.click("billede.png");
    QAction *udskriv = p.box->handling("Udskriv filnavn");
    p.box->opdaterHandlinger();
    QVERIFY(!udskriv->isEnabled());

    Twinform *w = p.main->openwin(dir + "/side.html");
    QVERIFY(w);
    w->text().setSelStart(3);
    p.show(dir);
    p.focusList();
    p.click("billede.png");
    QVERIFY(udskriv->isEnabled());
    QToolButton *knap = nullptr;
    for (QToolButton *b : p.box->findChildren<QToolButton *>())
        if (b->defaultAction() == udskriv)
            knap = b;
    QVERIFY(knap);
    QTest::mouseClick(knap, Qt::LeftButton);
    QCOMPARE(w->text().Text(), QString("<p>billede.png</p>"));
    QTest::keyClick(w->editorWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w->text().Text(), QString("<p></p>"));
}

// A file chosen from "Seneste filer" opens, and the box shows its folder
// with the file selected.
void TestFilboksBrug::recentFileShowsItsFolder()
{
    Program p;
    makeTree(p.file("sider"), {"a.html=<p>"});
    makeTree(p.file("andre"), {"b.txt=b"});
    QVERIFY(p.main->openwin(p.file("sider/a.html")));
    p.main->commands()->updateAll();
    p.main->commands()->action(QStringLiteral("AIndsaetSenesteFiler"))->trigger();
    QVERIFY(p.docs()->lukDokument(p.file("sider/a.html")));
    p.show(p.file("andre"));
    QMenu *menu = p.main->commands()->action(QStringLiteral("ASenesteFiler"))->menu();
    QVERIFY(menu);
    emit menu->aboutToShow();
    QAction *entry = nullptr;
    for (QAction *a : menu->actions())
        if (a->text().contains("a.html"))
            entry = a;
    QVERIFY(entry);
    entry->trigger();
    QVERIFY(p.main->activeWin());
    QCOMPARE(p.main->activeWin()->Filnavn, p.file("sider/a.html"));
    QCOMPARE(p.box->funk->Grundmappe, p.file("sider"));
    QCOMPARE(p.box->funk->Filnavn, p.file("sider/a.html"));
    QCOMPARE(p.box->navnFelt()->text(), QString("a.html"));
}

// With the box docked and a file selected in it, Ctrl+C in a document
// copies the document's text, not the file.
void TestFilboksBrug::copyInADocumentStaysTheEditors()
{
    Program p;
    const QString dir = p.file("mappe");
    makeTree(dir, {"a.txt=a", "side.html=<p>tekst</p>"});
    p.show(dir);
    p.click("a.txt");
    Twinform *w = p.main->openwin(dir + "/side.html");
    QVERIFY(w);
    w->editorWidget()->setFocus();
    QTRY_VERIFY(w->editorWidget()->hasFocus());
    w->text().setSelStart(3);
    w->text().setSelLength(5);
    QApplication::clipboard()->clear();
    p.key(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("tekst"));
    QVERIFY(p.box->funk->registerTomt());
    QCOMPARE(snapshot(dir), (QStringList{"a.txt=a", "side.html=<p>tekst</p>"}));
}

// The keys of a file manager: up to the parent folder, back and forward in
// the history, and reading the folder again.
void TestFilboksBrug::navigationKeys_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QString>("shown");     // relative to the tree's root
    QTest::addColumn<QString>("selected");  // the selected entry's label

    using K = QKeyCombination;
    QTest::newRow("Backspace") << QList<K>{K(Qt::Key_Backspace)} << "en" << "to";
    QTest::newRow("Alt+Up twice") << QList<K>{K(Qt::AltModifier, Qt::Key_Up), K(Qt::AltModifier, Qt::Key_Up)}
                                  << "" << "en";
    QTest::newRow("Alt+Left") << QList<K>{K(Qt::AltModifier, Qt::Key_Left)} << "en" << "to";
    QTest::newRow("Alt+Left, Alt+Right") << QList<K>{K(Qt::AltModifier, Qt::Key_Left), K(Qt::AltModifier, Qt::Key_Right)}
                                         << "en/to" << "udefra.txt";
    QTest::newRow("F5 shows a file made outside") << QList<K>{K(Qt::Key_F5)} << "en/to" << "udefra.txt";
}

void TestFilboksBrug::navigationKeys()
{
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, shown);
    QFETCH(QString, selected);
    Program p;
    const QString dir = p.file("rod");
    makeTree(dir, {"en/to/", "en/a.txt=a"});
    p.show(dir + "/en");
    p.show(dir + "/en/to");
    writeAll(dir + "/en/to/udefra.txt", "u");
    p.focusList();
    for (const QKeyCombination &k : keys)
        p.key(k.key(), k.keyboardModifiers());
    QCOMPARE(p.box->funk->Grundmappe, shown.isEmpty() ? dir : dir + "/" + shown);
    const int cur = p.box->funk->Struktur2->selected();
    QCOMPARE(cur >= 0 ? p.box->funk->Struktur2->text(cur) : QString(), selected);
}

// Docked on the right, the function column stands right of the list.
void TestFilboksBrug::functionColumnFollowsTheDockedSide()
{
    Program p;
    auto columnX = [&p] {
        for (QGroupBox *g : p.box->findChildren<QGroupBox *>())
            if (g->title() == QString("Funktioner"))
                return g->mapTo(p.box, QPoint(0, 0)).x();
        return -1;
    };
    const int listX = [&p] { return p.list()->mapTo(p.box, QPoint(0, 0)).x(); }();
    QVERIFY(columnX() >= 0);
    QVERIFY(columnX() < listX);
    p.main->options().filboksPlacering = 1;
    p.box->close();
    p.main->commands()->updateAll();
    p.main->commands()->action(QStringLiteral("AFilboksen"))->trigger();
    auto *dock = p.main->findChild<QDockWidget *>(QStringLiteral("FilboksDock"));
    QCOMPARE(p.main->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    QTRY_VERIFY(columnX() > p.list()->mapTo(p.box, QPoint(0, 0)).x());
}

// Folders and files are told apart by their pictures.
void TestFilboksBrug::foldersAndFilesHaveTheirOwnImages()
{
    Program p;
    const QString dir = p.file("mappe");
    makeTree(dir, {"under/", "a.txt=a", "b.xyz=b"});
    p.show(dir);
    const QIcon mappe = p.list()->topLevelItem(p.row("under"))->icon(0);
    const QIcon fil = p.list()->topLevelItem(p.row("b.xyz"))->icon(0);
    QVERIFY(!mappe.isNull());
    QVERIFY(!fil.isNull());
    QVERIFY(mappe.pixmap(16).toImage() != fil.pixmap(16).toImage());
}

// "Inverter" by its button: the engine's file, the name field and the keys
// follow the selection it made.
void TestFilboksBrug::invertFromTheColumnMovesTheSelection()
{
    Program p;
    const QString dir = p.file("mappe");
    makeTree(dir, {"a.txt=a", "b.txt=b", "c.txt=c"});
    p.show(dir);
    p.click("a.txt");
    QTest::mouseClick(p.toolButton("Inverter"), Qt::LeftButton);
    QCOMPARE(p.box->funk->Filnavn, dir + "/b.txt");
    QCOMPARE(p.box->navnFelt()->text(), QString("b.txt"));
    p.focusList();
    p.key(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(p.shell.calls.size(), 1);
    QCOMPARE(p.shell.calls[0].target, dir + "/b.txt");

    // A name cut short in the list shows whole on hover.
    const QString lang = QString(60, u'x') + ".txt";
    writeAll(dir + "/" + lang, "x");
    p.show(p.file(""));
    p.show(dir);
    const QRect r = p.list()->visualItemRect(p.list()->topLevelItem(p.row(lang)));
    QHelpEvent hover(QEvent::ToolTip, r.center(), p.list()->viewport()->mapToGlobal(r.center()));
    QApplication::sendEvent(p.list()->viewport(), &hover);
    QTRY_COMPARE(QToolTip::text(), lang);
}

// Showing and browsing folders in the box leaves the process's working
// folder alone, so a disk shown in the box can be unmounted.
void TestFilboksBrug::shownFolderIsNotTheWorkingFolder()
{
    Program p;
    makeTree(p.file("stik"), {"under/", "under/side.html=<p>"});
    const QString before = QDir::currentPath();
    p.show(p.file("stik"));
    QCOMPARE(p.box->funk->Grundmappe, p.file("stik"));
    QCOMPARE(QDir::currentPath(), before);
    p.focusList();
    p.click(QStringLiteral("under"));
    p.key(Qt::Key_Return);
    QTRY_COMPARE(p.box->funk->Grundmappe, p.file("stik/under"));
    QCOMPARE(QDir::currentPath(), before);
    p.key(Qt::Key_Backspace);
    QTRY_COMPARE(p.box->funk->Grundmappe, p.file("stik"));
    QCOMPARE(QDir::currentPath(), before);
}

QTEST_MAIN(TestFilboksBrug)
#include "tst_filboksbrug.moc"
