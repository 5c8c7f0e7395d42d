#pragma once
#include "ftp/ftpforbindelse.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace taglund {

// How a file goes over the wire. Text goes in ASCII type, so the server
// stores it with its own line ends; anything else byte for byte. SFTP has
// no text type: there every file goes byte for byte.
enum class TFtpType { Ascii, Binaer };
// Text by its extension, and only if its first bytes hold no NUL (a UTF-16
// text file must not have its bytes rewritten).
TFtpType overfoerselstype(const QString &localFile);

enum class TFtpFejl {
    Ingen, Indstillinger, Fil, Forbindelse, Login, Mappe, Gem, Dataforbindelse, Tid, Afbrudt, Andet,
    Stille,      // nothing moved for ftpStilleSekunder()
    Omdoeb,      // stored under the temporary name, but the server would not rename it
    Ukendt,      // the server's certificate or host key is not one the user accepted
    Tls,         // the server would not switch to TLS
};

struct TFtpResultat {
    TFtpFejl fejl = TFtpFejl::Ingen;
    QString besked;  // Danish words, then the client's and the server's own text
    QString server;  // TFtpForbindelse::serverNavn()
    QString aftryk;  // with Ukendt: the fingerprint the server showed
    QStringList fundet;  // a connection test: the names in the server folder
    bool ok() const { return fejl == TFtpFejl::Ingen; }
};

// The line that ends every connection, whatever happened on it.
inline QString ftpAfsluttet() { return QStringLiteral("Disconnected."); }
// The line shown once the server confirmed the stored file.
inline QString ftpUploaded() { return QStringLiteral("Filen er uploaded til server."); }
// A transfer that moves no byte for this long is given up.
inline int ftpStilleSekunder() { return 30; }
// The name a file is stored under until the server holds all of it.
QString ftpMidlertidigtNavn(const QString &fileName);

// One upload on its own connection: connect and log in with the user name
// and password (given as options, never in the address), change to the
// server folder, store the file under a temporary name, rename it over the
// file's own name, disconnect; so a broken transfer never leaves half a
// page in place of the old one. Passive or active data connections as the
// connection says; FTPS must switch to TLS before the log-in; SFTP logs in
// with the key file when one is given, else the password. `kendtAftryk` is
// the certificate or host key the user accepted for this server. A
// 60-second limit on every server reply, and the transfer is given up when
// nothing moves for ftpStilleSekunder(); `cancel` stops it at the next
// progress report. Every status text (the client's notes, the commands sent
// with the password masked, the server's replies, bytes sent) goes to
// `status` in order; the last is always "Disconnected.". Blocks: run it off
// the window thread. With `opretMapper` the server folder and the folders
// above it are made when missing (a folder tree going up).
TFtpResultat ftpUpload(const TFtpForbindelse &c, const QString &localFile,
                       const std::function<void(const QString &)> &status,
                       const std::atomic_bool *cancel = nullptr, const QString &kendtAftryk = QString(),
                       bool opretMapper = false);

// Logs in, changes to the server folder and lists what it holds, storing
// nothing. The names are in `fundet`.
TFtpResultat ftpTest(const TFtpForbindelse &c, const std::function<void(const QString &)> &status,
                     const std::atomic_bool *cancel = nullptr, const QString &kendtAftryk = QString());

// The Danish words for a client failure.
QString ftpFejltekst(TFtpFejl fejl);

} // namespace taglund
