// FTP upload as a user meets it in the whole program: the connection set in
// "FTP egenskaber" from a document's FTP bar, "Upload ved gem" sending the
// page up at Ctrl+S, the bar's upload and cancel buttons clicked with the
// mouse, and "Luk program" asking while an upload runs. The server is a real
// one on the loopback address.
#include "appstart.h"
#include "app/mainform.h"
#include "core/commandregistry.h"
#include "core/docarea.h"
#include "core/winform.h"
#include "filebox/filbokskommandoer.h"
#include "filebox/openfilform.h"
#include "ftp/ftpbar.h"
#include "ftp/ftpegenskaberform.h"
#include "ftp/ftpklient.h"
#include "ftp/ftpkommandoer.h"
#include "ftp/ftpserver.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <QPushButton>
#include <QTcpServer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

using namespace taglund;
using namespace taglund::test;

namespace {

// One program per test. The question script is a member declared before the main form, so it
// outlives the form; the destructor still resets the form first and only then clears the script.
struct Program {
    TempRoot root;
    ui::Script script;
    std::unique_ptr<Tmainform> main;
    TFtpKommandoer *ftp = nullptr;

    Program()
    {
        ui::setScript(&script);
        main = std::make_unique<Tmainform>(QStringLiteral("/opt/taglund"), QStringList{});
        // Set before the window shows and before any document opens; the tests below expect each
        // document's FTP bar to be visible.
        main->options().visFtpFunktioner = true;  // "Vis FTP funktioner" in the options box
        main->show();
        waitForStartFiles(*main);
        // The file box is closed here; runFromTheBox opens it again on the folder it needs.
        closeFilebox(*main);
        ftp = main->part<TFtpKommandoer>();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
    }
    ~Program()
    {
        main.reset();
        ui::setScript(nullptr);
    }
    // Writes the bytes to a file under sider/ in the temp root, opens it and waits for it to
    // become the active document. Returns null if it does not become active in time.
    Twinform *open(const QString &name, const QByteArray &bytes)
    {
        const QString path = root.file(QStringLiteral("sider/") + name);
        writeAll(path, bytes);
        Twinform *w = main->openwin(path);
        QTest::qWaitFor([&] { return main->activeWin() == w; });
        return main->activeWin() == w ? w : nullptr;
    }
};

// The tool button that shows an action of a document's FTP bar.
QToolButton *button(TFtpBar *bar, QAction *a)
{
    // The action may sit on any tool bar inside the FTP bar. Returns the first tool button that
    // shows it, or null.
    for (QToolBar *tb : bar->findChildren<QToolBar *>())
        if (auto *b = qobject_cast<QToolButton *>(tb->widgetForAction(a)))
            return b;
    return nullptr;
}

void click(TFtpBar *bar, QAction *a)
{
    QToolButton *b = button(bar, a);
    QVERIFY(b);
    // Retried, because the bar shows or enables a button only when the program's state allows it,
    // as with the cancel button while an upload runs.
    QTRY_VERIFY(b->isVisible() && b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
}

QLineEdit *field(QWidget *box, const QString &name)
{
    // Fields are matched by their accessible name, so the labels' text and layout do not matter.
    // Returns null if no field has the name.
    for (QLineEdit *e : box->findChildren<QLineEdit *>())
        if (e->accessibleName() == name)
            return e;
    return nullptr;
}

// Fills "FTP egenskaber" by typing into its fields once it shows, then clicks "Anvend".
void fillBoxWhenShown(quint16 port, bool uploadVedGem)
{
    // The timer has no parent and deletes itself once it has found the box, so it fills only one
    // box. It must be started before the box is opened: opening it does not return until the box
    // closes, and the timer then runs in the box's own event loop.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, port, uploadVedGem] {
        auto *box = qobject_cast<TFtpEgenskaberForm *>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->deleteLater();
        const QList<std::pair<QString, QString>> values = {
            {QStringLiteral("Host"), QStringLiteral("127.0.0.1")},
            {QStringLiteral("Port"), QString::number(port)},
            {QStringLiteral("Brugernavn"), FtpServer::user()},
            {QStringLiteral("Password"), FtpServer::password()}};
        for (const auto &[name, value] : values) {
            QLineEdit *e = field(box, name);
            // Selecting all first makes the typed value replace what the field showed, instead of
            // being added to it.
            e->selectAll();
            QTest::keyClicks(e, value);
        }
        for (QCheckBox *c : box->findChildren<QCheckBox *>())
            if (c->text() == QStringLiteral("Upload ved gem") && c->isChecked() != uploadVedGem)
                QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, c->height() / 2));
        for (QPushButton *b : box->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Anvend"))
                QTest::mouseClick(b, Qt::LeftButton);
    });
    timer->start(20);
}

// Shows `folder` in the file box, selects the entry whose name holds `entry`
// and runs the box's command `caption`: by its function button, or from the
// list's context menu by the keyboard. `whileMenuOpen` checks the menu's state.
void runFromTheBox(Tmainform *main, const QString &folder, const QString &entry, const QString &caption,
                   bool contextMenu, const std::function<void(Topenfilform *)> &whileMenuOpen = {})
{
    // The box is shown on the given folder directly, not browsed to through its own controls.
    auto *fb = main->part<TFilboksKommandoer>();
    fb->visSenesteMappe(folder);
    Topenfilform *box = fb->filboks();
    QTRY_VERIFY(box->isVisible());
    TFilListe *list = box->liste();
    QTreeWidgetItem *item = nullptr;
    // Retried until the listing holds an entry whose name contains entry, so "logo" finds
    // "logo.png". The lambda's result is assigned to item on each try.
    QTRY_VERIFY((item = [&]() -> QTreeWidgetItem * {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0).contains(entry))
                return list->topLevelItem(i);
        return nullptr;
    }()) != nullptr);
    const QPoint at = list->visualItemRect(item).center();
    // The command is looked up once by its caption, so both ways below run the same action.
    QAction *upload = box->handling(caption);
    QVERIFY(upload);
    if (contextMenu) {
        // A right-button press, then the menu the release asks for.
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
        // A mouse click alone sends no context menu event, so one is sent at the same point, with
        // its global position.
        QContextMenuEvent ev(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &ev);
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr);
        QVERIFY(menu->actions().contains(upload));
        QVERIFY(upload->isEnabled());
        if (whileMenuOpen)
            whileMenuOpen(box);
        // Up from the top, as far as the command.
        for (int i = 0; i < menu->actions().size() && menu->activeAction() != upload; ++i)
            QTest::keyClick(menu, Qt::Key_Up);
        // The loop above is bounded by the number of actions, so a command it cannot reach makes
        // this check fail instead of hanging.
        QCOMPARE(menu->activeAction(), upload);
        QTest::keyClick(menu, Qt::Key_Return);
    } else {
        // A left click selects the entry; then the tool button carrying the command is clicked,
        // the last such button found.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QToolButton *knap = nullptr;
        for (QToolButton *b : box->findChildren<QToolButton *>())
            if (b->defaultAction() == upload)
                knap = b;
        QVERIFY(knap);
        QTRY_VERIFY(knap->isVisible() && knap->isEnabled());
        QTest::mouseClick(knap, Qt::LeftButton);
    }
}

} // namespace

class TestFtpBrug : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void uploadOnSaveWithCtrlS();
    void barUploadThenCancel();
    void quittingAsksWhileUploading();
    void fileboxUploadsTheSelectedFile_data();
    void fileboxUploadsTheSelectedFile();
    void fileboxUploadsTheSelectedFolder_data();
    void fileboxUploadsTheSelectedFolder();
};

void TestFtpBrug::initTestCase()
{
    // Without python3 at that path, every test in the class is skipped instead of failed.
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        QSKIP("python3 with pyftpdlib is needed for the FTP tests");
}

void TestFtpBrug::uploadOnSaveWithCtrlS()
{
    FtpServer server;
    QVERIFY(server.start(true));
    Program p;
    Twinform *w = p.open(QStringLiteral("forside.html"), "<p>gammel</p>\n");
    QVERIFY(w);
    TFtpBar *bar = p.ftp->barOf(w);
    QVERIFY(bar && bar->isVisible());
    // Armed before the click that opens the box, since that click returns only after the box
    // closes.
    fillBoxWhenShown(server.port(), true);
    click(bar, bar->egenskaberAction());
    // The connection may take the new setting a little after the box closes, so the check retries.
    QTRY_VERIFY(p.ftp->forbindelse().uploadVedGem);
    QVERIFY(!p.ftp->busy());  // accepting the box uploads nothing

    // A second document in between, then back by its tab, and the user types and saves.
    Twinform *other = p.open(QStringLiteral("anden.html"), "<p>anden</p>\n");
    QVERIFY(other);
    // Back to the first document by its tab, so the save and upload below belong to it and not to
    // the document opened last.
    p.main->documents()->activate(w);
    QTRY_VERIFY(p.main->activeWin() == w);
    QWidget *editor = w->editorWidget();
    editor->setFocus();
    // Ctrl+End puts the caret at the end of the text before typing.
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("<p>ny</p>"));
    QCoreApplication::processEvents();  // "Gem" is enabled once the change is seen
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!w->text().Modified());
    // The upload runs after the save returns, so the test allows up to 30 s for the server to hold
    // the file and for the upload to end.
    QTRY_VERIFY_WITH_TIMEOUT(!p.ftp->busy() && QFile::exists(server.root() + QStringLiteral("/forside.html")), 30000);
    // The server's copy must equal the saved file with any CR LF turned into LF.
    QCOMPARE(readAll(server.root() + QStringLiteral("/forside.html")),
             readAll(p.root.file(QStringLiteral("sider/forside.html"))).replace("\r\n", "\n"));
    QVERIFY(readAll(server.root() + QStringLiteral("/forside.html")).contains("<p>ny</p>"));
    // Status slot 5 names the uploaded page and goes on with a time after "kl.".
    QVERIFY2(p.main->statusText(5).startsWith(ftpUploaded() + QStringLiteral(" forside.html kl. ")),
             qPrintable(p.main->statusText(5)));
    // The document visited in between is not uploaded.
    QVERIFY(!QFile::exists(server.root() + QStringLiteral("/anden.html")));
    QVERIFY(p.script.messages.isEmpty());
}

void TestFtpBrug::barUploadThenCancel()
{
    // Listening on port 0 lets the system pick a free port, which serverPort() reads back.
    QTcpServer silent;  // accepts and never greets: the upload waits until cancelled
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    Program p;
    Twinform *w = p.open(QStringLiteral("side.html"), "<p>s</p>\n");
    TFtpBar *bar = p.ftp->barOf(w);
    fillBoxWhenShown(silent.serverPort(), false);
    click(bar, bar->egenskaberAction());
    // Retried until the connection holds the silent server's port, so the upload below goes there.
    QTRY_COMPARE(p.ftp->forbindelse().port, QString::number(silent.serverPort()));
    // The cancel button is hidden while nothing is uploading.
    QVERIFY(!button(bar, bar->afbrydAction())->isVisible());
    click(bar, bar->uploadAction());
    QVERIFY(p.ftp->busy());
    click(bar, bar->afbrydAction());
    // Cancelling ends the upload within 10 s. The single message then says the transfer was
    // cancelled, and no "uploaded" status is set.
    QTRY_VERIFY_WITH_TIMEOUT(!p.ftp->busy(), 10000);
    QCOMPARE(p.script.messages.size(), 1);
    QVERIFY(p.script.messages[0].startsWith(QStringLiteral("Overførslen blev afbrudt")));
    QVERIFY(!p.main->statusText(5).startsWith(ftpUploaded()));
    QTRY_VERIFY(!button(bar, bar->afbrydAction())->isVisible());
    // After the cancel the bar is back as before: cancel hidden and upload enabled.
    QVERIFY(button(bar, bar->uploadAction())->isEnabled());
}

void TestFtpBrug::quittingAsksWhileUploading()
{
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    Program p;
    Twinform *w = p.open(QStringLiteral("q.html"), "<p>q</p>\n");
    TFtpBar *bar = p.ftp->barOf(w);
    fillBoxWhenShown(silent.serverPort(), false);
    click(bar, bar->egenskaberAction());
    QTRY_COMPARE(p.ftp->forbindelse().port, QString::number(silent.serverPort()));
    click(bar, bar->uploadAction());
    QVERIFY(p.ftp->busy());
    // The script answers the one question "Luk program" asks; "Nej" keeps the program open and the
    // upload going.
    p.script.answers = {ui::Answer::Nej};
    p.main->commands()->action(QStringLiteral("ALukProgram"))->trigger();  // "Luk program"
    QCOMPARE(p.script.asked.size(), 1);
    QVERIFY(p.script.asked[0].startsWith(QStringLiteral("En upload til serveren er i gang.")));
    QVERIFY(p.main->isVisible());
    QVERIFY(p.ftp->busy());
    p.script.answers = {ui::Answer::Ja};
    // With "Ja" the program closes, and the upload ends with it within 10 s.
    p.main->commands()->action(QStringLiteral("ALukProgram"))->trigger();
    QCOMPARE(p.script.asked.size(), 2);
    QTRY_VERIFY(!p.main->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!p.ftp->busy(), 10000);
    QVERIFY(p.script.messages.isEmpty());  // the cancel the user chose is no failure
}

void TestFtpBrug::fileboxUploadsTheSelectedFile_data()
{
    QTest::addColumn<bool>("contextMenu");
    QTest::newRow("funktionsknap") << false;
    QTest::newRow("kontekstmenu") << true;
}

void TestFtpBrug::fileboxUploadsTheSelectedFile()
{
    QFETCH(bool, contextMenu);
    FtpServer server;
    QVERIFY(server.start(true));
    Program p;
    // The connection set from the main menu's command, with no document open.
    fillBoxWhenShown(server.port(), false);
    // Triggering the command returns only after the box has been accepted, so the connection is
    // checked at once, without a retry.
    p.main->commands()->action(QStringLiteral("AFtpEgenskaber"))->trigger();
    QVERIFY(p.ftp->forbindelse().komplet());
    // The explicit length of 16 keeps the zero bytes inside the data, where building from a plain
    // C string would stop. The server must return the file's bytes unchanged.
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    writeAll(p.root.file(QStringLiteral("billeder/logo.png")), png);
    writeAll(p.root.file(QStringLiteral("billeder/andet.png")), "andet");
    runFromTheBox(p.main.get(), p.root.file(QStringLiteral("billeder")), QStringLiteral("logo"),
                  QStringLiteral("Upload fil til server"), contextMenu);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(server.root() + QStringLiteral("/logo.png")) && !p.ftp->busy(), 30000);
    QCOMPARE(readAll(server.root() + QStringLiteral("/logo.png")), png);
    // Only the selected file goes up, not its neighbour in the folder.
    QVERIFY(!QFile::exists(server.root() + QStringLiteral("/andet.png")));
    QCOMPARE(p.script.messages, QStringList{ftpUploaded()});  // no document open: a message says it
    QVERIFY(p.main->statusText(5).startsWith(ftpUploaded()));
}

void TestFtpBrug::fileboxUploadsTheSelectedFolder_data()
{
    QTest::addColumn<bool>("contextMenu");
    QTest::newRow("funktionsknap") << false;
    QTest::newRow("kontekstmenu") << true;
}

void TestFtpBrug::fileboxUploadsTheSelectedFolder()
{
    QFETCH(bool, contextMenu);
    FtpServer server;
    QVERIFY(server.start(true));
    Program p;
    fillBoxWhenShown(server.port(), false);
    p.main->commands()->action(QStringLiteral("AFtpEgenskaber"))->trigger();
    QVERIFY(p.ftp->forbindelse().komplet());
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // Three files, two of them in nested folders, so the upload must keep each file's path below
    // the folder.
    const QList<std::pair<QString, QByteArray>> files = {
        {QStringLiteral("index.html"), "<p>forside</p>\n"},
        {QStringLiteral("billeder/logo.png"), png},
        {QStringLiteral("billeder/ikoner/lille.png"), png + "lille"},
    };
    const QString site = p.root.file(QStringLiteral("web/site"));
    for (const auto &[name, bytes] : files)
        writeAll(site + u'/' + name, bytes);
    // A file beside the folder, not in it, to show it is left out.
    writeAll(p.root.file(QStringLiteral("web/ved siden af.html")), "not in the folder");
    // The check on the file command runs only in the context-menu row, while the menu is open; the
    // function-button row never calls it.
    runFromTheBox(p.main.get(), p.root.file(QStringLiteral("web")), QStringLiteral("site"),
                  QStringLiteral("Upload mappe til server"), contextMenu, [](Topenfilform *box) {
                      // A folder is no file.
                      QVERIFY(!box->handling(QStringLiteral("Upload fil til server"))->isEnabled());
                  });
    // Waits both for the message that reports the upload and for the upload to end.
    QTRY_VERIFY_WITH_TIMEOUT(!p.script.messages.isEmpty() && !p.ftp->busy(), 30000);
    // The message counts the three files and names the folder by its absolute path.
    const QString done = QStringLiteral("3 filer fra %1 er uploaded til server.").arg(QDir(site).absolutePath());
    QCOMPARE(p.script.messages, QStringList{done});  // no document open: a message says it
    // Each file lands at the same relative path under the server root as it had under the folder.
    for (const auto &[name, bytes] : files)
        QCOMPARE(readAll(server.root() + u'/' + name), bytes);
    QVERIFY(!QFile::exists(server.root() + QStringLiteral("/ved siden af.html")));
    QVERIFY(!QFile::exists(server.root() + QStringLiteral("/site")));  // the folder's contents, not the folder
}

QTEST_MAIN(TestFtpBrug)
#include "tst_ftpbrug.moc"
