/*
 * Sets up in a fixed order inside start(): it picks a user name, clears any leftover of that name,
 * then creates the user with a password and a home folder it owns. Next it makes an ed25519 host
 * key and records its fingerprint, writes a config naming that key, and launches sshd, polling
 * until the SSH banner appears. The destructor stops sshd and deletes the user only once useradd
 * has succeeded. lockedFolder and place work in the home folder that start() sets, so they belong
 * after it.
 */
#pragma once
// A real SFTP server on the loopback address for one test: OpenSSH's sshd on
// a free port with a configuration, host key and user of its own, serving
// only SFTP. sshd checks passwords against the system's users, so the test
// makes a throwaway user (this needs root) and removes it at the end.
#include "ftpserver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

namespace taglund::test {

class SftpServer {
public:
    static QString password() { return QStringLiteral("hemmelig-sftp"); }

    // Why the server cannot run here, or "" when it can.
    static QString missing()
    {
        // Checked first because useradd, chpasswd and changing a file's owner to another user need
        // root; the tools are then checked in order and the first missing path is named.
        if (::geteuid() != 0)
            return QStringLiteral("the SFTP tests make a user of their own and need root");
        for (const char *tool : {"/usr/sbin/sshd", "/usr/lib/openssh/sftp-server", "/usr/sbin/useradd",
                                 "/usr/bin/ssh-keygen"})
            if (!QFile::exists(QLatin1String(tool)))
                return QStringLiteral("%1 is missing (openssh-server)").arg(QLatin1String(tool));
        return QString();
    }

    bool start()
    {
        if (!m_work.isValid())
            return false;
        // The process id keeps the name apart between test processes running at once, e.g. pid
        // 4242 gives tgsftp4242.
        m_user = QStringLiteral("tgsftp%1").arg(::getpid());
        m_home = m_work.filePath(QStringLiteral("hjem"));
        QDir().mkpath(m_home);
        QDir().mkpath(QStringLiteral("/run/sshd"));  // sshd's own empty folder for its unprivileged part
        // Clears a user left by an earlier run with the same pid; its result is ignored, since
        // normally no such user exists.
        removeUser();
        if (!run(QStringLiteral("/usr/sbin/useradd"),
                 {QStringLiteral("-M"), QStringLiteral("-d"), m_home, QStringLiteral("-s"),
                  QStringLiteral("/usr/sbin/nologin"), m_user}))
            return false;
        // Set as soon as useradd succeeds, so the destructor removes the user even when a later
        // step fails.
        m_madeUser = true;
        // chpasswd reads "name:password" lines from standard input, which run() writes before
        // closing it.
        if (!run(QStringLiteral("/usr/sbin/chpasswd"), {}, (m_user + u':' + password() + u'\n').toUtf8())
            || !run(QStringLiteral("/bin/chown"), {m_user, m_home}))
            return false;
        // Opens the work folder to group and others for reading and passing through, so the new
        // user, who owns only the home folder inside it, can reach that folder.
        QFile::setPermissions(m_work.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
                                                 | QFile::ReadGroup | QFile::ExeOther | QFile::ReadOther);
        const QString key = m_work.filePath(QStringLiteral("hostkey"));
        // An empty -N argument gives a key without a passphrase, so sshd can load it unattended.
        if (!run(QStringLiteral("/usr/bin/ssh-keygen"),
                 {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"), QStringLiteral("-N"),
                  QString(), QStringLiteral("-f"), key}))
            return false;
        QProcess fp;
        fp.start(QStringLiteral("/usr/bin/ssh-keygen"),
                 {QStringLiteral("-l"), QStringLiteral("-E"), QStringLiteral("sha256"), QStringLiteral("-f"),
                  key + QStringLiteral(".pub")});
        if (!fp.waitForFinished(10000))
            return false;
        // ssh-keygen -l prints the bit count, the fingerprint and then more fields separated by
        // spaces, so the second field is kept.
        m_fingerprint = QString::fromLatin1(fp.readAllStandardOutput()).section(u' ', 1, 1);
        // freeLoopbackPort closes its probe before sshd binds, so another process can take the
        // port in between; a fresh port and config are tried up to three times.
        for (int attempt = 0; attempt < 3; ++attempt) {
            m_port = freeLoopbackPort();
            const QString config = m_work.filePath(QStringLiteral("sshd_config"));
            QFile f(config);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return false;
            // StrictModes no lets sshd accept the home folder and authorized_keys whatever their
            // owners and modes; AllowUsers admits only the throwaway user, and ForceCommand limits
            // every login to SFTP.
            f.write(QStringLiteral("Port %1\nListenAddress 127.0.0.1\nHostKey %2\nPidFile %3\n"
                                   "UsePAM no\nPasswordAuthentication yes\nKbdInteractiveAuthentication no\n"
                                   "PubkeyAuthentication yes\nAuthorizedKeysFile %4\nStrictModes no\n"
                                   "PermitRootLogin no\nAllowUsers %5\nSubsystem sftp internal-sftp\n"
                                   "ForceCommand internal-sftp\nLogLevel ERROR\n")
                        .arg(m_port)
                        .arg(key, m_work.filePath(QStringLiteral("sshd.pid")),
                             m_work.filePath(QStringLiteral("authorized_keys")), m_user)
                        .toUtf8());
            f.close();
            m_proc.setStandardOutputFile(QProcess::nullDevice());
            m_proc.setStandardErrorFile(m_work.filePath(QStringLiteral("sshd.log")));
            // -D keeps sshd in the foreground so m_proc tracks it and terminate() stops it; -e
            // sends its log to standard error, which goes to sshd.log.
            m_proc.start(QStringLiteral("/usr/sbin/sshd"), {QStringLiteral("-D"), QStringLiteral("-e"),
                                                            QStringLiteral("-f"), config});
            if (!m_proc.waitForStarted(5000))
                return false;
            if (greets())
                return true;
            stop();
        }
        return false;
    }

    // A key pair the server takes for the user; returns the private key's path.
    QString makeUserKey()
    {
        const QString key = m_work.filePath(QStringLiteral("brugernoegle"));
        if (!run(QStringLiteral("/usr/bin/ssh-keygen"),
                 {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"), QStringLiteral("-N"),
                  QString(), QStringLiteral("-f"), key}))
            return QString();
        // QFile::copy does not overwrite an existing file, so a key left by an earlier call is
        // removed first.
        QFile::remove(m_work.filePath(QStringLiteral("authorized_keys")));
        if (!QFile::copy(key + QStringLiteral(".pub"), m_work.filePath(QStringLiteral("authorized_keys"))))
            return QString();
        return key;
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
    ~SftpServer()
    {
        stop();
        if (m_madeUser)
            removeUser();
    }

    quint16 port() const { return m_port; }
    QString user() const { return m_user; }
    // The user's folder: the server path of uploads, and where the test reads them.
    QString root() const { return m_home; }
    QString fingerprint() const { return m_fingerprint; }
    // A folder inside root() the user may not write to.
    QString lockedFolder()
    {
        const QString dir = m_home + QStringLiteral("/laast");
        QDir().mkpath(dir);
        // Owned by root with read and execute for everyone else, so the user can list and enter
        // the folder but not create files in it.
        run(QStringLiteral("/bin/chown"), {QStringLiteral("root:root"), dir});
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                       | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        return dir;
    }
    // Puts a file in the user's folder as the user's own.
    bool place(const QString &name, const QByteArray &bytes)
    {
        QFile f(m_home + u'/' + name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return false;
        f.close();
        // Without this the file would belong to root, the user running the test.
        return run(QStringLiteral("/bin/chown"), {m_user, f.fileName()});
    }

private:
    static bool run(const QString &program, const QStringList &args, const QByteArray &input = QByteArray())
    {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(program, args);
        if (!p.waitForStarted(5000))
            return false;
        if (!input.isEmpty())
            p.write(input);
        // Closing the channel tells the child that input has ended, which chpasswd waits for.
        p.closeWriteChannel();
        // A crash or a nonzero exit code counts as failure, just like a timeout.
        return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    void removeUser() { run(QStringLiteral("/usr/sbin/userdel"), {m_user}); }
    bool greets()
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000 && m_proc.state() == QProcess::Running) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, m_port);
            // A refused or silent connection is retried every 100 ms until ten seconds pass or
            // sshd exits.
            if (s.waitForConnected(500) && s.waitForReadyRead(2000) && s.readAll().startsWith("SSH-"))
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    QTemporaryDir m_work;
    QProcess m_proc;
    QString m_user;
    QString m_home;
    QString m_fingerprint;
    quint16 m_port = 0;
    bool m_madeUser = false;
};

} // namespace taglund::test
