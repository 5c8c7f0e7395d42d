#pragma once
// A real FTP server on the loopback address for one test: pyftpdlib on a
// free port over a temporary folder, stopped when the object goes. The
// server script beside this file adds FTPS (with a certificate the test
// makes), a server that refuses active data connections, one that reads
// slowly, and one that may store but not rename.
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace taglund::test {

inline quint16 freeLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// Where the tests' own server scripts are.
inline QString ftpTestScript(const QString &name)
{
    return QStringLiteral(TAGLUND_SOURCE_DIR "/tests/ftp/") + name;
}

// A self-signed certificate for 127.0.0.1 (key and certificate in one PEM
// file) and its SHA-256 fingerprint as openssl prints it.
inline bool makeCertificate(const QString &pem, QString *fingerprint)
{
    QProcess p;
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
             QStringLiteral("-nodes"), QStringLiteral("-keyout"), pem, QStringLiteral("-out"), pem + QStringLiteral(".crt"),
             QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
             QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return false;
    QFile key(pem), crt(pem + QStringLiteral(".crt"));
    if (!key.open(QIODevice::Append) || !crt.open(QIODevice::ReadOnly))
        return false;
    key.write(crt.readAll());
    key.close();
    p.start(QStringLiteral("openssl"), {QStringLiteral("x509"), QStringLiteral("-noout"), QStringLiteral("-fingerprint"),
                                        QStringLiteral("-sha256"), QStringLiteral("-in"), pem + QStringLiteral(".crt")});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return false;
    *fingerprint = QString::fromLatin1(p.readAllStandardOutput()).section(u'=', 1).trimmed();
    return !fingerprint->isEmpty();
}

class FtpServer {
public:
    struct Options {
        QString perm = QStringLiteral("elradfmwMT");  // pyftpdlib's letters; "elr" reads only
        QString certificate;                          // FTPS with TLS required
        bool passiveOnly = false;
        int readLimit = 0;                            // bytes a second, 0: as fast as it can
    };

    static QString user() { return QStringLiteral("tester"); }
    static QString password() { return QStringLiteral("hemmelig"); }

    // Starts the server and waits (at most ten seconds) until it greets.
    bool start(bool writable)
    {
        Options o;
        if (!writable)
            o.perm = QStringLiteral("elr");
        return start(o);
    }
    bool start(const Options &o)
    {
        if (!m_dir.isValid())
            return false;
        // The server binds a free port itself and prints it; a port picked
        // here and handed over could be taken in between by another test's
        // server or data connection, and this test would then talk to that.
        QStringList args = {ftpTestScript(QStringLiteral("ftpserver.py")), QStringLiteral("--port"),
                            QStringLiteral("0"), QStringLiteral("--root"), m_dir.path(),
                            QStringLiteral("--user"), user(), QStringLiteral("--password"), password(),
                            QStringLiteral("--perm"), o.perm};
        if (!o.certificate.isEmpty())
            args << QStringLiteral("--cert") << o.certificate;
        if (o.passiveOnly)
            args << QStringLiteral("--passive-only");
        if (o.readLimit > 0)
            args << QStringLiteral("--read-limit") << QString::number(o.readLimit);
        m_proc.setStandardErrorFile(QProcess::nullDevice());
        m_proc.start(QStringLiteral("/usr/bin/python3"), args);
        if (!m_proc.waitForStarted(5000))
            return false;
        QElapsedTimer t;
        t.start();
        while (!m_proc.canReadLine() && m_proc.state() == QProcess::Running && t.elapsed() < 10000)
            m_proc.waitForReadyRead(200);
        bool ok = false;
        m_port = m_proc.canReadLine() ? m_proc.readLine().trimmed().toUShort(&ok) : 0;
        if (ok && m_port != 0 && greets())
            return true;
        stop();
        return false;
    }
    void stop()
    {
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.terminate();
            if (!m_proc.waitForFinished(5000)) {
                m_proc.kill();
                m_proc.waitForFinished(2000);
            }
        }
    }
    ~FtpServer() { stop(); }

    quint16 port() const { return m_port; }
    QString root() const { return m_dir.path(); }

private:
    // A TLS server greets in plain text too (the switch comes with AUTH TLS).
    bool greets()
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000 && m_proc.state() == QProcess::Running) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, m_port);
            if (s.waitForConnected(500) && s.waitForReadyRead(2000) && s.readAll().startsWith("220"))
                return m_proc.state() == QProcess::Running;
            QTest::qWait(100);
        }
        return false;
    }

    QTemporaryDir m_dir;
    QProcess m_proc;
    quint16 m_port = 0;
};

} // namespace taglund::test
