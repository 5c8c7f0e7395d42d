/*
 * Turns the media box's choices into HTML lines and reads and writes the box's size settings.
 * medieLinjer opens the ticked wrappers in medieOmgivende's fixed order and closes them in
 * reverse. It then emits an audio, video or img tag whose attributes come from that element's
 * TMedieKolonne through the helpers in the anonymous namespace. A file attribute is either the
 * URL-encoded field of a picked file or typed text with its quotes escaped. The audio source type
 * depends on resolving the file on disk through findesSom.
 */
#include "generators/medieskriver.h"
#include "core/text/paths.h"
#include "core/text/textfile.h"

#include <QDir>
#include <QFileInfo>

namespace taglund {

const QStringList &medieOmgivende()
{
    static const QStringList l{QStringLiteral("section"), QStringLiteral("blockquote"), QStringLiteral("p"),
                               QStringLiteral("div"),     QStringLiteral("span"),       QStringLiteral("pre")};
    return l;
}

const QStringList &mediePreloadVaerdier()
{
    static const QStringList l{QStringLiteral("auto"), QStringLiteral("metadata"), QStringLiteral("none")};
    return l;
}

// Keeps only ASCII digits, stopping after kMaxStoerrelseCifre of them, then round-trips through
// toInt to drop leading zeros. For example, "0120px" gives "120", "1234567" gives "12345" and
// "abc" gives "0". Five digits always fit an int.
QString medieStoerrelse(const QString &typed)
{
    QString digits;
    for (const QChar c : typed)
        if (c >= u'0' && c <= u'9' && digits.size() < kMaxStoerrelseCifre)
            digits += c;
    return digits.isEmpty() ? QStringLiteral("0") : QString::number(digits.toInt());
}

// Only these five characters are escaped, and '%' is escaped too, so an existing escape is not
// read as one: for example, "a b%20.mp3" becomes "a%20b%2520.mp3".
QString medieUrlSti(const QString &path)
{
    QString out;
    out.reserve(path.size());
    for (const QChar c : path) {
        switch (c.unicode()) {
        case u' ': out += QStringLiteral("%20"); break;
        case u'"': out += QStringLiteral("%22"); break;
        case u'#': out += QStringLiteral("%23"); break;
        case u'%': out += QStringLiteral("%25"); break;
        case u'?': out += QStringLiteral("%3F"); break;
        default: out += c;
        }
    }
    return out;
}

namespace {

// A typed value keeps its double-quoted attribute whole; a picked file is a URL.
QString attributFil(const QString &fil, const QString &valgtSti)
{
    // An empty file field writes the literal placeholder NONAME instead of an empty attribute.
    if (fil.isEmpty())
        return QStringLiteral("NONAME");
    if (!valgtSti.isEmpty())
        return medieUrlSti(fil);
    QString s = fil;
    return s.replace(u'"', QStringLiteral("&quot;"));
}

// Gives the path to check on disk, in this order of precedence: nothing for an empty field, then
// the picked path, then an absolute typed name, then a relative name joined to the document's
// folder.
QString findesSom(const TMedieKolonne &k, const QString &grundmappe)
{
    if (k.fil.isEmpty())
        return {};
    if (!k.valgtSti.isEmpty())
        return k.valgtSti;
    if (QDir::isAbsolutePath(k.fil))
        return k.fil;
    // Never through the process's current folder.
    if (grundmappe.isEmpty() || !QDir::isAbsolutePath(grundmappe))
        return {};
    return QDir(grundmappe).filePath(k.fil);
}

QString preload(const TMedieKolonne &k)
{
    if (!k.preload)
        return {};
    // An unknown preload value falls back to "auto", so the attribute always holds one of
    // mediePreloadVaerdier.
    const QString v = mediePreloadVaerdier().contains(k.preloadVaerdi) ? k.preloadVaerdi : QStringLiteral("auto");
    return QStringLiteral(" preload=\"") + v + u'"';
}

// Flags are written in a fixed order (autoplay, controls, loop, muted, then preload), whatever
// order they were ticked in: for example, controls and loop give " controls loop".
QString flagAttributter(const TMedieKolonne &k)
{
    QString s;
    if (k.autoplay)
        s += QStringLiteral(" autoplay");
    if (k.controls)
        s += QStringLiteral(" controls");
    if (k.loop)
        s += QStringLiteral(" loop");
    if (k.muted)
        s += QStringLiteral(" muted");
    return s + preload(k);
}

// Sizes pass through medieStoerrelse, so a width field of "abc" writes width="0px".
QString pxAttributter(const TMedieKolonne &k)
{
    QString s;
    if (k.width)
        s += QStringLiteral(" width=\"") + medieStoerrelse(k.bredde) + QStringLiteral("px\"");
    if (k.height)
        s += QStringLiteral(" height=\"") + medieStoerrelse(k.hoejde) + QStringLiteral("px\"");
    return s;
}

} // namespace

QString medieLydType(const TMedieKolonne &k, const QString &grundmappe)
{
    const QString path = findesSom(k, grundmappe);
    const QFileInfo fi(path);
    // The extension counts only for an existing regular file; a missing file, a folder or an
    // unresolvable relative name gives an empty extension and so "audio/UKENDT".
    const QString ext = !path.isEmpty() && fi.exists() && fi.isFile() ? extensionOf(path).toLower() : QString();
    if (ext == u".mp3")
        return QStringLiteral("audio/mpeg");
    if (ext == u".m4p")
        return QStringLiteral("audio/mp4");
    if (ext == u".wav")
        return QStringLiteral("audio/wav");
    return QStringLiteral("audio/UKENDT");
}

TKodeLinjer medieLinjer(const TMedieValg &v, const QString &grundmappe)
{
    // Closing tags are prepended, so they nest: ticking "p" and "section" gives "<section><p>" and
    // "</p></section>" whatever the tick order.
    QString start, slut;
    for (const QString &w : medieOmgivende())
        if (v.omgivende.contains(w)) {
            start += u'<' + w + u'>';
            slut.prepend(QStringLiteral("</") + w + u'>');
        }

    QStringList element;
    switch (v.element) {
    case TMedieElement::Audio: {
        const TMedieKolonne &k = v.audio;
        QString tag = QStringLiteral("<audio") + flagAttributter(k);
        // Audio takes its size as a style attribute instead of width and height attributes: for
        // example, width 300 and height 40 give style="width: 300px; height:40px;".
        if (k.width || k.height) {
            tag += QStringLiteral(" style=\"");
            if (k.width)
                tag += QStringLiteral("width: ") + medieStoerrelse(k.bredde) + QStringLiteral("px;");
            if (k.height)
                tag += QStringLiteral(" height:") + medieStoerrelse(k.hoejde) + QStringLiteral("px;");
            tag += u'"';
        }
        QString source = QStringLiteral("<source");
        // With src unticked, the source tag is written bare as "<source>".
        if (k.src)
            source += QStringLiteral(" src=\"") + attributFil(k.fil, k.valgtSti) + QStringLiteral("\" type=\"")
                      + medieLydType(k, grundmappe) + u'"';
        // Audio and video each give three element lines, and img gives one; the start and end
        // lines make five or three in all.
        element << tag + u'>' << source + u'>' << QStringLiteral("</audio>");
        break;
    }
    case TMedieElement::Video: {
        const TMedieKolonne &k = v.video;
        QString tag = QStringLiteral("<video") + flagAttributter(k) + pxAttributter(k);
        if (k.poster)
            tag += QStringLiteral(" poster=\"") + attributFil(k.posterFil, k.posterValgtSti) + u'"';
        QString source = QStringLiteral("<source");
        if (k.src)
            source += QStringLiteral(" src=\"") + attributFil(k.fil, k.valgtSti) + QStringLiteral("\" type=\"video/mp4\"");
        element << tag + u'>' << source + u'>' << QStringLiteral("</video>");
        break;
    }
    case TMedieElement::Img: {
        const TMedieKolonne &k = v.img;
        QString tag = QStringLiteral("<img");
        if (k.src)
            tag += QStringLiteral(" src=\"") + attributFil(k.fil, k.valgtSti) + u'"';
        // alt and title are written empty, for the user to fill in.
        if (k.alt)
            tag += QStringLiteral(" alt=\"\"");
        if (k.title)
            tag += QStringLiteral(" title=\"\"");
        element << tag + pxAttributter(k) + u'>';
        break;
    }
    }

    // The wrapper lines are added even when no wrapper is ticked, so each element always yields
    // the same number of lines.
    TKodeLinjer out;
    out << TKodeLinje{start};
    for (const QString &e : std::as_const(element))
        out << TKodeLinje{e};
    out << TKodeLinje{slut};
    return out;
}

TMedieIndstillinger laesMedieIndstillinger(const QString &path)
{
    TMedieIndstillinger s;
    if (!QFileInfo::exists(path))
        return s;
    SettingsReader r = SettingsReader::fromFile(path);
    // A damaged line stops reading; what was read before it is kept.
    int *const felter[] = {&s.top, &s.left, &s.audioBredde, &s.audioHoejde, &s.videoBredde, &s.videoHoejde};
    // The first two fields are the box's position and take any number. Sizes must lie in 0..99999:
    // for example, a stored audio width of 100000 stops the read there, leaving all four sizes at
    // 0.
    for (int i = 0; i < 6; ++i) {
        int n = 0;
        if (!r.number(n))
            break;
        // A size a field could not hold is as damaged as a line that is no number.
        if (i >= 2 && (n < 0 || n > 99999))
            break;
        *felter[i] = n;
    }
    return s;
}

bool gemMedieIndstillinger(const QString &path, const TMedieIndstillinger &s, QString *error)
{
    // Writes the six numbers in the same order laesMedieIndstillinger reads them.
    return SettingsWriter()
        .number(s.top)
        .number(s.left)
        .number(s.audioBredde)
        .number(s.audioHoejde)
        .number(s.videoBredde)
        .number(s.videoHoejde)
        .save(path, error);
}

} // namespace taglund
