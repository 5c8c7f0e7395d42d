// Uploads against a real FTP server on the loopback address.
#include "ftp/ftpupload.h"
#include "ftpserver.h"
#include "support/testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace taglund;
using namespace taglund::test;

// Registering TFtpFejl as a metatype lets it serve as a QTest data column in failures_data and be
// read back with QFETCH in failures.
Q_DECLARE_METATYPE(taglund::TFtpFejl)

namespace {

// Outcome holds what one upload reported: the result delivered by finished, every status line in
// the order it was emitted, and whether finished came at all. ended stays false both when start
// refuses and when the time limit runs out.
struct Outcome {
    TFtpResultat result;
    QStringList lines;
    bool ended = false;
};

// upload drives a TFtpUpload to its end by turning the event loop in 20 ms waits until finished
// arrives or limitMs passes. The lambdas capture o by reference, and up lives on this stack frame,
// so both outlast every signal delivered before the return.
Outcome upload(const TFtpForbindelse &c, const QString &file, int limitMs = 30000)
{
    TFtpUpload up;
    Outcome o;
    QObject::connect(&up, &TFtpUpload::status, [&o](const QString &l) { o.lines << l; });
    QObject::connect(&up, &TFtpUpload::finished, [&o](const TFtpResultat &r, const QString &) {
        o.result = r;
        o.ended = true;
    });
    // A refused start returns at once with ended false, which the callers' QVERIFY(o.ended) turns
    // into a failure rather than a 30 s wait.
    if (!up.start(c, file))
        return o;
    QElapsedTimer t;
    t.start();
    // QTest::qWait processes events, and that is what lets the upload's sockets and signals make
    // progress. A silent or stuck transfer leaves the loop at limitMs with ended false.
    while (!o.ended && t.elapsed() < limitMs)
        QTest::qWait(20);
    return o;
}

// connection builds a login for the local test server. The port is stored as text, the user and
// password come from FtpServer, and the folder defaults to the root.
TFtpForbindelse connection(quint16 port, const QString &mappe = QStringLiteral("/"))
{
    TFtpForbindelse c;
    c.host = QStringLiteral("127.0.0.1");
    c.port = QString::number(port);
    c.brugernavn = FtpServer::user();
    c.password = FtpServer::password();
    c.mappe = mappe;
    return c;
}

// `wanted` appear in `lines` in this order (each as the start of a line).
bool inOrder(const QStringList &lines, const QStringList &wanted, QString *missing)
{
    // at only moves forward, so each prefix must match a line after the previous match, and each
    // line is used at most once. Example: lines {"220 hi","USER x","230 ok"} with wanted
    // {"220","230"} matches index 0, then 2, and returns true. With wanted {"230","220"}, "230"
    // consumes index 2, then "220" runs off the end and is stored in *missing. An empty wanted
    // list returns true.
    int at = 0;
    for (const QString &w : wanted) {
        while (at < lines.size() && !lines[at].startsWith(w))
            ++at;
        if (at == lines.size()) {
            *missing = w;
            return false;
        }
        // Step past the matched line so that a repeated prefix, such as the two "250" replies,
        // needs a second, later line.
        ++at;
    }
    return true;
}

// pngBytes encodes a 37×23 image with varying semi-transparent pixels as PNG bytes, so the upload
// carries real binary data.
QByteArray pngBytes()
{
    QImage img(37, 23, QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgba(x * 7, y * 11, (x * y) & 0xff, 200));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

} // namespace

class TestFtpUpload : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void textArrivesWithServerLineEnds();
    void pictureArrivesByteIdentical();
    void statusLinesInOrder();
    void intoSubfolderWithOddName();
    void failures_data();
    void failures();
    void cancelWhileServerIsSilent();
    void destroyedWhileRunning();
    void oneAtATime();
    void transferType_data();
    void transferType();

private:
    // m_local is made once for the whole run, so tests that reuse a name such as stille.txt
    // overwrite the earlier file.
    QTemporaryDir m_local;
};

void TestFtpUpload::initTestCase()
{
    QVERIFY(m_local.isValid());
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        QSKIP("python3 with pyftpdlib is needed for the FTP tests");
}

void TestFtpUpload::textArrivesWithServerLineEnds()
{
    FtpServer server;
    // The argument is the writable flag, the same one failures passes as false for its
    // no-write-permission row.
    QVERIFY(server.start(true));
    const QString file = m_local.filePath(QStringLiteral("side.html"));
    // The source uses CR LF, but the stored file is expected with LF only. That only happens when
    // the text went over as TYPE A and the server wrote its own line ends.
    writeAll(file, "<p>Hej</p>\r\n<p>Linje to</p>\r\n");
    const Outcome o = upload(connection(server.port()), file);
    QVERIFY(o.ended);
    QVERIFY2(o.result.ok(), qPrintable(o.result.besked));
    QVERIFY2(o.lines.contains(QStringLiteral("TYPE A")), qPrintable(o.lines.join(u'\n')));
    QCOMPARE(readAll(server.root() + QStringLiteral("/side.html")), QByteArray("<p>Hej</p>\n<p>Linje to</p>\n"));
    QVERIFY(o.lines.contains(QStringLiteral("TYPE A")));
}

void TestFtpUpload::pictureArrivesByteIdentical()
{
    FtpServer server;
    QVERIFY(server.start(true));
    const QByteArray png = pngBytes();
    // Without a CR LF in the bytes, an ASCII transfer could pass the byte comparison below
    // unnoticed.
    QVERIFY(png.contains("\r\n"));  // what an ASCII transfer would damage
    const QString file = m_local.filePath(QStringLiteral("billede.png"));
    writeAll(file, png);
    // A second upload replaces the file of the same name.
    writeAll(server.root() + QStringLiteral("/billede.png"), "gammel");
    const Outcome o = upload(connection(server.port()), file);
    QVERIFY2(o.result.ok(), qPrintable(o.result.besked));
    QCOMPARE(readAll(server.root() + QStringLiteral("/billede.png")), png);
    QVERIFY(o.lines.contains(QStringLiteral("TYPE I")));
}

void TestFtpUpload::statusLinesInOrder()
{
    FtpServer server;
    QVERIFY(server.start(true));
    QDir(server.root()).mkpath(QStringLiteral("web"));
    const QString file = m_local.filePath(QStringLiteral("status.txt"));
    // At 200000 bytes, the progress line must report the full count, "Sendt 200000 af 200000
    // bytes".
    writeAll(file, QByteArray(200000, 'x'));
    const Outcome o = upload(connection(server.port(), QStringLiteral("/web")), file);
    QVERIFY2(o.result.ok(), qPrintable(o.result.besked));
    QString missing;
    // The expected sequence shows that the upload stores under a hidden temporary name and renames
    // it with RNFR/RNTO. The final name therefore appears only after a completed transfer, and the
    // password is shown only as ****.
    QVERIFY2(inOrder(o.lines,
                     {QStringLiteral("Forbinder til 127.0.0.1 port"), QStringLiteral("220"),
                      QStringLiteral("USER tester"), QStringLiteral("PASS ****"), QStringLiteral("230"),
                      QStringLiteral("CWD /web"), QStringLiteral("250"), QStringLiteral("STOR .status.txt.upload"),
                      QStringLiteral("Sendt 200000 af 200000 bytes"), QStringLiteral("226"),
                      QStringLiteral("RNFR .status.txt.upload"), QStringLiteral("350"),
                      QStringLiteral("RNTO status.txt"), QStringLiteral("250"), ftpUploaded()},
                     &missing),
             qPrintable(missing + QStringLiteral(" missing in:\n") + o.lines.join(u'\n')));
    QCOMPARE(o.lines.last(), ftpAfsluttet());
    QCOMPARE(o.lines.count(ftpUploaded()), 1);
    // No status line may ever contain the real password.
    for (const QString &l : o.lines)
        QVERIFY2(!l.contains(FtpServer::password()), qPrintable(l));
    QCOMPARE(readAll(server.root() + QStringLiteral("/web/status.txt")).size(), 200000);
}

void TestFtpUpload::intoSubfolderWithOddName()
{
    FtpServer server;
    QVERIFY(server.start(true));
    // The folder name has a space, a percent sign and a non-ASCII letter, and the file name has a
    // space and '#'. The file must land under exactly those names.
    QDir(server.root()).mkpath(QStringLiteral("mine sider/100% æble"));
    const QString file = m_local.filePath(QStringLiteral("navn med #.txt"));
    writeAll(file, "x\r\n");
    const Outcome o = upload(connection(server.port(), QStringLiteral("/mine sider/100% æble")), file);
    QVERIFY2(o.result.ok(), qPrintable(o.result.besked + u'\n' + o.lines.join(u'\n')));
    QVERIFY(QFile::exists(server.root() + QStringLiteral("/mine sider/100% æble/navn med #.txt")));
}

void TestFtpUpload::failures_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("mappe");
    QTest::addColumn<TFtpFejl>("fejl");
    QTest::addColumn<QString>("words");

    QTest::newRow("forkert password") << true << true << QStringLiteral("forkert") << QStringLiteral("/")
                                      << TFtpFejl::Login << QStringLiteral("Serveren afviste brugernavn eller password");
    QTest::newRow("mappe findes ikke") << true << true << FtpServer::password() << QStringLiteral("/findesikke")
                                       << TFtpFejl::Mappe << QStringLiteral("Serveren afviste skift til mappen");
    // With running false no server starts, and the port comes from freeLoopbackPort with nothing
    // listening on it, so the connection itself fails.
    QTest::newRow("server kører ikke") << false << true << FtpServer::password() << QStringLiteral("/")
                                       << TFtpFejl::Forbindelse
                                       << QStringLiteral("Der kunne ikke skabes forbindelse til serveren");
    // The server runs read-only, so login and CWD succeed and STOR is refused.
    QTest::newRow("ingen skriveret") << true << false << FtpServer::password() << QStringLiteral("/")
                                     << TFtpFejl::Gem << QStringLiteral("Serveren afviste at gemme filen");
}

void TestFtpUpload::failures()
{
    QFETCH(bool, running);
    QFETCH(bool, writable);
    QFETCH(QString, password);
    QFETCH(QString, mappe);
    QFETCH(TFtpFejl, fejl);
    QFETCH(QString, words);

    FtpServer server;
    quint16 port = freeLoopbackPort();
    if (running) {
        QVERIFY(server.start(writable));
        port = server.port();
    }
    const QString file = m_local.filePath(QStringLiteral("fejl.txt"));
    writeAll(file, "indhold\r\n");
    TFtpForbindelse c = connection(port, mappe);
    // Only the password differs from a good login, so the "forkert password" row fails at login
    // and nowhere earlier.
    c.password = password;
    const Outcome o = upload(c, file);
    QVERIFY(o.ended);
    QCOMPARE(o.result.fejl, fejl);
    QVERIFY2(o.result.besked.startsWith(words), qPrintable(o.result.besked));
    // The client's own text follows the Danish words.
    QVERIFY(o.result.besked.section(u'\r', 1).size() > 3);
    QVERIFY(!o.lines.contains(ftpUploaded()));
    QCOMPARE(o.lines.last(), ftpAfsluttet());
    // The line just before the closing ftpAfsluttet line must be "Fejl: " followed by the same
    // Danish words.
    QVERIFY(o.lines.last(1 + 1).first().startsWith(QStringLiteral("Fejl: ") + words));
    if (running)
        QVERIFY(!QFile::exists(server.root() + QStringLiteral("/fejl.txt")));
}

void TestFtpUpload::cancelWhileServerIsSilent()
{
    // A server that accepts the connection and never greets: only a cancel ends it early.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    const QString file = m_local.filePath(QStringLiteral("stille.txt"));
    writeAll(file, "x");
    TFtpUpload up;
    Outcome o;
    connect(&up, &TFtpUpload::finished, this, [&o](const TFtpResultat &r, const QString &) {
        o.result = r;
        o.ended = true;
    });
    QVERIFY(up.start(connection(silent.serverPort()), file));
    QVERIFY(up.busy());
    // Waiting 300 ms proves the upload does not end by itself while the server stays mute.
    QTest::qWait(300);
    QVERIFY(!o.ended);
    QElapsedTimer t;
    t.start();
    // cancel must end the attempt well before any network timeout, report Afbrudt and leave busy()
    // false.
    up.cancel();
    QTRY_VERIFY_WITH_TIMEOUT(o.ended, 10000);
    QVERIFY(t.elapsed() < 10000);
    QCOMPARE(o.result.fejl, TFtpFejl::Afbrudt);
    QVERIFY(!up.busy());
}

void TestFtpUpload::destroyedWhileRunning()
{
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    const QString file = m_local.filePath(QStringLiteral("stille.txt"));
    writeAll(file, "x");
    int delivered = 0;
    QElapsedTimer t;
    {
        // The upload is on the heap so it can be destroyed in the middle of the connection. The
        // delete must return quickly, and no status signal may arrive afterwards.
        auto *up = new TFtpUpload;
        connect(up, &TFtpUpload::status, this, [&delivered] { ++delivered; });
        QVERIFY(up->start(connection(silent.serverPort()), file));
        QTest::qWait(200);
        t.start();
        delete up;
    }
    QVERIFY(t.elapsed() < 10000);
    const int before = delivered;
    QTest::qWait(200);  // nothing left to arrive for the destroyed object
    QCOMPARE(delivered, before);
}

void TestFtpUpload::oneAtATime()
{
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    const QString file = m_local.filePath(QStringLiteral("stille.txt"));
    writeAll(file, "x");
    TFtpUpload up;
    QSignalSpy done(&up, &TFtpUpload::finished);
    QVERIFY(up.start(connection(silent.serverPort()), file));
    // A second start while the first is still running is refused. After the cancel, finished fires
    // exactly once.
    QVERIFY(!up.start(connection(silent.serverPort()), file));
    up.cancel();
    QVERIFY(done.wait(10000));
    QCOMPARE(done.size(), 1);
}

void TestFtpUpload::transferType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ascii");
    // A known text extension gives ASCII regardless of letter case (A.CSS). Binary extensions and
    // a missing extension give binary. A .txt file whose bytes open with FF FE is also binary.
    QTest::newRow("html") << "a.html" << QByteArray("<p>\r\n") << true;
    QTest::newRow("store bogstaver") << "A.CSS" << QByteArray("p{}") << true;
    QTest::newRow("vbscript") << "a.vbs" << QByteArray("x=1") << true;
    QTest::newRow("png") << "a.png" << QByteArray("\x89PNG\r\n") << false;
    QTest::newRow("zip") << "a.zip" << QByteArray("PK") << false;
    QTest::newRow("ingen endelse") << "README" << QByteArray("tekst") << false;
    QTest::newRow("utf-16 tekst") << "u.txt" << QByteArray("\xff\xfeh\0i\0", 6) << false;
}

void TestFtpUpload::transferType()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ascii);
    const QString file = m_local.filePath(name);
    writeAll(file, bytes);
    // overfoerselstype decides from the file's name and contents, so each row writes its bytes
    // before asking.
    QCOMPARE(overfoerselstype(file) == TFtpType::Ascii, ascii);
}

QTEST_MAIN(TestFtpUpload)
#include "tst_ftpupload.moc"
