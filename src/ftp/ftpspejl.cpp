/*
 * Records which local files went up to which server and finds the files of a folder tree that
 * differ from that record. aendrede walks the tree, builds a TFtpSpejlFil for each regular file
 * with its server folder from ftpServermappe, and keeps those that kendt does not match. After
 * each upload, uploaded stores the file's size and modification time under a key made of server,
 * server folder and local path. read and write move the whole hash to and from one text file, so a
 * caller reads the record, marks uploads, then writes it back.
 */
#include "ftp/ftpspejl.h"

#include "core/text/paths.h"
#include "core/text/textfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace taglund {

namespace {

// Tabs, line breaks and percent signs would break the line format; every
// other character stays as it is, so the file stays readable.
QString kod(const QString &s)
{
    // Escapes each special character as "%" plus two hex digits, e.g. a tab becomes "%09" and "%"
    // itself "%25". Keys are only ever compared in this encoded form, so nothing decodes them.
    QString out;
    for (const QChar ch : s) {
        if (ch == u'%' || ch == u'\t' || ch == u'\r' || ch == u'\n')
            out += QStringLiteral("%%1").arg(ch.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += ch;
    }
    return out;
}

QString tal(const TFtpSpejlFil &f)
{
    // The value half of a record line, e.g. 1024 bytes modified at 1700000000000 ms gives
    // "1024\t1700000000000".
    return QStringLiteral("%1\t%2").arg(f.stoerrelse).arg(f.aendret);
}

} // namespace

QString ftpServermappe(const QString &forbindelsesmappe, const QString &relativ)
{
    // Everything before the last "/": "img/a/b.png" gives "img/a", and "b.png" gives "", so a
    // top-level file goes straight into the connection's folder unchanged.
    const QString dir = relativ.section(u'/', 0, -2);
    if (dir.isEmpty())
        return forbindelsesmappe;
    QString base = forbindelsesmappe;
    // Trailing slashes go, but a lone "/" stays: "/www/" becomes "/www" and gives "/www/img/a",
    // while "/" gives "/img/a".
    while (base.size() > 1 && base.endsWith(u'/'))
        base.chop(1);
    if (base.isEmpty())
        return dir;
    return base.endsWith(u'/') ? base + dir : base + u'/' + dir;
}

QString TFtpSpejlRegister::fileName(const QString &optdir)
{
    return joinPath(optdir, QStringLiteral("ftpspejl.txt"));
}

QString TFtpSpejlRegister::noegle(const TFtpForbindelse &c, const TFtpSpejlFil &f)
{
    // Each field is encoded first, so a tab inside a name cannot shift the three tab-separated
    // fields.
    return kod(c.serverNavn()) + u'\t' + kod(f.servermappe) + u'\t' + kod(f.lokal);
}

TFtpSpejlRegister TFtpSpejlRegister::read(const QString &optdir, QString *error)
{
    TFtpSpejlRegister r;
    const QString path = fileName(optdir);
    if (!QFileInfo::exists(path))
        return r;
    QStringList lines;
    if (!TextFile::readLines(path, lines, error))
        return r;
    for (const QString &line : lines) {
        const QStringList parts = line.split(u'\t');
        bool sizeOk = false, timeOk = false;
        // The server folder (part 1) may be empty; server and local path may not, and a line with
        // any other field count is dropped.
        if (parts.size() != 5 || parts[0].isEmpty() || parts[2].isEmpty())
            continue;
        parts[3].toLongLong(&sizeOk);
        parts[4].toLongLong(&timeOk);
        if (sizeOk && timeOk)
            r.m_filer.insert(parts.mid(0, 3).join(u'\t'), parts[3] + u'\t' + parts[4]);
    }
    return r;
}

bool TFtpSpejlRegister::write(const QString &optdir, QString *error) const
{
    QStringList lines;
    lines.reserve(m_filer.size());
    for (auto it = m_filer.cbegin(); it != m_filer.cend(); ++it)
        lines << it.key() + u'\t' + it.value();
    // Sorting gives the file a stable order, whatever order the hash iterates in.
    std::sort(lines.begin(), lines.end());
    return writePrivateLines(fileName(optdir), lines, error);
}

QList<TFtpSpejlFil> TFtpSpejlRegister::aendrede(const TFtpForbindelse &c, const QString &folder) const
{
    QList<TFtpSpejlFil> out;
    const QDir root(folder);
    if (folder.isEmpty() || !root.exists())
        return out;
    QDirIterator it(root.absolutePath(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Excludes anything the iterator yields that is not a regular file.
        if (!info.isFile())
            continue;
        TFtpSpejlFil f;
        f.lokal = info.absoluteFilePath();
        f.relativ = root.relativeFilePath(f.lokal);
        f.servermappe = ftpServermappe(c.mappe, f.relativ);
        f.stoerrelse = info.size();
        f.aendret = info.lastModified().toMSecsSinceEpoch();
        if (!kendt(c, f))
            out << f;
    }
    // Sorted by relative path, so uploads go in tree order whatever order the file system listed
    // them in.
    std::sort(out.begin(), out.end(), [](const TFtpSpejlFil &a, const TFtpSpejlFil &b) { return a.relativ < b.relativ; });
    return out;
}

bool TFtpSpejlRegister::kendt(const TFtpForbindelse &c, const TFtpSpejlFil &f) const
{
    const auto it = m_filer.constFind(noegle(c, f));
    // An exact string match of "size\tmodified", so a change in either value alone makes the file
    // count as changed.
    return it != m_filer.cend() && *it == tal(f);
}

void TFtpSpejlRegister::uploaded(const TFtpForbindelse &c, const TFtpSpejlFil &f)
{
    m_filer.insert(noegle(c, f), tal(f));
}

} // namespace taglund
