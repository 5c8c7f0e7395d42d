#pragma once
#include "ftp/ftpforbindelse.h"

#include <QHash>
#include <QList>
#include <QString>

namespace taglund {

// One local file of a folder tree and where it goes on the server.
struct TFtpSpejlFil {
    QString lokal;        // the file's full local path
    QString relativ;      // below the chosen local folder, with "/" between the parts
    QString servermappe;  // the connection's folder plus the file's sub-folders
    qint64 stoerrelse = 0;
    qint64 aendret = 0;   // last modified, milliseconds since 1970 (UTC)
    bool operator==(const TFtpSpejlFil &) const = default;
};

// The server folder a file below the chosen local folder goes to: the
// contents of the local folder mirror the connection's folder.
QString ftpServermappe(const QString &forbindelsesmappe, const QString &relativ);

// What went up when: "ftpspejl.txt" in the user's options folder, one line
// per file and server (server, server folder, local path, size, modified),
// readable by the user alone. A file whose size or modification time differs
// from its line, or that has none, is changed. A line that cannot be read is
// left out, so its file simply goes up again.
class TFtpSpejlRegister {
public:
    static QString fileName(const QString &optdir);
    // A missing file is an empty record; one that cannot be read sets `error`.
    static TFtpSpejlRegister read(const QString &optdir, QString *error = nullptr);
    bool write(const QString &optdir, QString *error = nullptr) const;

    // The regular files below `folder` (sub-folders included, symbolic
    // links left out) changed since they went up over `c`, sorted by
    // their path below the folder.
    QList<TFtpSpejlFil> aendrede(const TFtpForbindelse &c, const QString &folder) const;
    // `f` arrived on `c`'s server as it was when listed.
    void uploaded(const TFtpForbindelse &c, const TFtpSpejlFil &f);
    bool kendt(const TFtpForbindelse &c, const TFtpSpejlFil &f) const;
    int size() const { return int(m_filer.size()); }

private:
    static QString noegle(const TFtpForbindelse &c, const TFtpSpejlFil &f);
    // key -> "size modified"
    QHash<QString, QString> m_filer;
};

} // namespace taglund
