// The FTP command object in a program: the bar on document windows, uploads
// from a document and from a path, the settings box during an upload, and
// the settings at shutdown. Uploads go to a real server on the loopback address.
#include "core/docarea.h"
#include "core/winform.h"
#include "ftp/ftpbar.h"
#include "ftp/ftpegenskaberform.h"
#include "ftp/ftpkommandoer.h"
#include "ftp/ftptillid.h"
#include "ftp/ftpupload.h"
#include "core/text/textfile.h"
#include "ftpserver.h"
#include "support/testhost.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace taglund;
using namespace taglund::test;

namespace {

// Answers the settings box once it is shown modally: fills it, then accepts or refuses.
void answerBox(std::function<void(TFtpEgenskaberForm *)> fill, bool accept)
{
    // The box is shown modally and the call that opens it returns only once it closes, so this
    // timer must be armed before that call; it checks every 20 ms for the active modal widget.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fill, accept] {
        // The cast gives null while no modal widget is up, or while the active one is some other
        // dialog; the timer then waits for its next tick.
        auto *box = qobject_cast<TFtpEgenskaberForm *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Only the tick that finds the box fills it, and deleteLater stops further ticks once
        // control returns to the event loop.
        timer->deleteLater();
        if (fill)
            fill(box);
        // Accepting or refusing ends the modal loop, so the call that opened the box can continue.
        accept ? box->accept() : box->reject();
    });
    timer->start(20);
}

} // namespace

// Each test gets a fresh temporary root, a running loopback FTP server and a recorded script;
// makeProgram then builds the program under test.
class TestFtpKommandoer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void barFollowsOption();
    void uploadFromDocumentWindow();
    void withoutDocumentsSuccessIsAMessage();
    void failureIsNeverSuccess();
    void incompleteSettingsAskFirst();
    void untitledDocumentIsSavedFirst();
    void modifiedDocumentIsSavedAfterAsking();
    void closingTheDocumentDuringAnUpload();
    void passwordOnlyStoredWhenTicked();
    void cancelButtonWhileUploading();
    void successShowsInStatusBar();
    void unknownServerIsAskedAbout_data();
    void unknownServerIsAskedAbout();
    void uploadOnSave();
    void connectionTestReportsTheFolder();
    void quittingDuringAnUploadAsks_data();
    void quittingDuringAnUploadAsks();

private:
    void makeProgram(bool withSettings);
    QString localFile(const QString &name, const QByteArray &bytes);
    void waitIdle();

    std::unique_ptr<TempRoot> m_root;
    std::unique_ptr<TestHost> m_host;
    // Not deleted by the tests; cleanup only clears it after the host is gone.
    TFtpKommandoer *m_cmd = nullptr;
    std::unique_ptr<FtpServer> m_server;
    ui::Script m_script;
};

void TestFtpKommandoer::init()
{
    m_root = std::make_unique<TempRoot>();
    m_server = std::make_unique<FtpServer>();
    // The server must start, or the test stops here.
    QVERIFY(m_server->start(true));
    m_script = {};
    ui::setScript(&m_script);
}

void TestFtpKommandoer::cleanup()
{
    // The program goes before the server it may still be connected to, and before the root its
    // files live in.
    m_host.reset();
    m_cmd = nullptr;
    m_server.reset();
    ui::setScript(nullptr);
    m_root.reset();
}

// Writes settings that point at the loopback server, with the password stored, before the command
// object exists, so start() finds a complete connection; with false, start() reads whatever
// settings file the option folder already holds.
void TestFtpKommandoer::makeProgram(bool withSettings)
{
    m_host = std::make_unique<TestHost>();
    m_host->options().visFtpFunktioner = true;
    if (withSettings) {
        TFtpEgenskaber e;
        e.forbindelse.host = QStringLiteral("127.0.0.1");
        e.forbindelse.port = QString::number(m_server->port());
        e.forbindelse.brugernavn = FtpServer::user();
        e.forbindelse.password = FtpServer::password();
        e.forbindelse.gemPassword = true;
        QVERIFY(e.write(m_host->paths().optdir));
    }
    // start() is called here, before any test touches the command object.
    m_cmd = new TFtpKommandoer(m_host.get(), m_host.get());
    m_cmd->start();
}

QString TestFtpKommandoer::localFile(const QString &name, const QByteArray &bytes)
{
    // Local files sit under "lokal/" in the temporary root.
    const QString path = m_root->file(QStringLiteral("lokal/") + name);
    writeAll(path, bytes);
    return path;
}

void TestFtpKommandoer::waitIdle()
{
    // Polls for up to 30 seconds until no upload is running.
    QTRY_VERIFY_WITH_TIMEOUT(!m_cmd->busy(), 30000);
}

void TestFtpKommandoer::barFollowsOption()
{
    makeProgram(true);
    // The option is switched off before the window opens, so the bar is created hidden.
    m_host->options().visFtpFunktioner = false;
    Twinform *w = m_host->openwin(localFile(QStringLiteral("a.txt"), "a"));
    QVERIFY(w);
    TFtpBar *bar = m_cmd->barOf(w);
    QVERIFY(bar);
    QVERIFY(bar->isHidden());
    QVERIFY(!bar->infoShown());
    m_host->options().visFtpFunktioner = true;
    // documentActivated reads the option again and shows the bar.
    m_cmd->documentActivated(w);
    QVERIFY(!bar->isHidden());
    // The info action toggles the information field each time it is triggered.
    bar->infoAction()->trigger();
    QVERIFY(bar->infoShown());
    bar->infoAction()->trigger();
    QVERIFY(!bar->infoShown());
    m_cmd->setBarsShown(false);
    QVERIFY(bar->isHidden());
}

void TestFtpKommandoer::uploadFromDocumentWindow()
{
    makeProgram(true);
    Twinform *w = m_host->openwin(localFile(QStringLiteral("side.html"), "<p>a</p>\r\n"));
    QVERIFY(w);
    TFtpBar *bar = m_cmd->barOf(w);
    bar->setInfoShown(true);
    bar->addInfo(QStringLiteral("fra sidst"));
    bar->uploadAction()->trigger();
    // The upload starts within the trigger, so busy() is already true on the next line.
    QVERIFY(m_cmd->busy());
    QVERIFY(!bar->uploadAction()->isEnabled());
    // updateAll is needed before the program-wide upload command shows as disabled while an upload
    // runs.
    m_host->commands()->updateAll();
    QVERIFY(!m_host->commands()->action(QStringLiteral("AFtpUpload"))->isEnabled());
    waitIdle();
    QVERIFY(bar->uploadAction()->isEnabled());
    // The local file ends in CR LF, but it arrives with LF only.
    QCOMPARE(readAll(m_server->root() + QStringLiteral("/side.html")), QByteArray("<p>a</p>\n"));
    const QStringList lines = bar->infoField()->toPlainText().split(u'\n');
    QVERIFY(!lines.contains(QStringLiteral("fra sidst")));  // emptied at the start
    // The field is emptied when the upload starts, and the first new line reports the connection
    // attempt.
    QVERIFY(lines.first().startsWith(QStringLiteral("Forbinder til")));
    QVERIFY(lines.contains(ftpUploaded()));
    QCOMPARE(lines.last(), ftpAfsluttet());
    QVERIFY(m_script.messages.isEmpty());  // the field told it all
}

void TestFtpKommandoer::withoutDocumentsSuccessIsAMessage()
{
    makeProgram(true);
    // With no document window, success is shown as a message; the explicit length fixes the
    // content at eight bytes.
    m_cmd->uploadFile(localFile(QStringLiteral("billede.png"), QByteArray("\x89PNG\r\n\x1a\n", 8)));
    QVERIFY(m_cmd->busy());
    waitIdle();
    QCOMPARE(m_script.messages, QStringList{ftpUploaded()});
    QCOMPARE(readAll(m_server->root() + QStringLiteral("/billede.png")), QByteArray("\x89PNG\r\n\x1a\n", 8));
    // A path that is no file uploads nothing.
    m_cmd->uploadFile(m_root->file(QStringLiteral("findes-ikke.txt")));
    // A path with no file behind it starts no upload.
    QVERIFY(!m_cmd->busy());
}

void TestFtpKommandoer::failureIsNeverSuccess()
{
    makeProgram(true);
    TFtpForbindelse c = m_cmd->forbindelse();
    c.password = QStringLiteral("forkert");
    // The command object takes its connection from the settings box, so the wrong password is set
    // there.
    m_cmd->egenskaberForm()->setForbindelse(c);
    Twinform *w = m_host->openwin(localFile(QStringLiteral("a.txt"), "a"));
    m_cmd->barOf(w)->setInfoShown(true);
    m_cmd->uploadDocument(w);
    waitIdle();
    // Exactly one message reports the rejected login; the field never says "uploaded", and no file
    // reaches the server.
    QCOMPARE(m_script.messages.size(), 1);
    QVERIFY2(m_script.messages[0].startsWith(QStringLiteral("Serveren afviste brugernavn eller password")),
             qPrintable(m_script.messages[0]));
    QVERIFY(!m_cmd->barOf(w)->infoField()->toPlainText().contains(ftpUploaded()));
    QVERIFY(!QFile::exists(m_server->root() + QStringLiteral("/a.txt")));
}

void TestFtpKommandoer::incompleteSettingsAskFirst()
{
    // No settings file, so the first upload must open the settings box.
    makeProgram(false);
    const QString file = localFile(QStringLiteral("b.txt"), "b");
    // Refused: nothing happens.
    answerBox({}, false);
    m_cmd->uploadFile(file);
    QVERIFY(!m_cmd->busy());
    QVERIFY(m_script.messages.isEmpty());
    QVERIFY(!QFile::exists(TFtpEgenskaber::fileName(m_host->paths().optdir)));
    // Accepted with everything filled in: the settings are written and the file goes.
    const quint16 port = m_server->port();
    // The port is captured by value because the lambda runs later, from the timer.
    answerBox([port](TFtpEgenskaberForm *box) {
        TFtpForbindelse c;
        c.host = QStringLiteral("127.0.0.1");
        c.port = QString::number(port);
        c.brugernavn = FtpServer::user();
        c.password = FtpServer::password();
        box->setForbindelse(c);
    }, true);
    m_cmd->uploadFile(file);
    // The settings file exists before the upload ends, so it is written as soon as the box is
    // accepted.
    QVERIFY(QFile::exists(TFtpEgenskaber::fileName(m_host->paths().optdir)));
    waitIdle();
    QCOMPARE(m_script.messages, QStringList{ftpUploaded()});
    // With all five values there, no box is shown (it would wait forever).
    m_script.messages.clear();
    m_cmd->uploadFile(file);
    waitIdle();
    QCOMPARE(m_script.messages, QStringList{ftpUploaded()});
}

void TestFtpKommandoer::untitledDocumentIsSavedFirst()
{
    makeProgram(true);
    const QString target = m_root->file(QStringLiteral("lokal/ny.txt"));
    // Created here because no localFile call has made this folder yet.
    QDir().mkpath(QFileInfo(target).path());
    // The save dialog is scripted to return the target whatever it is asked.
    m_script.saveFileName = [target](const QString &, const QString &) { return target; };
    Twinform *w = m_host->openwin(QString(), QStringLiteral("*.txt"));
    QVERIFY(w && w->Filnavn.isEmpty());
    w->text().setText(QStringLiteral("ny tekst"));
    // For an untitled document the first trigger only saves it under the scripted name; no upload
    // starts.
    m_cmd->barOf(w)->uploadAction()->trigger();
    QVERIFY(!m_cmd->busy());
    QCOMPARE(w->Filnavn, target);
    QVERIFY(!QFile::exists(m_server->root() + QStringLiteral("/ny.txt")));
    // The second trigger sends the now saved file.
    m_cmd->barOf(w)->uploadAction()->trigger();
    waitIdle();
    QCOMPARE(readAll(m_server->root() + QStringLiteral("/ny.txt")), QByteArray("ny tekst"));
}

void TestFtpKommandoer::modifiedDocumentIsSavedAfterAsking()
{
    makeProgram(true);
    const QString file = localFile(QStringLiteral("c.txt"), "gammel\r\n");
    Twinform *w = m_host->openwin(file);
    w->text().setText(QStringLiteral("ny\r\n"));
    QVERIFY(w->text().Modified());
    // "Ingen" stands for a question closed without an answer: nothing is saved and nothing is
    // sent.
    m_script.answers = {ui::Answer::Ingen};  // the question closed: nothing happens
    m_cmd->uploadDocument(w);
    QVERIFY(!m_cmd->busy());
    m_script.answers = {ui::Answer::Ja};
    m_cmd->uploadDocument(w);
    waitIdle();
    // One question per call; the answer "Ja" saves the document before it is sent, which clears
    // its modified state.
    QCOMPARE(m_script.asked.size(), 2);
    QVERIFY(!w->text().Modified());
    QCOMPARE(readAll(m_server->root() + QStringLiteral("/c.txt")), QByteArray("ny\n"));
}

void TestFtpKommandoer::closingTheDocumentDuringAnUpload()
{
    // This server accepts connections but never speaks, so an upload to its port stays busy until
    // it is cancelled.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    makeProgram(true);
    TFtpForbindelse c = m_cmd->forbindelse();
    c.port = QString::number(silent.serverPort());
    m_cmd->egenskaberForm()->setForbindelse(c);
    Twinform *w = m_host->openwin(localFile(QStringLiteral("d.txt"), "d"));
    QPointer<TFtpBar> bar = m_cmd->barOf(w);
    bar->setInfoShown(true);
    m_cmd->uploadDocument(w);
    QVERIFY(m_cmd->busy());
    QTest::qWait(200);
    QPointer<Twinform> gone(w);
    // Closing the window deletes it and its bar while the upload runs; the QPointers show that
    // both are gone.
    w->close();
    QTRY_VERIFY(!gone);
    QVERIFY(!bar);
    // Cancelling still works with no bar left, and the abort comes as the only message.
    m_cmd->upload()->cancel();
    waitIdle();
    QCOMPARE(m_script.messages.size(), 1);
    QVERIFY(m_script.messages[0].startsWith(QStringLiteral("Overførslen blev afbrudt")));
}

void TestFtpKommandoer::passwordOnlyStoredWhenTicked()
{
    makeProgram(true);
    TFtpForbindelse c = m_cmd->forbindelse();
    c.gemPassword = false;
    m_cmd->egenskaberForm()->setForbindelse(c);
    // The shutdown steps write the settings file from the box's connection.
    m_host->runShutdownSteps();
    QStringList lines;
    QVERIFY(TextFile::readLines(TFtpEgenskaber::fileName(m_host->paths().optdir), lines));
    QCOMPARE(lines.size(), 12);  // the eight lines, then mode, protocol, key file, upload on save
    QCOMPARE(lines[5], QString());
    // Line six, the password, is empty and the store flag is "0".
    QCOMPARE(lines[7], QStringLiteral("0"));
    // After a restart the password is gone, so an upload asks for it first.
    m_host.reset();
    makeProgram(false);
    QVERIFY(!m_cmd->forbindelse().komplet());
    QCOMPARE(m_cmd->forbindelse().host, QStringLiteral("127.0.0.1"));
}

void TestFtpKommandoer::cancelButtonWhileUploading()
{
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    makeProgram(true);
    TFtpForbindelse c = m_cmd->forbindelse();
    c.port = QString::number(silent.serverPort());
    m_cmd->egenskaberForm()->setForbindelse(c);
    Twinform *w = m_host->openwin(localFile(QStringLiteral("e.txt"), "e"));
    TFtpBar *bar = m_cmd->barOf(w);
    // The cancel button is hidden until an upload starts, shown and enabled while it runs, and
    // hidden again after.
    QVERIFY(!bar->afbrydAction()->isVisible());
    bar->uploadAction()->trigger();
    QVERIFY(m_cmd->busy());
    QVERIFY(bar->afbrydAction()->isVisible());
    QVERIFY(bar->afbrydAction()->isEnabled());
    QTest::qWait(200);
    bar->afbrydAction()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!m_cmd->busy(), 10000);
    QVERIFY(!bar->afbrydAction()->isVisible());
    QVERIFY(bar->uploadAction()->isEnabled());
    QCOMPARE(m_script.messages.size(), 1);
    QVERIFY(m_script.messages[0].startsWith(QStringLiteral("Overførslen blev afbrudt")));
    // A cancelled upload reports the abort once and puts no success text in the status bar.
    QVERIFY(!m_host->statusText(5).startsWith(ftpUploaded()));
}

void TestFtpKommandoer::successShowsInStatusBar()
{
    makeProgram(true);
    Twinform *w = m_host->openwin(localFile(QStringLiteral("status.html"), "<p>s</p>\n"));
    TFtpBar *bar = m_cmd->barOf(w);
    // With the information field closed, success appears only in the status bar, with "status.html
    // kl. " after the success text.
    QVERIFY(!bar->infoShown());  // the information field is closed: only the status bar tells
    bar->uploadAction()->trigger();
    waitIdle();
    QVERIFY2(m_host->statusText(5).startsWith(ftpUploaded() + QStringLiteral(" status.html kl. ")),
             qPrintable(m_host->statusText(5)));
    QVERIFY(m_script.messages.isEmpty());
}

void TestFtpKommandoer::unknownServerIsAskedAbout_data()
{
    QTest::addColumn<QList<ui::Answer>>("answers");
    QTest::addColumn<bool>("uploaded");
    QTest::addColumn<bool>("remembered");
    // The first question asks whether to trust the unknown certificate; after "Ja", a second asks
    // whether to remember it.
    QTest::newRow("afvist") << QList<ui::Answer>{ui::Answer::Nej} << false << false;
    QTest::newRow("denne gang") << QList<ui::Answer>{ui::Answer::Ja, ui::Answer::Nej} << true << false;
    QTest::newRow("for altid") << QList<ui::Answer>{ui::Answer::Ja, ui::Answer::Ja} << true << true;
}

void TestFtpKommandoer::unknownServerIsAskedAbout()
{
    QFETCH(QList<ui::Answer>, answers);
    QFETCH(bool, uploaded);
    QFETCH(bool, remembered);
    QTemporaryDir certs;
    const QString pem = certs.filePath(QStringLiteral("s.pem"));
    QString fingerprint;
    // makeCertificate writes a certificate for the FTPS server and hands back the fingerprint the
    // question must show.
    QVERIFY(makeCertificate(pem, &fingerprint));
    FtpServer ftps;
    FtpServer::Options o;
    o.certificate = pem;
    QVERIFY(ftps.start(o));
    makeProgram(true);
    TFtpForbindelse c = m_cmd->forbindelse();
    c.port = QString::number(ftps.port());
    c.protokol = TFtpProtokol::Ftps;
    m_cmd->egenskaberForm()->setForbindelse(c);
    const QString file = localFile(QStringLiteral("tls.html"), "<p>t</p>\n");

    m_script.answers = answers;
    m_cmd->uploadFile(file);
    waitIdle();
    // After "Nej" to the first question no second one is asked, so the count of questions equals
    // the answers given.
    QCOMPARE(m_script.asked.size(), answers.size());
    QVERIFY2(m_script.asked[0].contains(QStringLiteral("SHA256:") + fingerprint), qPrintable(m_script.asked[0]));
    QVERIFY(m_script.asked[0].contains(c.serverNavn()));
    QCOMPARE(QFile::exists(ftps.root() + QStringLiteral("/tls.html")), uploaded);
    QCOMPARE(m_script.messages, uploaded ? QStringList{ftpUploaded()} : QStringList{});
    const QString store = FtpTillid::fileName(m_host->paths().optdir);
    QCOMPARE(QFile::exists(store), remembered);
    if (remembered) {
        // The store keeps the fingerprint as "SHA256:" followed by the hex, under the server name,
        // in a file that group and others cannot read.
        QCOMPARE(FtpTillid::hent(m_host->paths().optdir, c.serverNavn()), QStringLiteral("SHA256:") + fingerprint);
        QCOMPARE(QFile::permissions(store) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }

    // The same run: accepted once is accepted for the run; refused is asked again.
    m_script.asked.clear();
    m_script.messages.clear();
    m_script.answers = {ui::Answer::Nej};
    m_cmd->uploadFile(file);
    waitIdle();
    // In the same run a certificate accepted once goes up without a question; a refused one is
    // asked about again.
    QCOMPARE(m_script.asked.size(), uploaded ? 0 : 1);

    // After a restart only the remembered one goes up without a question.
    m_host.reset();
    makeProgram(false);
    // The FTPS port and protocol are set again on the new program's box before the upload.
    m_cmd->egenskaberForm()->setForbindelse(c);
    m_script.asked.clear();
    m_script.answers = {ui::Answer::Nej};
    m_cmd->uploadFile(file);
    waitIdle();
    // After a restart only a remembered certificate skips the question.
    QCOMPARE(m_script.asked.size(), remembered ? 0 : 1);
}

void TestFtpKommandoer::uploadOnSave()
{
    makeProgram(true);
    TFtpForbindelse c = m_cmd->forbindelse();
    c.uploadVedGem = true;
    m_cmd->egenskaberForm()->setForbindelse(c);
    const QString file = localFile(QStringLiteral("gem.html"), "<p>1</p>\n");
    Twinform *w = m_host->openwin(file);
    w->text().setText(QStringLiteral("<p>2</p>\n"));
    // Saving with upload-on-save ticked starts an upload at once.
    QVERIFY(m_host->documents()->Gem(w));
    QVERIFY(m_cmd->busy());
    // Saved again while it runs: the newer text goes up after it.
    w->text().setText(QStringLiteral("<p>3</p>\n"));
    QVERIFY(m_host->documents()->Gem(w));
    QTRY_COMPARE_WITH_TIMEOUT(readAll(m_server->root() + QStringLiteral("/gem.html")), QByteArray("<p>3</p>\n"), 30000);
    waitIdle();
    QVERIFY(m_host->statusText(5).startsWith(ftpUploaded() + QStringLiteral(" gem.html kl. ")));
    QVERIFY(m_script.messages.isEmpty());

    // Without the mark a save uploads nothing.
    c.uploadVedGem = false;
    m_cmd->egenskaberForm()->setForbindelse(c);
    w->text().setText(QStringLiteral("<p>4</p>\n"));
    // With the mark off, saving starts nothing and the server keeps version 3.
    QVERIFY(m_host->documents()->Gem(w));
    QVERIFY(!m_cmd->busy());
    QCOMPARE(readAll(m_server->root() + QStringLiteral("/gem.html")), QByteArray("<p>3</p>\n"));
}

void TestFtpKommandoer::connectionTestReportsTheFolder()
{
    makeProgram(false);
    QDir(m_server->root()).mkpath(QStringLiteral("www"));
    writeAll(m_server->root() + QStringLiteral("/www/index.html"), "i");
    TFtpEgenskaberForm *box = m_cmd->egenskaberForm();
    TFtpForbindelse c;
    c.host = QStringLiteral("127.0.0.1");
    c.port = QString::number(m_server->port());
    c.brugernavn = FtpServer::user();
    c.password = FtpServer::password();
    c.mappe = QStringLiteral("/www");
    box->setForbindelse(c);
    // The button is looked up by object name first, then by its text.
    auto *button = box->findChild<QPushButton *>(QStringLiteral("Test forbindelse"));
    if (!button)
        for (QPushButton *b : box->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Test forbindelse"))
                button = b;
    QVERIFY(button);
    button->click();
    waitIdle();
    // Lines of the message are split by CR; the test lists the folder, and the server folder holds
    // only index.html afterwards.
    QCOMPARE(m_script.messages,
             QStringList{QStringLiteral("Forbindelsen virker.\rMappen /www indeholder 1 filer og mapper:\rindex.html")});
    QCOMPARE(QDir(m_server->root() + QStringLiteral("/www")).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("index.html")});
    // An empty field: nothing is tried.
    m_script.messages.clear();
    // With the password cleared nothing is tried; one message explains why.
    c.password.clear();
    box->setForbindelse(c);
    button->click();
    QVERIFY(!m_cmd->busy());
    QCOMPARE(m_script.messages.size(), 1);
}

void TestFtpKommandoer::quittingDuringAnUploadAsks_data()
{
    QTest::addColumn<ui::Answer>("answer");
    QTest::newRow("nej: programmet bliver") << ui::Answer::Nej;
    QTest::newRow("ja: uploaden afbrydes") << ui::Answer::Ja;
}

void TestFtpKommandoer::quittingDuringAnUploadAsks()
{
    QFETCH(ui::Answer, answer);
    // The silent server keeps the upload busy while the program is asked to close.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    makeProgram(true);
    m_host->show();
    TFtpForbindelse c = m_cmd->forbindelse();
    c.port = QString::number(silent.serverPort());
    m_cmd->egenskaberForm()->setForbindelse(c);
    m_cmd->uploadFile(localFile(QStringLiteral("q.txt"), "q"));
    QVERIFY(m_cmd->busy());
    m_script.answers = {answer};
    // Closing during an upload asks first; "Ja" closes the program and cancels the upload, "Nej"
    // keeps both.
    const bool closed = m_host->close();
    QCOMPARE(m_script.asked.size(), 1);
    QVERIFY(m_script.asked[0].startsWith(QStringLiteral("En upload til serveren er i gang.")));
    QCOMPARE(closed, answer == ui::Answer::Ja);
    if (answer == ui::Answer::Nej) {
        QVERIFY(m_cmd->busy());
        // After "Nej" the upload is cancelled by hand, which reports one message.
        m_cmd->afbryd();
    }
    waitIdle();
    // A cancel the user chose by quitting is not reported as a failure.
    QCOMPARE(m_script.messages.size(), answer == ui::Answer::Ja ? 0 : 1);
    // Idle, the program closes without a question.
    m_script.asked.clear();
    // Once the program is idle, closing asks nothing.
    m_host->show();
    QVERIFY(m_host->close());
    QVERIFY(m_script.asked.isEmpty());
}

QTEST_MAIN(TestFtpKommandoer)
#include "tst_ftpkommandoer.moc"
