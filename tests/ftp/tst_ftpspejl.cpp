// A folder tree going up: which files changed since their last upload, the
// record of what went up when, and the upload of a tree with sub-folders to
// a real server on the loopback address, a second run and a cancel.
#include "core/docarea.h"
#include "core/text/textfile.h"
#include "core/winform.h"
#include "ftp/ftpbar.h"
#include "ftp/ftpkommandoer.h"
#include "ftp/ftpspejl.h"
#include "ftpserver.h"
#include "support/testhost.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QDateTime>
#include <QFile>
#include <QPlainTextEdit>
#include <QtTest>

using namespace taglund;
using namespace taglund::test;

namespace {

// Port 21 is only the default for tests that never connect and only use the connection as a
// register key.
TFtpForbindelse forbindelse(const QString &mappe, quint16 port = 21)
{
    TFtpForbindelse c;
    c.host = QStringLiteral("127.0.0.1");
    c.port = QString::number(port);
    c.brugernavn = FtpServer::user();
    c.password = FtpServer::password();
    c.gemPassword = true;
    c.mappe = mappe;
    return c;
}

// Keeps the order aendrede returns. The tests compare ordered lists, so they depend on that order:
// the first test below expects "a.html", "sub/b.css", "sub/dyb/c.png".
QStringList relative(const QList<TFtpSpejlFil> &filer)
{
    QStringList out;
    for (const TFtpSpejlFil &f : filer)
        out << f.relativ;
    return out;
}

// Moves the file's modification time secondsAgo into the past. The file must be open before
// setFileTime can change it.
void touch(const QString &path, qint64 secondsAgo)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime));
}

} // namespace

class TestFtpSpejl : public QObject {
    Q_OBJECT
private slots:
    void serverFolder_data();
    void serverFolder();
    void changedSinceLastUpload_data();
    void changedSinceLastUpload();
    void recordSurvivesItsFile();
    void recordWithBadLinesKeepsTheGoodOnes();
    void treeArrivesThenOnlyTheChangedFile();
    void cancelLeavesOnlyWhatArrivedInTheRecord();
    void unknownServerAcceptedThenTheTreeGoesUp();
};

// ftpServermappe appends the folder part of relativ to mappe. "/www" with "a/b/c.css" gives
// "/www/a/b". A file at the top gives mappe itself, a trailing slash is dropped, and a relative
// mappe stays relative.
void TestFtpSpejl::serverFolder_data()
{
    QTest::addColumn<QString>("mappe");
    QTest::addColumn<QString>("relativ");
    QTest::addColumn<QString>("expected");
    QTest::newRow("roden, fil i toppen") << "/" << "index.html" << "/";
    QTest::newRow("roden, undermappe") << "/" << "billeder/logo.png" << "/billeder";
    QTest::newRow("absolut, dybt") << "/www" << "a/b/c.css" << "/www/a/b";
    QTest::newRow("skråstreg til sidst") << "/www/" << "a/c.css" << "/www/a";
    QTest::newRow("fra login-mappen") << "www" << "a/c.css" << "www/a";
    QTest::newRow("fil i toppen, relativ") << "www" << "c.css" << "www";
    QTest::newRow("blanke i navne") << "/mit sted" << "nye sider/side 1.html" << "/mit sted/nye sider";
}

void TestFtpSpejl::serverFolder()
{
    QFETCH(QString, mappe);
    QFETCH(QString, relativ);
    QFETCH(QString, expected);
    QCOMPARE(ftpServermappe(mappe, relativ), expected);
}

void TestFtpSpejl::changedSinceLastUpload_data()
{
    // What happens to the tree after every file went up, and what is changed then.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("intet") << "" << QStringList{};
    QTest::newRow("nyt indhold, ny størrelse") << "indhold" << QStringList{"sub/b.css"};
    QTest::newRow("samme størrelse, nyere tid") << "tid" << QStringList{"a.html"};
    QTest::newRow("ny fil i ny mappe") << "ny" << QStringList{"ny/mappe/d.txt"};
    QTest::newRow("en anden server") << "server" << QStringList{"a.html", "sub/b.css", "sub/dyb/c.png"};
    QTest::newRow("en anden servermappe") << "servermappe" << QStringList{"a.html", "sub/b.css", "sub/dyb/c.png"};
    QTest::newRow("slettet fil") << "slettet" << QStringList{};
}

// All three files are recorded as uploaded, then one change is made. a.html was dated 100 seconds
// back, so the "tid" row moving it to 10 seconds back gives the same size with a newer time. A new
// port or a new server folder is a different key, so every file counts as changed again. A deleted
// file is not listed.
void TestFtpSpejl::changedSinceLastUpload()
{
    QFETCH(QString, change);
    QFETCH(QStringList, expected);
    TempRoot root;
    const QString dir = root.file(QStringLiteral("site"));
    writeAll(dir + QStringLiteral("/a.html"), "<p>a</p>\n");
    writeAll(dir + QStringLiteral("/sub/b.css"), "p{}\n");
    // The length is given because the bytes contain NULs.
    writeAll(dir + QStringLiteral("/sub/dyb/c.png"), QByteArray("\x89PNG\0\0", 6));
    touch(dir + QStringLiteral("/a.html"), 100);
    TFtpForbindelse c = forbindelse(QStringLiteral("/www"));
    TFtpSpejlRegister r;
    const QList<TFtpSpejlFil> all = r.aendrede(c, dir);
    QCOMPARE(relative(all), (QStringList{"a.html", "sub/b.css", "sub/dyb/c.png"}));
    // The deepest file's server folder is mappe plus its sub-folders.
    QCOMPARE(all[2].servermappe, QStringLiteral("/www/sub/dyb"));
    for (const TFtpSpejlFil &f : all)
        r.uploaded(c, f);
    if (change == QStringLiteral("indhold"))
        writeAll(dir + QStringLiteral("/sub/b.css"), "p{color:red}\n");
    else if (change == QStringLiteral("tid"))
        touch(dir + QStringLiteral("/a.html"), 10);
    else if (change == QStringLiteral("ny"))
        writeAll(dir + QStringLiteral("/ny/mappe/d.txt"), "d");
    else if (change == QStringLiteral("server"))
        c.port = QStringLiteral("2121");
    else if (change == QStringLiteral("servermappe"))
        c.mappe = QStringLiteral("/andet");
    else if (change == QStringLiteral("slettet"))
        QVERIFY(QFile::remove(dir + QStringLiteral("/sub/b.css")));
    QCOMPARE(relative(r.aendrede(c, dir)), expected);
}

void TestFtpSpejl::recordSurvivesItsFile()
{
    TempRoot root;
    const QString opt = root.file(QStringLiteral("opt"));
    QVERIFY(QDir().mkpath(opt));
    // Names the line format must carry: a tab, a percent sign, Danish letters.
    const QString dir = root.file(QStringLiteral("sïte 100%"));
    writeAll(dir + QStringLiteral("/æ\tø.html"), "x");
    writeAll(dir + QStringLiteral("/%41.txt"), "y");
    writeAll(dir + QStringLiteral("/A.txt"), "z");
    const TFtpForbindelse c = forbindelse(QStringLiteral("/"));
    TFtpSpejlRegister r;
    const QList<TFtpSpejlFil> all = r.aendrede(c, dir);
    QCOMPARE(all.size(), 3);
    // Two of the three files are recorded. After the round trip, only the one left out, all[1],
    // may count as changed.
    r.uploaded(c, all[0]);
    r.uploaded(c, all[2]);
    QVERIFY(r.write(opt));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The written record must be readable and writable by its owner, with no rights at all for
    // group or others.
    QVERIFY(QFile::permissions(TFtpSpejlRegister::fileName(opt)).testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(QFile::permissions(TFtpSpejlRegister::fileName(opt)) & others, QFileDevice::Permissions());
    QString error;
    const TFtpSpejlRegister back = TFtpSpejlRegister::read(opt, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(back.size(), 2);
    QCOMPARE(back.aendrede(c, dir), QList<TFtpSpejlFil>{all[1]});
}

void TestFtpSpejl::recordWithBadLinesKeepsTheGoodOnes()
{
    TempRoot root;
    const QString opt = root.file(QStringLiteral("opt"));
    QVERIFY(QDir().mkpath(opt));
    const QString dir = root.file(QStringLiteral("site"));
    writeAll(dir + QStringLiteral("/a.html"), "aaa");
    writeAll(dir + QStringLiteral("/b.html"), "bbb");
    writeAll(dir + QStringLiteral("/c.html"), "ccc");
    const TFtpForbindelse c = forbindelse(QStringLiteral("/"));
    TFtpSpejlRegister r;
    const QList<TFtpSpejlFil> all = r.aendrede(c, dir);
    QCOMPARE(all.size(), 3);
    for (const TFtpSpejlFil &f : all)
        r.uploaded(c, f);
    QVERIFY(r.write(opt));
    QStringList lines;
    QVERIFY(TextFile::readLines(TFtpSpejlRegister::fileName(opt), lines));
    QCOMPARE(lines.size(), 3);
    // b's line cut short, c's size not a number, and a stray line: those two
    // files count as changed, a keeps its line.
    lines[1] = lines[1].section(u'\t', 0, 3);
    lines[2] = lines[2].section(u'\t', 0, 2) + QStringLiteral("\tx\t1");
    lines << QStringLiteral("noget helt andet");
    QVERIFY(TextFile::writeLines(TFtpSpejlRegister::fileName(opt), lines));
    const TFtpSpejlRegister back = TFtpSpejlRegister::read(opt);
    // The broken lines make only their own files count as changed, and the stray line is ignored.
    QCOMPARE(relative(back.aendrede(c, dir)), (QStringList{"b.html", "c.html"}));
    // A missing record: every file is changed, and no error.
    QString error;
    // A missing record reads as empty, with no error.
    QCOMPARE(TFtpSpejlRegister::read(root.file(QStringLiteral("ingen")), &error).size(), 0);
    QVERIFY(error.isEmpty());
}

void TestFtpSpejl::treeArrivesThenOnlyTheChangedFile()
{
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        QSKIP("python3 with pyftpdlib is needed for the FTP tests");
    FtpServer server;
    QVERIFY(server.start(true));
    TempRoot root;
    ui::Script script;
    ui::setScript(&script);
    TestHost host;
    host.options().visFtpFunktioner = true;
    TFtpEgenskaber e;
    e.forbindelse = forbindelse(QStringLiteral("/www"), server.port());
    // The properties are written to optdir before TFtpKommandoer starts, so it finds the
    // connection when the upload begins.
    QVERIFY(e.write(host.paths().optdir));
    auto *cmd = new TFtpKommandoer(&host, &host);
    cmd->start();

    const QString dir = root.file(QStringLiteral("site"));
    // The length is given because the bytes contain NULs.
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\x00", 18);
    const QList<std::pair<QString, QByteArray>> files = {
        {QStringLiteral("index.html"), "<p>forside</p>\n"},
        {QStringLiteral("billeder/logo.png"), png},
        {QStringLiteral("billeder/ikoner/lille.png"), png + png},
        {QStringLiteral("css/side.css"), "p { margin: 0 }\n"},
    };
    for (const auto &[name, bytes] : files)
        writeAll(dir + u'/' + name, bytes);
    // An open document with its information field shown: the progress goes there.
    writeAll(root.file(QStringLiteral("doc.html")), "<p>doc</p>\n");
    Twinform *w = host.openwin(root.file(QStringLiteral("doc.html")));
    TFtpBar *bar = cmd->barOf(w);
    QVERIFY(bar);
    // With the bar's information field shown, the upload's progress lines must appear in it.
    bar->setInfoShown(true);

    cmd->uploadMappe(dir);
    // The upload is still running when uploadMappe returns, and the bar's cancel action is visible
    // meanwhile.
    QVERIFY(cmd->busy());
    QVERIFY(bar->afbrydAction()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!cmd->busy(), 30000);
    QVERIFY2(script.messages.isEmpty(), qPrintable(script.messages.join(u'|')));
    for (const auto &[name, bytes] : files)
        QCOMPARE(readAll(server.root() + QStringLiteral("/www/") + name), bytes);
    QVERIFY(host.statusText(5).startsWith(QStringLiteral("4 filer fra ") + dir + QStringLiteral(" er uploaded til server kl. ")));
    const QString info = bar->infoField()->toPlainText();
    // The progress numbers the files as "Fil n af 4", with "billeder/logo.png" second and
    // "index.html" last.
    QVERIFY2(info.contains(QStringLiteral("Fil 2 af 4: billeder/logo.png")), qPrintable(info));
    QVERIFY(info.contains(QStringLiteral("Fil 4 af 4: index.html")));
    QCOMPARE(TFtpSpejlRegister::read(host.paths().optdir).size(), 4);

    // A second run: only the file changed since goes up.
    writeAll(dir + QStringLiteral("/css/side.css"), "p { margin: 1em }\n");
    // The server's copy of index.html is changed but the local one is not. It stays untouched, so
    // the second run goes by the local record and not by the server.
    writeAll(server.root() + QStringLiteral("/www/index.html"), "changed on the server");
    cmd->uploadMappe(dir);
    QTRY_VERIFY_WITH_TIMEOUT(!cmd->busy(), 30000);
    QVERIFY(script.messages.isEmpty());
    QCOMPARE(readAll(server.root() + QStringLiteral("/www/css/side.css")), QByteArray("p { margin: 1em }\n"));
    QCOMPARE(readAll(server.root() + QStringLiteral("/www/index.html")), QByteArray("changed on the server"));
    QVERIFY(host.statusText(5).startsWith(QStringLiteral("1 filer fra ")));

    // A third run finds nothing to do and says so.
    cmd->uploadMappe(dir);
    // With nothing changed, the third run never starts a transfer. It is not busy at all and only
    // shows its message.
    QVERIFY(!cmd->busy());
    QCOMPARE(script.messages, QStringList{QStringLiteral("Ingen filer i %1 er ændret siden sidste upload.").arg(dir)});
    ui::setScript(nullptr);
}

void TestFtpSpejl::cancelLeavesOnlyWhatArrivedInTheRecord()
{
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        QSKIP("python3 with pyftpdlib is needed for the FTP tests");
    FtpServer server;
    FtpServer::Options o;
    // At this read limit the 400000-byte file takes seconds, giving time to cancel it.
    o.readLimit = 40000;  // the large file takes seconds: time to cancel it
    QVERIFY(server.start(o));
    TempRoot root;
    ui::Script script;
    ui::setScript(&script);
    TestHost host;
    TFtpEgenskaber e;
    e.forbindelse = forbindelse(QStringLiteral("/"), server.port());
    QVERIFY(e.write(host.paths().optdir));
    auto *cmd = new TFtpKommandoer(&host, &host);
    cmd->start();

    const QString dir = root.file(QStringLiteral("site"));
    writeAll(dir + QStringLiteral("/a.html"), "<p>a</p>\n");
    writeAll(dir + QStringLiteral("/b/stor.bin"), QByteArray(400000, 'x'));
    writeAll(dir + QStringLiteral("/c.html"), "<p>c</p>\n");
    cmd->uploadMappe(dir);
    // Once the record holds one entry, a.html has arrived. The pause then lets the large file
    // start.
    QTRY_COMPARE_WITH_TIMEOUT(TFtpSpejlRegister::read(host.paths().optdir).size(), 1, 20000);
    QTest::qWait(300);  // the large file is on its way
    QVERIFY(cmd->busy());
    cmd->afbryd();
    QTRY_VERIFY_WITH_TIMEOUT(!cmd->busy(), 10000);
    QCOMPARE(script.messages.size(), 1);
    QVERIFY2(script.messages[0].startsWith(QStringLiteral("Overførslen blev afbrudt")), qPrintable(script.messages[0]));
    // The message starts with "Overførslen blev afbrudt" and ends by counting what arrived: 1 of 3
    // files.
    QVERIFY(script.messages[0].endsWith(QStringLiteral("1 af 3 filer fra %1 nåede frem.").arg(dir)));
    QVERIFY(QFile::exists(server.root() + QStringLiteral("/a.html")));
    QVERIFY(!QFile::exists(server.root() + QStringLiteral("/b/stor.bin")));
    QVERIFY(!QFile::exists(server.root() + QStringLiteral("/c.html")));
    const TFtpSpejlRegister r = TFtpSpejlRegister::read(host.paths().optdir);
    // The record keeps only a.html, so both the cancelled file and the one never started count as
    // changed.
    QCOMPARE(relative(r.aendrede(cmd->forbindelse(), dir)), (QStringList{"b/stor.bin", "c.html"}));
    ui::setScript(nullptr);
}

void TestFtpSpejl::unknownServerAcceptedThenTheTreeGoesUp()
{
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        QSKIP("python3 with pyftpdlib is needed for the FTP tests");
    QTemporaryDir certs;
    const QString pem = certs.filePath(QStringLiteral("s.pem"));
    QString fingerprint;
    QVERIFY(makeCertificate(pem, &fingerprint));
    FtpServer server;
    FtpServer::Options o;
    o.certificate = pem;
    QVERIFY(server.start(o));
    TempRoot root;
    ui::Script script;
    ui::setScript(&script);
    TestHost host;
    TFtpEgenskaber e;
    e.forbindelse = forbindelse(QStringLiteral("/"), server.port());
    e.forbindelse.protokol = TFtpProtokol::Ftps;
    QVERIFY(e.write(host.paths().optdir));
    auto *cmd = new TFtpKommandoer(&host, &host);
    cmd->start();
    const QString dir = root.file(QStringLiteral("site"));
    writeAll(dir + QStringLiteral("/a.html"), "<p>a</p>\n");
    writeAll(dir + QStringLiteral("/b/c.html"), "<p>c</p>\n");
    // Trusted for this run only: the whole tree goes up after the question.
    script.answers = {ui::Answer::Ja, ui::Answer::Nej};
    cmd->uploadMappe(dir);
    // The wait is for both conditions, because the closing message may come after busy() turns
    // false.
    QTRY_VERIFY_WITH_TIMEOUT(!cmd->busy() && !script.messages.isEmpty(), 30000);
    QCOMPARE(script.asked.size(), 2);
    QVERIFY(script.asked[0].contains(QStringLiteral("SHA256:") + fingerprint));
    QCOMPARE(script.messages, QStringList{QStringLiteral("2 filer fra %1 er uploaded til server.").arg(dir)});
    QCOMPARE(readAll(server.root() + QStringLiteral("/b/c.html")), QByteArray("<p>c</p>\n"));
    // Both files of the tree are in the record after the run.
    QCOMPARE(TFtpSpejlRegister::read(host.paths().optdir).size(), 2);
    ui::setScript(nullptr);
}

QTEST_MAIN(TestFtpSpejl)
#include "tst_ftpspejl.moc"
