#pragma once
#include <QString>

typedef void CURL;

namespace taglund {

// The certificates (FTPS) and SSH host keys (SFTP) the user accepted for
// good, one server a line ("sftp://host:port" and the fingerprint), in
// "ftpnoegler.txt" of the user's settings folder, readable by the user alone.
namespace FtpTillid {

QString fileName(const QString &optdir);
// The fingerprint accepted for a server, or "" when none is.
QString hent(const QString &optdir, const QString &server);
// Keeps (or replaces) the server's fingerprint; false with a Danish text.
bool gem(const QString &optdir, const QString &server, const QString &aftryk, QString *error = nullptr);

} // namespace FtpTillid

// What one connection saw of its server's identity. `kendt` is the
// fingerprint the user accepted for the server (empty: the system's
// certificate store decides); `set` is the one the server showed, and
// `afvist` says the check refused it.
struct TFtpIdentitet {
    QString kendt;
    QString set;
    bool afvist = false;
};

// Hooks the checks into a connection. TLS: a certificate the system's store
// and the host name vouch for passes, unless the user accepted another for
// this server, in which case only that one passes. SSH: only the host key
// the user accepted passes; there is no store to ask.
void tjekTls(CURL *easy, TFtpIdentitet *id);
void tjekSsh(CURL *easy, TFtpIdentitet *id);

// Fingerprints as the user knows them: a certificate as SHA-256 in colon
// separated hex, an SSH key as OpenSSH prints it ("SHA256:" and base64).
QString sshAftryk(const QByteArray &rawKey);

} // namespace taglund
