/*
 * Writes and parses a recovery index: a format line, a count, eleven lines per copy, then an
 * addition section with seven lines per copy. linjer writes both parts. laes reads copies until
 * the first damaged one, and takes the additions only when every counted copy parsed, applying all
 * of them or none. Free-text fields are percent-escaped so each value stays on one line. gem joins
 * the lines with CRLF and writes them through skrivPrivat, and hent reads the lines back and
 * reports a missing file with an empty error.
 */
#include "core/recovery/gendanindeks.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace taglund::GendanIndeks {

namespace {

// laes treats any other first line as a damaged index.
const QString kHoved = QStringLiteral("Taglund gendannelse 1");
// Includes the closing "-" line that laes requires after each copy's ten values.
constexpr int kLinjerPrPost = 11;
const QString kTillaeg = QStringLiteral("Tillæg 1");
// Line end, declaration, then five stamp lines; an unknown stamp writes "-" and four empty lines,
// so every copy's block keeps the same length.
constexpr int kTillaegPrPost = 7;

QString tidTekst(const QDateTime &t)
{
    // Stored in UTC with milliseconds; an invalid time becomes an empty line, which laes rejects.
    return t.isValid() ? t.toUTC().toString(Qt::ISODateWithMs) : QString();
}

// A path on this system may hold a line break; the index keeps one value per line.
QString ind(QString s)
{
    // '%' is escaped first so the escapes added after it are not escaped twice: "a%\nb" becomes
    // "a%25%0Ab".
    return s.replace(u'%', QStringLiteral("%25")).replace(u'\r', QStringLiteral("%0D")).replace(u'\n', QStringLiteral("%0A"));
}

QString ud(const QString &s)
{
    if (!s.contains(u'%'))
        return s;
    QString r;
    r.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // mid clamps at the end, so a '%' among the last two characters, or an unknown code such
        // as "%41", is kept literally.
        const QStringView code = QStringView(s).mid(i + 1, 2);
        if (s[i] == u'%' && code == u"25") {
            r += u'%';
            i += 2;
        } else if (s[i] == u'%' && code == u"0D") {
            r += u'\r';
            i += 2;
        } else if (s[i] == u'%' && code == u"0A") {
            r += u'\n';
            i += 2;
        } else {
            r += s[i];
        }
    }
    return r;
}

bool tal(const QString &s, qint64 &out)
{
    bool ok = false;
    // Surrounding whitespace is accepted; an empty line fails to parse.
    out = s.trimmed().toLongLong(&ok);
    return ok;
}

// The additions after the entries; an index without them (or with damaged
// ones) leaves the copies' additions unknown.
void laesTillaeg(const QStringList &l, qsizetype at, QList<TGendanPost> &poster)
{
    // Additions that are absent or shorter than the copies need leave every copy without them.
    if (at >= l.size() || l[at] != kTillaeg || at + 1 + poster.size() * kTillaegPrPost > l.size())
        return;
    // Works on a copy so a bad field in any block discards all additions, not just the later ones.
    QList<TGendanPost> med = poster;
    for (qsizetype i = 0; i < med.size(); ++i) {
        const qsizetype b = at + 1 + i * kTillaegPrPost;
        TGendanPost &p = med[i];
        qint64 ende = 0;
        if (!tal(l[b], ende) || ende < 0 || ende > int(LineEnd::Cr))
            return;
        p.lineEnd = LineEnd(ende);
        const QString &e = l[b + 1];
        // "=" marks a recorded declaration, even an empty one; "-" means none was read; anything
        // else is damage.
        if (e.startsWith(u'=')) {
            p.harErklaering = true;
            p.laestErklaering = ud(e.mid(1));
        } else if (e != u"-") {
            return;
        }
        // "-" means the stamp is unknown; the four lines after it are skipped unread.
        if (l[b + 2] == u"-")
            continue;
        qint64 findes = 0, st = 0, ns = 0, inode = 0, enhed = 0;
        if (!tal(l[b + 2], findes) || !tal(l[b + 3], st) || !tal(l[b + 4], ns) || !tal(l[b + 5], inode)
            || !tal(l[b + 6], enhed))
            return;
        p.stempelKendt = true;
        // Inode and device are parsed as signed numbers and cast back to unsigned.
        p.stempel = {findes != 0, st, ns, quint64(inode), quint64(enhed)};
    }
    poster = med;
}

} // namespace

QStringList linjer(const QList<TGendanPost> &poster)
{
    QStringList l{kHoved, QString::number(poster.size())};
    for (const TGendanPost &p : poster) {
        l << p.kopi << ind(p.original) << ind(p.caption) << ind(p.docExt) << QString::number(int(p.encoding))
          << QString::number(p.rich ? 1 : 0) << tidTekst(p.tid) << QString::number(p.kopiStoerrelse)
          << QString::number(p.originalTid) << QString::number(p.originalStoerrelse) << QStringLiteral("-");
    }
    l << kTillaeg;
    for (const TGendanPost &p : poster) {
        l << QString::number(int(p.lineEnd)) << (p.harErklaering ? u'=' + ind(p.laestErklaering) : QStringLiteral("-"));
        if (p.stempelKendt)
            l << QString::number(p.stempel.exists ? 1 : 0) << QString::number(p.stempel.size)
              << QString::number(p.stempel.modifiedNs) << QString::number(p.stempel.inode)
              << QString::number(p.stempel.device);
        else
            l << QStringLiteral("-") << QString() << QString() << QString() << QString();
    }
    return l;
}

QList<TGendanPost> laes(const QStringList &l, bool *beskadiget)
{
    QList<TGendanPost> poster;
    bool skade = true;
    qint64 antal = 0;
    // Any header mismatch, or a negative or unreadable count, leaves skade true and returns no
    // copies.
    if (l.size() >= 2 && l[0] == kHoved && tal(l[1], antal) && antal >= 0) {
        skade = false;
        for (qint64 i = 0; i < antal; ++i) {
            const qsizetype at = 2 + i * kLinjerPrPost;
            // A count larger than the lines present marks damage but keeps the copies already
            // read.
            if (at + kLinjerPrPost > l.size()) {
                skade = true;
                break;
            }
            TGendanPost p;
            p.kopi = l[at];
            p.original = ud(l[at + 1]);
            p.caption = ud(l[at + 2]);
            p.docExt = ud(l[at + 3]);
            qint64 enc = 0, rich = 0;
            p.tid = QDateTime::fromString(l[at + 6], Qt::ISODateWithMs);
            // The copy's file name comes from disk: it may only name a file in its own folder.
            const bool navnOk = !p.kopi.isEmpty() && !p.kopi.contains(u'/') && !p.kopi.contains(u'\\')
                                && p.kopi != u"." && p.kopi != u"..";
            // The encoding must lie in the enum up to Utf16BE; any bad field stops reading here,
            // keeping earlier copies.
            if (!navnOk || !tal(l[at + 4], enc) || enc < 0 || enc > int(TextEncoding::Utf16BE)
                || !tal(l[at + 5], rich) || !p.tid.isValid() || !tal(l[at + 7], p.kopiStoerrelse)
                || !tal(l[at + 8], p.originalTid) || !tal(l[at + 9], p.originalStoerrelse)
                || l[at + 10] != u"-") {
                skade = true;
                break;
            }
            p.encoding = TextEncoding(enc);
            p.rich = rich != 0;
            poster.append(p);
        }
    }
    if (!skade)
        laesTillaeg(l, 2 + qsizetype(poster.size()) * kLinjerPrPost, poster);
    if (beskadiget)
        *beskadiget = skade;
    return poster;
}

bool gem(const QString &path, const QList<TGendanPost> &poster, QString *error)
{
    const QString tekst = linjer(poster).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return skrivPrivat(path, TextFile::encode(tekst, TextEncoding::Utf8Bom), error);
}

bool skrivPrivat(const QString &path, const QByteArray &bytes, QString *error)
{
#ifdef Q_OS_UNIX
    // The atomic replace gives the new text the old file's mode: a file made
    // private first, or made private now, stays so.
    const QByteArray n = QFile::encodeName(path);
    // The descriptor only sets the mode; O_NOFOLLOW refuses a symlink at the path, and a failed
    // open still lets the write go ahead.
    const int fd = ::open(n.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
#endif
    return TextFile::writeBytes(path, bytes, error);
}

bool hent(const QString &path, QList<TGendanPost> &poster, bool *beskadiget, QString *error)
{
    QStringList l;
    QString why;
    if (!TextFile::readLines(path, l, &why)) {
        if (error)
            *error = QFileInfo::exists(path) || QFileInfo(path).isSymLink() ? why : QString();
        return false;
    }
    poster = laes(l, beskadiget);
    return true;
}

} // namespace taglund::GendanIndeks
