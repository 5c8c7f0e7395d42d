// Uploads over passive FTP, FTPS and SFTP against real servers on the
// loopback address: files arrive byte for byte, each refusal has its Danish
// words and no success line, a server's certificate or host key is only
// trusted once the user accepted its fingerprint, a broken transfer never
// replaces the old file, and a stalled one is given up.
#include "ftp/ftpklient.h"
#include "ftp/ftpupload.h"
#include "ftpserver.h"
#include "sftpserver.h"
#include "support/testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace taglund;
using namespace taglund::test;

// QTest::addColumn and QFETCH only accept types known to Qt's meta-type system, so the two enums
// used as data columns below are registered here.
Q_DECLARE_METATYPE(taglund::TFtpFejl)
Q_DECLARE_METATYPE(taglund::TFtpProtokol)

namespace {

// The verdict of one upload together with every status line it reported, in order, so a test can
// check both the result and the log, for example that the last line is ftpAfsluttet().
struct Outcome {
    TFtpResultat result;
    QStringList lines;
};

// Runs one ftpUpload to its end and returns its outcome. The lambda captures o by reference, so
// every status line lands in the Outcome that is returned. An empty kendt passes no accepted
// fingerprint, which the refusal and fingerprint tests expect to end in TFtpFejl::Ukendt for FTPS
// and SFTP.
Outcome upload(const TFtpForbindelse &c, const QString &file, const QString &kendt = QString())
{
    Outcome o;
    o.result = ftpUpload(c, file, [&o](const QString &l) { o.lines << l; }, nullptr, kendt);
    return o;
}

// Builds a real PNG so the upload carries binary content and not text.
QByteArray pngBytes()
{
    QImage img(41, 29, QImage::Format_ARGB32);
    // Every channel stays within 0..255: red is at most 40 * 5 = 200 and green at most 28 * 9 =
    // 252, and the XOR is masked to one byte.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgba(x * 5, y * 9, (x ^ y) & 0xff, 180));
    QByteArray bytes;
    // The QBuffer writes into bytes. It must be open for writing before QImage::save can write the
    // PNG into it.
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// One server of the protocol asked for, and a connection to it.
struct AnyServer {
    // Tests set this before they call skip() or start(), because both methods branch on it.
    TFtpProtokol protokol = TFtpProtokol::Ftp;
    // Serves both FTP and FTPS. sftp is created only by start() for SFTP, so a null sftp is what
    // root(), folder() and connection() use to pick the FTP server.
    FtpServer ftp;
    std::unique_ptr<SftpServer> sftp;
    // A member, so the certificate file lives as long as the FTPS server that reads it.
    QTemporaryDir certDir;
    // Left empty for plain FTP, which has no server identity.
    QString fingerprint;  // the certificate's or host key's, as the system's tools print it

    // Returns why the test must be skipped, or an empty string when it can run. SFTP defers to
    // SftpServer::missing(). FTP and FTPS need python3 at that fixed path.
    QString skip() const
    {
        if (protokol == TFtpProtokol::Sftp)
            return SftpServer::missing();
        if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
            return QStringLiteral("python3 with pyftpdlib is needed");
        return QString();
    }
    // perm is pyftpdlib's permission string. The default grants every right, and refusals() passes
    // a narrower string. SFTP ignores perm. passiveOnly makes the FTP server refuse active mode,
    // which passiveIsTheNewDefault relies on.
    bool start(const QString &perm = QStringLiteral("elradfmwMT"))
    {
        if (protokol == TFtpProtokol::Sftp) {
            sftp = std::make_unique<SftpServer>();
            if (!sftp->start())
                return false;
            fingerprint = sftp->fingerprint();
            return true;
        }
        FtpServer::Options o;
        o.perm = perm;
        o.passiveOnly = true;
        if (protokol == TFtpProtokol::Ftps) {
            o.certificate = certDir.filePath(QStringLiteral("server.pem"));
            // makeCertificate writes the PEM file and reports its fingerprint. If it fails, the
            // server is never started.
            if (!makeCertificate(o.certificate, &fingerprint))
                return false;
        }
        return ftp.start(o);
    }
    // The local directory behind the server, where tests plant old files and read back what
    // arrived.
    QString root() const { return sftp ? sftp->root() : ftp.root(); }
    // The server path of a folder below root().
    QString folder(const QString &rel = QString()) const
    {
        // For FTP the path is relative to the server's root, so base stays empty. No rel gives
        // "/", and rel "web" gives "/web". For SFTP the server's root directory is put in front of
        // rel.
        const QString base = sftp ? sftp->root() : QString();
        return rel.isEmpty() ? (base.isEmpty() ? QStringLiteral("/") : base) : base + u'/' + rel;
    }
    // The connection always targets the loopback address with the running server's port and
    // credentials. passiv keeps TFtpForbindelse's default, which passiveIsTheNewDefault checks.
    TFtpForbindelse connection(const QString &rel = QString()) const
    {
        TFtpForbindelse c;
        c.protokol = protokol;
        c.host = QStringLiteral("127.0.0.1");
        c.port = QString::number(sftp ? sftp->port() : ftp.port());
        c.brugernavn = sftp ? sftp->user() : FtpServer::user();
        c.password = sftp ? SftpServer::password() : FtpServer::password();
        c.mappe = folder(rel);
        return c;
    }
    // What an upload needs to be let through once the user accepted the server.
    QString accepted() const { return protokol == TFtpProtokol::Ftp ? QString() : ourForm(fingerprint); }
    // Adds the "SHA256:" prefix unless it is already there. A printed "abc" becomes "SHA256:abc",
    // and "SHA256:abc" stays as it is. Fingerprints from either tool therefore compare equal to
    // the aftryk an upload reports.
    static QString ourForm(const QString &printed)
    {
        return printed.startsWith(QStringLiteral("SHA256:")) ? printed : QStringLiteral("SHA256:") + printed;
    }
};

} // namespace

// Each test starts its own servers. Only the local scratch folder is shared, so tests that reuse a
// file name overwrite each other's local copy.
class TestFtpSikker : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void arrivesByteForByte_data();
    void arrivesByteForByte();
    void refusals_data();
    void refusals();
    void fingerprintAcceptedOnce_data();
    void fingerprintAcceptedOnce();
    void sftpWithKeyFile();
    void sftpFolders_data();
    void sftpFolders();
    void passiveIsTheNewDefault();
    void cancelKeepsTheOldFile();
    void refusedRenameKeepsTheTemporaryFile();
    void connectionTestListsAndStoresNothing_data();
    void connectionTestListsAndStoresNothing();
    void stalledTransferIsGivenUp();
    void treeMakesItsFolders_data();
    void treeMakesItsFolders();

private:
    // Created once for the whole class. initTestCase fails early if it could not be made.
    QTemporaryDir m_local;
};

void TestFtpSikker::initTestCase()
{
    QVERIFY(m_local.isValid());
}

// Each protocol with a text page and a PNG. The SFTP text row ends in CR LF, so any change to line
// endings fails the byte comparison.
void TestFtpSikker::arrivesByteForByte_data()
{
    QTest::addColumn<TFtpProtokol>("protokol");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray text = "<!DOCTYPE html>\n<p>Hej æøå</p>\n";
    const QByteArray png = pngBytes();
    QTest::newRow("ftp tekst") << TFtpProtokol::Ftp << "side.html" << text;
    QTest::newRow("ftp png") << TFtpProtokol::Ftp << "billede.png" << png;
    QTest::newRow("ftps tekst") << TFtpProtokol::Ftps << "side.html" << text;
    QTest::newRow("ftps png") << TFtpProtokol::Ftps << "billede.png" << png;
    QTest::newRow("sftp tekst") << TFtpProtokol::Sftp << "side.html" << QByteArray("<p>CR LF bliver</p>\r\n");
    QTest::newRow("sftp png") << TFtpProtokol::Sftp << "billede.png" << png;
}

void TestFtpSikker::arrivesByteForByte()
{
    QFETCH(TFtpProtokol, protokol);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    AnyServer s;
    s.protokol = protokol;
    if (!s.skip().isEmpty())
        QSKIP(qPrintable(s.skip()));
    QVERIFY(s.start());
    const QString file = m_local.filePath(name);
    writeAll(file, bytes);
    // An older file of the name is replaced.
    writeAll(s.root() + u'/' + name, "gammel");
    const Outcome o = upload(s.connection(), file, s.accepted());
    // On failure the message and the whole log are printed.
    QVERIFY2(o.result.ok(), qPrintable(o.result.besked + u'\n' + o.lines.join(u'\n')));
    QCOMPARE(readAll(s.root() + u'/' + name), bytes);
    // Exactly one success line is allowed, and the log must end with the finish line.
    QCOMPARE(o.lines.count(ftpUploaded()), 1);
    QCOMPARE(o.lines.last(), ftpAfsluttet());
    // After a successful upload, the temporary name that ftpMidlertidigtNavn gives must no longer
    // exist on the server.
    QVERIFY(!QFile::exists(s.root() + u'/' + ftpMidlertidigtNavn(name)));
    if (protokol != TFtpProtokol::Sftp) {
        // Passive: the server opened the data port (it refuses active mode).
        QVERIFY2(o.lines.contains(QStringLiteral("EPSV")) || o.lines.contains(QStringLiteral("PASV")),
                 qPrintable(o.lines.join(u'\n')));
    }
    if (protokol == TFtpProtokol::Ftps)
        QVERIFY(o.lines.contains(QStringLiteral("AUTH TLS")));
    // No status line may echo the password.
    for (const QString &l : o.lines)
        QVERIFY2(!l.contains(s.connection().password), qPrintable(l));
}

// Three refusals for each protocol. The unknown-server row is added only for FTPS and SFTP,
// because plain FTP has no identity to check. The rows get tags like "ftps ukendt server".
void TestFtpSikker::refusals_data()
{
    QTest::addColumn<TFtpProtokol>("protokol");
    QTest::addColumn<QString>("what");
    QTest::addColumn<TFtpFejl>("fejl");
    QTest::addColumn<QString>("words");
    const QString login = QStringLiteral("Serveren afviste brugernavn eller password");
    const QString folder = QStringLiteral("Serveren afviste skift til mappen");
    const QString unknown = QStringLiteral("Serverens identitet kunne ikke bekræftes");
    const QString store = QStringLiteral("Serveren afviste at gemme filen");
    for (auto [p, tag] : {std::pair{TFtpProtokol::Ftp, "ftp"}, std::pair{TFtpProtokol::Ftps, "ftps"},
                          std::pair{TFtpProtokol::Sftp, "sftp"}}) {
        QTest::addRow("%s forkert password", tag) << p << "password" << TFtpFejl::Login << login;
        QTest::addRow("%s mappe findes ikke", tag) << p << "mappe" << TFtpFejl::Mappe << folder;
        QTest::addRow("%s skrivning afvist", tag) << p << "skriv" << TFtpFejl::Gem << store;
        if (p != TFtpProtokol::Ftp)
            QTest::addRow("%s ukendt server", tag) << p << "ukendt" << TFtpFejl::Ukendt << unknown;
    }
}

// what selects how each refusal is provoked: a wrong password, a missing folder, a server that
// stores nothing, or no accepted fingerprint.
void TestFtpSikker::refusals()
{
    QFETCH(TFtpProtokol, protokol);
    QFETCH(QString, what);
    QFETCH(TFtpFejl, fejl);
    QFETCH(QString, words);
    AnyServer s;
    s.protokol = protokol;
    if (!s.skip().isEmpty())
        QSKIP(qPrintable(s.skip()));
    // For "skriv", the FTP server runs with "elr", which lacks pyftpdlib's store right "w".
    QVERIFY(s.start(what == u"skriv" ? QStringLiteral("elr") : QStringLiteral("elradfmwMT")));
    TFtpForbindelse c = s.connection();
    QString rel;
    if (what == u"password")
        c.password = QStringLiteral("forkert");
    if (what == u"mappe")
        c.mappe = s.folder(QStringLiteral("findesikke"));
    // The SFTP server ignores perm, so a locked folder stands in for the refusal, and rel points
    // the existence check into that folder.
    if (what == u"skriv" && s.sftp) {
        s.sftp->lockedFolder();
        c.mappe = s.folder(QStringLiteral("laast"));
        rel = QStringLiteral("laast/");
    }
    const QString file = m_local.filePath(QStringLiteral("afvist.txt"));
    writeAll(file, "indhold\n");
    // Only the "ukendt" row withholds the accepted fingerprint. Every other row must get past the
    // identity check to reach its own refusal.
    const Outcome o = upload(c, file, what == u"ukendt" ? QString() : s.accepted());
    QCOMPARE(o.result.fejl, fejl);
    QVERIFY2(o.result.besked.startsWith(words), qPrintable(o.result.besked));
    QVERIFY(!o.lines.contains(ftpUploaded()));
    QCOMPARE(o.lines.last(), ftpAfsluttet());
    // The line before the finish line must be the error line: "Fejl: " followed by the same words
    // as the message.
    QVERIFY(o.lines.at(o.lines.size() - 2).startsWith(QStringLiteral("Fejl: ") + words));
    // A refused upload must leave no file under its name.
    QVERIFY(!QFile::exists(s.root() + u'/' + rel + QStringLiteral("afvist.txt")));
    // An unknown server's result also carries its fingerprint and server name, so the caller can
    // ask the user and remember the answer.
    if (fejl == TFtpFejl::Ukendt) {
        // The fingerprint is the one the system's own tools print, and the user sees it.
        QCOMPARE(o.result.aftryk, AnyServer::ourForm(s.fingerprint));
        QVERIFY(o.result.besked.contains(o.result.aftryk));
        QCOMPARE(o.result.server, c.serverNavn());
    }
}

// Only FTPS and SFTP have a server identity to accept.
void TestFtpSikker::fingerprintAcceptedOnce_data()
{
    QTest::addColumn<TFtpProtokol>("protokol");
    QTest::newRow("ftps") << TFtpProtokol::Ftps;
    QTest::newRow("sftp") << TFtpProtokol::Sftp;
}

// Three uploads in turn. The first has no accepted fingerprint and is refused. The second has a
// different fingerprint, is refused, and its message says the fingerprint changed. The third has
// the reported fingerprint and succeeds.
void TestFtpSikker::fingerprintAcceptedOnce()
{
    QFETCH(TFtpProtokol, protokol);
    AnyServer s;
    s.protokol = protokol;
    if (!s.skip().isEmpty())
        QSKIP(qPrintable(s.skip()));
    QVERIFY(s.start());
    const QString file = m_local.filePath(QStringLiteral("tillid.txt"));
    writeAll(file, "x\n");
    const Outcome first = upload(s.connection(), file);
    QCOMPARE(first.result.fejl, TFtpFejl::Ukendt);
    // Another fingerprint accepted for the server: refused, and the message says it changed.
    QString other = first.result.aftryk;
    // Swapping the last two characters for "AA" yields a fingerprint of the same form as the
    // reported one, but not that one.
    other.chop(2);
    other += QStringLiteral("AA");
    const Outcome changed = upload(s.connection(), file, other);
    QCOMPARE(changed.result.fejl, TFtpFejl::Ukendt);
    QVERIFY2(changed.result.besked.contains(QStringLiteral("ikke det fingeraftryk, der blev godkendt")),
             qPrintable(changed.result.besked));
    // The refusal must come before anything is stored.
    QVERIFY(!QFile::exists(s.root() + QStringLiteral("/tillid.txt")));
    const Outcome accepted = upload(s.connection(), file, first.result.aftryk);
    QVERIFY2(accepted.result.ok(), qPrintable(accepted.result.besked));
    QCOMPARE(readAll(s.root() + QStringLiteral("/tillid.txt")), QByteArray("x\n"));
}

// The same user first fails with only a wrong password. Then a key file makes the same connection
// succeed, so the key alone must have let the user in.
void TestFtpSikker::sftpWithKeyFile()
{
    if (!SftpServer::missing().isEmpty())
        QSKIP(qPrintable(SftpServer::missing()));
    SftpServer server;
    QVERIFY(server.start());
    TFtpForbindelse c;
    c.protokol = TFtpProtokol::Sftp;
    c.host = QStringLiteral("127.0.0.1");
    c.port = QString::number(server.port());
    c.brugernavn = server.user();
    c.password = QStringLiteral("ikke-brugerens-password");  // the key alone lets the user in
    c.mappe = server.root();
    const QString file = m_local.filePath(QStringLiteral("noegle.txt"));
    writeAll(file, "med nøgle\n");
    QVERIFY(upload(c, file, AnyServer::ourForm(server.fingerprint())).result.fejl == TFtpFejl::Login);
    c.noeglefil = server.makeUserKey();
    QVERIFY(!c.noeglefil.isEmpty());
    const Outcome o = upload(c, file, AnyServer::ourForm(server.fingerprint()));
    QVERIFY2(o.result.ok(), qPrintable(o.result.besked));
    QCOMPARE(readAll(server.root() + QStringLiteral("/noegle.txt")), QByteArray("med nøgle\n"));
}

// The target folder is given relative to the login folder, as an absolute path from the root, or
// with spaces and quotes in both folder and file names.
void TestFtpSikker::sftpFolders_data()
{
    QTest::addColumn<bool>("fromRoot");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::newRow("fra login-mappen") << false << "www/sider" << "side.html";
    QTest::newRow("fra roden") << true << "www/sider" << "side.html";
    QTest::newRow("mellemrum og anførselstegn") << false << "mine \"sider\"" << "min side's \"kopi\".html";
}

void TestFtpSikker::sftpFolders()
{
    QFETCH(bool, fromRoot);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    if (!SftpServer::missing().isEmpty())
        QSKIP(qPrintable(SftpServer::missing()));
    AnyServer s;
    s.protokol = TFtpProtokol::Sftp;
    QVERIFY(s.start());
    QVERIFY(QDir(s.root()).mkpath(folder));
    // The folder was made by the test process, so it is handed to the SFTP user, who must write
    // into it.
    QProcess::execute(QStringLiteral("/bin/chown"), {QStringLiteral("-R"), s.sftp->user(), s.root()});
    // The old page is there; it is replaced, not added to.
    QVERIFY(s.sftp->place(folder + u'/' + name, "gammel"));
    TFtpForbindelse c = s.connection();
    // fromRoot gives the absolute server path. Otherwise the folder is given relative to the login
    // folder.
    c.mappe = fromRoot ? s.root() + u'/' + folder : folder;
    const QString file = m_local.filePath(name);
    writeAll(file, "<p>ny</p>\r\n");
    const Outcome o = upload(c, file, s.accepted());
    QVERIFY2(o.result.ok(), qPrintable(o.result.besked + u'\n' + o.lines.join(u'\n')));
    QCOMPARE(readAll(s.root() + u'/' + folder + u'/' + name), QByteArray("<p>ny</p>\r\n"));
    // Hidden entries are listed too, so a leftover dot-named temporary file would make the folder
    // hold more than the one page.
    QCOMPARE(QDir(s.root() + u'/' + folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

// AnyServer's default protocol is FTP, and start() makes it passive-only. The default connection
// must succeed. Turning passiv off must fail with Dataforbindelse, and the first status line must
// name active mode.
void TestFtpSikker::passiveIsTheNewDefault()
{
    // A server that, like one behind a router, can take no active data connection.
    AnyServer s;
    if (!s.skip().isEmpty())
        QSKIP(qPrintable(s.skip()));
    QVERIFY(s.start());
    const QString file = m_local.filePath(QStringLiteral("passiv.txt"));
    writeAll(file, "p\n");
    TFtpForbindelse c = s.connection();
    QVERIFY(c.passiv);
    QVERIFY(upload(c, file).result.ok());
    c.passiv = false;
    const Outcome active = upload(c, file);
    QCOMPARE(active.result.fejl, TFtpFejl::Dataforbindelse);
    QVERIFY(active.lines.first().contains(QStringLiteral("aktiv")));
}

void TestFtpSikker::cancelKeepsTheOldFile()
{
    FtpServer server;
    FtpServer::Options o;
    // The read limit slows the server so that the 24 MiB upload is still running when the cancel
    // arrives.
    o.readLimit = 256 * 1024;
    QVERIFY(server.start(o));
    const QByteArray old = "<p>den gamle side</p>\n";
    writeAll(server.root() + QStringLiteral("/stor.bin"), old);
    const QString file = m_local.filePath(QStringLiteral("stor.bin"));
    writeAll(file, QByteArray(24 * 1024 * 1024, 'n'));
    TFtpForbindelse c;
    c.host = QStringLiteral("127.0.0.1");
    c.port = QString::number(server.port());
    c.brugernavn = FtpServer::user();
    c.password = FtpServer::password();
    TFtpUpload up;
    QStringList lines;
    // Cancels on the first status line that starts with "Sendt". The lambda holds up and lines by
    // reference, and both outlive the wait below.
    connect(&up, &TFtpUpload::status, this, [&](const QString &l) {
        lines << l;
        if (l.startsWith(QStringLiteral("Sendt")))
            up.cancel();
    });
    // The spy exists before start(), so an early finished signal is not missed.
    QSignalSpy done(&up, &TFtpUpload::finished);
    QVERIFY(up.start(c, file));
    QVERIFY(done.wait(30000));
    // The first argument of the first finished emission is the TFtpResultat.
    const auto r = done.first().first().value<TFtpResultat>();
    QCOMPARE(r.fejl, TFtpFejl::Afbrudt);
    QVERIFY(!lines.contains(ftpUploaded()));
    // The cancelled upload must leave the old file's content untouched.
    QCOMPARE(readAll(server.root() + QStringLiteral("/stor.bin")), old);
}

void TestFtpSikker::refusedRenameKeepsTheTemporaryFile()
{
    FtpServer server;
    FtpServer::Options o;
    // The string lacks pyftpdlib's rename right "f", so storing the temporary file works but the
    // final rename is refused.
    o.perm = QStringLiteral("elradmwMT");  // stores, but renames nothing
    QVERIFY(server.start(o));
    writeAll(server.root() + QStringLiteral("/side.html"), "gammel\n");
    const QString file = m_local.filePath(QStringLiteral("side.html"));
    writeAll(file, "ny\n");
    TFtpForbindelse c;
    c.host = QStringLiteral("127.0.0.1");
    c.port = QString::number(server.port());
    c.brugernavn = FtpServer::user();
    c.password = FtpServer::password();
    const Outcome out = upload(c, file);
    // With Omdoeb, the message names the temporary file. The old page stays as it was, and the new
    // content waits under ".side.html.upload".
    QCOMPARE(out.result.fejl, TFtpFejl::Omdoeb);
    QVERIFY2(out.result.besked.contains(QStringLiteral(".side.html.upload")), qPrintable(out.result.besked));
    QVERIFY(!out.lines.contains(ftpUploaded()));
    QCOMPARE(readAll(server.root() + QStringLiteral("/side.html")), QByteArray("gammel\n"));
    QCOMPARE(readAll(server.root() + QStringLiteral("/.side.html.upload")), QByteArray("ny\n"));
}

void TestFtpSikker::connectionTestListsAndStoresNothing_data()
{
    QTest::addColumn<TFtpProtokol>("protokol");
    QTest::newRow("ftp") << TFtpProtokol::Ftp;
    QTest::newRow("ftps") << TFtpProtokol::Ftps;
    QTest::newRow("sftp") << TFtpProtokol::Sftp;
}

// startTest only lists the folder. fundet holds the names found, sorted here because listing order
// is not relied on. The folder's entries, hidden ones included, must not change.
void TestFtpSikker::connectionTestListsAndStoresNothing()
{
    QFETCH(TFtpProtokol, protokol);
    AnyServer s;
    s.protokol = protokol;
    if (!s.skip().isEmpty())
        QSKIP(qPrintable(s.skip()));
    QVERIFY(s.start());
    QDir(s.root()).mkpath(QStringLiteral("web"));
    writeAll(s.root() + QStringLiteral("/web/index.html"), "i");
    writeAll(s.root() + QStringLiteral("/web/stil.css"), "s");
    const QStringList before = QDir(s.root() + QStringLiteral("/web")).entryList(QDir::AllEntries | QDir::Hidden);
    TFtpUpload up;
    QSignalSpy done(&up, &TFtpUpload::finished);
    QStringList lines;
    connect(&up, &TFtpUpload::status, this, [&](const QString &l) { lines << l; });
    QVERIFY(up.startTest(s.connection(QStringLiteral("web")), s.accepted()));
    QVERIFY(done.wait(30000));
    const auto r = done.first().first().value<TFtpResultat>();
    QVERIFY2(r.ok(), qPrintable(r.besked));
    QStringList found = r.fundet;
    found.sort();
    QCOMPARE(found, (QStringList{"index.html", "stil.css"}));
    QVERIFY(!lines.contains(ftpUploaded()));
    QCOMPARE(QDir(s.root() + QStringLiteral("/web")).entryList(QDir::AllEntries | QDir::Hidden), before);
    // A folder that is not there fails as an upload into it would.
    done.clear();
    QVERIFY(up.startTest(s.connection(QStringLiteral("mangler")), s.accepted()));
    QVERIFY(done.wait(30000));
    QCOMPARE(done.first().first().value<TFtpResultat>().fejl, TFtpFejl::Mappe);
}

// A python script plays a server that stalls. The upload must be given up after about 30 seconds:
// no sooner than 29000 ms and no later than 35000 ms.
void TestFtpSikker::stalledTransferIsGivenUp()
{
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        QSKIP("python3 is needed for the stalling server");
    const quint16 port = freeLoopbackPort();
    QProcess server;
    server.start(QStringLiteral("/usr/bin/python3"),
                 {ftpTestScript(QStringLiteral("stilleserver.py")), QString::number(port)});
    QVERIFY(server.waitForStarted(5000));
    // waitForStarted only means the process is running. The pause gives the script time to listen
    // on the port.
    QTest::qWait(500);
    const QString file = m_local.filePath(QStringLiteral("stor.png"));
    // 32 MiB gives the transfer far more data than it can send before the stall.
    writeAll(file, QByteArray(32 * 1024 * 1024, 's'));
    TFtpForbindelse c;
    c.host = QStringLiteral("127.0.0.1");
    c.port = QString::number(port);
    c.brugernavn = QStringLiteral("a");
    c.password = QStringLiteral("b");
    QElapsedTimer t;
    t.start();
    const Outcome o = upload(c, file);
    const qint64 took = t.elapsed();
    // The server is stopped before the checks, so a failing check does not leave the process
    // running.
    server.kill();
    server.waitForFinished(2000);
    QCOMPARE(o.result.fejl, TFtpFejl::Stille);
    QVERIFY2(o.result.besked.startsWith(QStringLiteral("Overførslen stod stille i 30 sekunder og blev opgivet")),
             qPrintable(o.result.besked));
    QVERIFY2(took < 35000, qPrintable(QString::number(took)));
    QVERIFY(took >= 29000);
    QVERIFY(!o.lines.contains(ftpUploaded()));
}

void TestFtpSikker::treeMakesItsFolders_data()
{
    QTest::addColumn<TFtpProtokol>("protokol");
    QTest::newRow("ftp") << TFtpProtokol::Ftp;
    QTest::newRow("ftps") << TFtpProtokol::Ftps;
    QTest::newRow("sftp") << TFtpProtokol::Sftp;
}

// A folder tree goes up below a server folder that does not exist yet:
// every folder on the way is made, and each file arrives byte for byte.
void TestFtpSikker::treeMakesItsFolders()
{
    QFETCH(TFtpProtokol, protokol);
    AnyServer s;
    s.protokol = protokol;
    if (const QString why = s.skip(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(s.start());
    // The protocol's number is part of the local folder's name, so the rows do not share one tree
    // in the shared scratch folder.
    const QString local = m_local.filePath(QStringLiteral("træ ") + QString::number(int(protokol)));
    const QList<std::pair<QString, QByteArray>> files = {
        {QStringLiteral("a.html"), "<p>a</p>\n"},
        {QStringLiteral("nye sider/b.html"), "<p>b</p>\n"},
        {QStringLiteral("nye sider/billeder/c.png"), pngBytes()},
    };
    for (const auto &[name, bytes] : files)
        writeAll(local + u'/' + name, bytes);
    const TFtpForbindelse c = s.connection(QStringLiteral("www/ny"));
    // A fresh register has no record of any upload, so all three files count as changed.
    const QList<TFtpSpejlFil> filer = TFtpSpejlRegister().aendrede(c, local);
    QCOMPARE(filer.size(), 3);
    TFtpUpload up;
    QSignalSpy arrived(&up, &TFtpUpload::arrived);
    QSignalSpy finished(&up, &TFtpUpload::finished);
    // The files go to "www/ny", which does not exist yet on the server. arrived must fire once for
    // each file.
    QVERIFY(up.startListe(c, filer, s.accepted()));
    QVERIFY(finished.wait(30000));
    const TFtpResultat r = finished.first().first().value<TFtpResultat>();
    QVERIFY2(r.ok(), qPrintable(r.besked));
    QCOMPARE(arrived.size(), 3);
    for (const auto &[name, bytes] : files)
        QCOMPARE(readAll(s.root() + QStringLiteral("/www/ny/") + name), bytes);
}

QTEST_MAIN(TestFtpSikker)
#include "tst_ftpsikker.moc"
