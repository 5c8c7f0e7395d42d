/*
 * Finds a charset declaration in HTML, XML or CSS text and decides from it, the bytes and the text
 * which encoding a document is read and saved in, asking through a caller-given ask function where
 * declaration and content clash. readCharset works on raw bytes at load. decideSaveCharset,
 * settleOutgrownCp1252 and planDeclaredCharset work on the text at save, comparing the declaration
 * present now with readDeclaration, the one recorded at load. Declarations are searched only
 * within the first kDeclarationReach characters. Edit lists are built in reverse text order, so
 * applying them front to back never moves a position still to be used.
 */
#include "core/text/charsetdecision.h"
#include "core/text/cp1252.h"
#include "core/text/doctext.h"
#include "core/text/fortrydtrin.h"
#include "core/text/kodezoner.h"

#include <QSet>
#include <algorithm>

namespace taglund {

namespace {

// Browsers look for a declaration in the first kilobyte; pages with a long
// comment or script before <head> still deserve theirs.
constexpr qsizetype kDeclarationReach = 16 * 1024;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.' || c == u':';
}

// The comparison ignores case, and a negative index or a word running past the end simply does not
// match.
bool matchesAt(QStringView text, qsizetype at, QStringView word)
{
    return at >= 0 && at + word.size() <= text.size()
           && text.mid(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// Skips leading blanks, then takes the longest run of name characters before `end`, lowercased,
// with its start and length. For example, the value " UTF-8;x" gives "utf-8" at the U with length
// 5, because ';' stops the run. An empty run returns the default, not-found declaration.
TCharsetDeclaration declarationAt(QStringView text, qsizetype from, qsizetype end)
{
    while (from < end && isBlank(text[from]))
        ++from;
    qsizetype to = from;
    while (to < end && isNameChar(text[to]))
        ++to;
    if (to == from)
        return {};
    return {text.mid(from, to - from).toString().toLower(), from, to - from};
}

// An attribute of a tag: its name and where its value stands.
struct Attribute {
    QStringView name;
    // valueAt stays -1 when no '=' follows the name, as in a bare attribute.
    qsizetype valueAt = -1;
    qsizetype valueEnd = -1;
};

// Reads the attributes of the tag whose name ends at `pos`; returns the
// index after the closing ">" (or the end).
template <typename Visit>
qsizetype readAttributes(QStringView text, qsizetype pos, Visit visit)
{
    // Returns -1 as soon as visit returns true, so callers can stop at the first match. A bare '/'
    // is skipped like a blank, so "<meta/>" has no attributes.
    const qsizetype n = text.size();
    while (pos < n) {
        while (pos < n && (isBlank(text[pos]) || text[pos] == u'/'))
            ++pos;
        if (pos >= n || text[pos] == u'>')
            return pos + 1;
        Attribute a;
        const qsizetype nameAt = pos;
        while (pos < n && !isBlank(text[pos]) && text[pos] != u'=' && text[pos] != u'>' && text[pos] != u'/')
            ++pos;
        a.name = text.mid(nameAt, pos - nameAt);
        qsizetype look = pos;
        while (look < n && isBlank(text[look]))
            ++look;
        if (look < n && text[look] == u'=') {
            pos = look + 1;
            while (pos < n && isBlank(text[pos]))
                ++pos;
            if (pos < n && (text[pos] == u'"' || text[pos] == u'\'')) {
                const QChar quote = text[pos];
                a.valueAt = pos + 1;
                qsizetype close = text.indexOf(quote, a.valueAt);
                // An unclosed quote makes the value run to the end of the text, which ends the
                // scan.
                if (close < 0)
                    close = n;
                a.valueEnd = close;
                pos = close + 1;
            } else {
                a.valueAt = pos;
                while (pos < n && !isBlank(text[pos]) && text[pos] != u'>')
                    ++pos;
                a.valueEnd = pos;
            }
        }
        if (visit(a))
            return -1;
    }
    return n;
}

TCharsetDeclaration xmlDeclaration(QStringView text)
{
    qsizetype at = 0;
    // A leading U+FEFF is passed over so the declaration can still be the first thing in the text.
    if (!text.isEmpty() && text[0] == QChar(0xFEFF))
        at = 1;
    if (!matchesAt(text, at, u"<?xml"))
        return {};
    const qsizetype end = text.indexOf(u"?>", at);
    if (end < 0)
        return {};
    TCharsetDeclaration found;
    // Cutting at "?>" keeps attributes beyond the declaration unread; at + 5 starts right after
    // "<?xml".
    readAttributes(text.first(end), at + 5, [&](const Attribute &a) {
        if (a.valueAt >= 0 && a.name.compare(u"encoding", Qt::CaseInsensitive) == 0) {
            found = declarationAt(text, a.valueAt, a.valueEnd);
            return true;
        }
        return false;
    });
    return found;
}

TCharsetDeclaration cssDeclaration(QStringView text)
{
    qsizetype at = 0;
    if (!text.isEmpty() && text[0] == QChar(0xFEFF))
        at = 1;
    // Only at the very start, written exactly so, does the rule count.
    if (!text.mid(at).startsWith(u"@charset \""))
        return {};
    // 10 is the length of the opening text including the quote. startsWith is case-sensitive, so
    // "@CHARSET" does not count.
    const qsizetype from = at + 10;
    const qsizetype close = text.indexOf(u'"', from);
    if (close < 0)
        return {};
    return declarationAt(text, from, close);
}

TCharsetDeclaration metaDeclaration(QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != u'<')
            continue;
        if (matchesAt(text, i, u"<!--")) {
            // A commented-out declaration declares nothing.
            const qsizetype close = text.indexOf(u"-->", i + 4);
            if (close < 0)
                return {};
            // With close + 2, the loop's ++i lands just past "-->". An unclosed comment ends the
            // search with nothing found.
            i = close + 2;
            continue;
        }
        // The tag name is matched without regard to case, and a blank, '/' or '>' must follow, so
        // "<META" counts and "<metadata" does not.
        if (!matchesAt(text, i + 1, u"meta") || i + 5 >= n
            || !(isBlank(text[i + 5]) || text[i + 5] == u'/' || text[i + 5] == u'>'))
            continue;
        TCharsetDeclaration found;
        const qsizetype next = readAttributes(text, i + 5, [&](const Attribute &a) {
            if (a.valueAt < 0)
                return false;
            if (a.name.compare(u"charset", Qt::CaseInsensitive) == 0) {
                found = declarationAt(text, a.valueAt, a.valueEnd);
                return found.found();
            }
            // For a content value such as `text/html; charset=ISO-8859-1`, the scan passes
            // "charset", blanks, '=', then blanks and quotes, and declarationAt gives
            // "iso-8859-1". Without '=' the attribute is ignored and reading continues.
            if (a.name.compare(u"content", Qt::CaseInsensitive) == 0) {
                const QStringView value = text.mid(a.valueAt, a.valueEnd - a.valueAt);
                const qsizetype c = value.indexOf(u"charset", 0, Qt::CaseInsensitive);
                if (c < 0)
                    return false;
                qsizetype p = c + 7;
                while (p < value.size() && isBlank(value[p]))
                    ++p;
                if (p >= value.size() || value[p] != u'=')
                    return false;
                ++p;
                while (p < value.size() && (isBlank(value[p]) || value[p] == u'"' || value[p] == u'\''))
                    ++p;
                found = declarationAt(text, a.valueAt + p, a.valueEnd);
                return found.found();
            }
            return false;
        });
        if (found.found())
            return found;
        if (next < 0 || next >= n)
            return {};
        // Resumes at the index after the tag's '>', since the loop's ++i adds the one taken off
        // here. An unclosed tag ends the search.
        i = next - 1;
    }
    return {};
}

} // namespace

TCharsetKind charsetKindFor(const QString &ext)
{
    // Extensions are compared lowercased and with their dot; anything not listed is None, and no
    // declaration is looked for.
    static const QSet<QString> pages = {".html", ".htm", ".asp", ".inc", ".asa", ".shtml", ".xhtml", ".php", ".hta"};
    static const QSet<QString> xml = {".xml", ".wsf", ".svg", ".xsl", ".xslt", ".rss"};
    const QString e = ext.toLower();
    if (pages.contains(e))
        return TCharsetKind::Html;
    if (e == u".css")
        return TCharsetKind::Css;
    if (xml.contains(e))
        return TCharsetKind::Xml;
    return TCharsetKind::None;
}

TCharsetDeclaration findCharsetDeclaration(QStringView text, TCharsetKind kind)
{
    text = text.first(std::min(text.size(), kDeclarationReach));
    switch (kind) {
    case TCharsetKind::Html: {
        // An XML declaration at the start of an HTML page takes precedence over any meta tag.
        const TCharsetDeclaration x = xmlDeclaration(text);
        return x.found() ? x : metaDeclaration(text);
    }
    case TCharsetKind::Css:
        return cssDeclaration(text);
    case TCharsetKind::Xml:
        return xmlDeclaration(text);
    case TCharsetKind::None:
        break;
    }
    return {};
}

bool encodingForCharset(const QString &name, TextEncoding *out)
{
    static const QSet<QString> utf8 = {"utf-8", "utf8", "unicode-1-1-utf-8"};
    static const QSet<QString> cp1252 = {"windows-1252", "cp1252", "x-cp1252", "iso-8859-1", "iso8859-1",
                                         "iso_8859-1", "latin1", "l1", "us-ascii", "ascii", "ansi_x3.4-1968"};
    // Names outside both sets return false and leave *out untouched. out may be null when only the
    // test is wanted.
    const QString n = name.trimmed().toLower();
    TextEncoding e;
    if (utf8.contains(n))
        e = TextEncoding::Utf8;
    else if (cp1252.contains(n))
        e = TextEncoding::Cp1252;
    else
        return false;
    if (out)
        *out = e;
    return true;
}

namespace {

bool isMarked(TextEncoding e)
{
    return e == TextEncoding::Utf8Bom || e == TextEncoding::Utf16LE || e == TextEncoding::Utf16BE;
}

// The highest character XML's narrow charsets hold; 0 for the others.
char32_t xmlLimit(TCharsetKind kind, const QString &name)
{
    static const QSet<QString> latin1 = {"iso-8859-1", "iso8859-1", "iso_8859-1", "latin1", "l1"};
    static const QSet<QString> ascii = {"us-ascii", "ascii", "ansi_x3.4-1968"};
    if (kind != TCharsetKind::Xml)
        return 0;
    const QString n = name.trimmed().toLower();
    // For example, an XML "ASCII" declaration gives 0x7F. HTML and CSS get 0, so for them any
    // character with a Windows-1252 byte is held.
    return latin1.contains(n) ? 0xFF : ascii.contains(n) ? 0x7F : 0;
}

// The first character (as text) the declared Windows-1252 family cannot hold.
QString firstUnheld(TCharsetKind kind, const QString &name, QStringView text)
{
    const char32_t limit = xmlLimit(kind, name);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text[i].unicode();
        int length = 1;
        // A surrogate pair is judged as one code point and reported as both units; a lone
        // surrogate is judged as itself.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        if (Cp1252::byteFor(code) < 0 || (limit && code > limit))
            return text.mid(i, length).toString();
        i += length - 1;
    }
    return QString();
}

} // namespace

QString effectiveCharset(const QString &declared, TCharsetKind kind)
{
    // An XML file without a declaration counts as declaring "utf-8"; HTML and CSS keep an empty
    // name.
    return kind == TCharsetKind::Xml && declared.isEmpty() ? QStringLiteral("utf-8") : declared;
}

TCharsetDecision decideCharset(TCharsetKind kind, const QString &declared, const QString &text, TextEncoding readAs)
{
    TextEncoding wanted;
    // With a marked encoding, or no known declaration, TextFile::encodingForSave decides alone and
    // neither flag is set.
    if (isMarked(readAs) || !encodingForCharset(declared, &wanted))
        return {TextFile::encodingForSave(text, readAs), false, false};
    // The third value is true only when some character has no place in the declared Windows-1252
    // family. A UTF-8 declaration can hold everything.
    if (wanted == TextEncoding::Cp1252)
        return {wanted, true, !firstUnheld(kind, declared, text).isEmpty()};
    return {wanted, true, false};
}

TCharsetDecision decideCharset(const QString &declared, const QString &text, TextEncoding readAs)
{
    return decideCharset(TCharsetKind::Html, declared, text, readAs);
}

TCharsetDecision decideDocumentCharset(const QString &text, const QString &ext, TextEncoding readAs)
{
    const TCharsetKind kind = charsetKindFor(ext);
    return decideCharset(kind, effectiveCharset(findCharsetDeclaration(text, kind).name, kind), text, readAs);
}

TCharsetDecision decideSaveCharset(const QString &text, const QString &ext, TextEncoding readAs,
                                   const std::optional<QString> &readDeclaration)
{
    const TCharsetKind kind = charsetKindFor(ext);
    const QString name = effectiveCharset(findCharsetDeclaration(text, kind).name, kind);
    // With no recorded declaration, or one that has changed since, the current declaration rules.
    if (!readDeclaration || effectiveCharset(*readDeclaration, kind) != name)
        return decideCharset(kind, name, text, readAs);
    // The declaration is the one read: so is the encoding, also where the
    // bytes were not what the page declares (the user has said so at the
    // first save).
    TextEncoding wanted;
    // Same declaration as at load but read differently, e.g. declared utf-8 yet read as
    // Windows-1252: the read encoding is kept through encodingForSave instead of switching.
    if (!isMarked(readAs) && encodingForCharset(name, &wanted) && wanted != readAs)
        return {TextFile::encodingForSave(text, readAs), false, false};
    return decideCharset(kind, name, text, readAs);
}

TCharsetReading readCharset(QByteArrayView bytes, const QString &ext)
{
    TCharsetReading r;
    // The detected encoding stands for marked files and for extensions with no declaration syntax.
    r.encoding = TextFile::documentEncodingOf(bytes);
    const TCharsetKind kind = charsetKindFor(ext);
    if (isMarked(r.encoding) || kind == TCharsetKind::None)
        return r;
    // Declarations are ASCII, so the bytes read as Latin-1 show them at the
    // same places whatever the real encoding.
    const QString head = QString::fromLatin1(bytes.first(std::min(bytes.size(), kDeclarationReach)));
    r.declared = findCharsetDeclaration(head, kind).name;
    TextEncoding wanted;
    // Nothing changes when the declaration is unknown, absent (except XML, which implies utf-8) or
    // already agrees with detection.
    if (!encodingForCharset(effectiveCharset(r.declared, kind), &wanted) || wanted == r.encoding)
        return r;
    // A Windows-1252-family declaration is trusted even when the bytes would also pass as UTF-8.
    if (wanted == TextEncoding::Cp1252) {
        r.encoding = TextEncoding::Cp1252;
        return r;
    }
    if (bytes.isValidUtf8()) {
        r.encoding = TextEncoding::Utf8;
        return r;
    }
    // Not UTF-8 as declared: read as Windows-1252, where every byte is a
    // character, so a save as read gives back the same bytes.
    r.encoding = TextEncoding::Cp1252;
    r.disagrees = true;
    return r;
}

QString disagreementText(const QString &fileName, const TCharsetReading &reading, const QString &ext)
{
    // An XML file with no declaration reaches here through the implied utf-8, so its message has
    // no name to quote.
    if (reading.declared.isEmpty() && charsetKindFor(ext) == TCharsetKind::Xml)
        return QStringLiteral("Filen %1 har ingen erklæring af tegnsættet og skal derfor være UTF-8, men den er "
                              "ikke skrevet i UTF-8 og er hentet som Windows-1252.")
            .arg(fileName);
    return QStringLiteral("Filen %1 erklærer tegnsættet %2, men den er ikke skrevet i UTF-8 og er hentet som "
                          "Windows-1252.")
        .arg(fileName, reading.declared);
}

bool settleDisagreement(const QString &fileName, const TCharsetReading &reading, const QString &ext,
                        TextEncoding *encoding, const std::function<bool(const QString &question)> &ask)
{
    // The questions come in order: keep the encoding as read, then UTF-8. If both are declined it
    // returns false with *encoding untouched.
    if (ask(disagreementText(fileName, reading, ext)
            + QStringLiteral("\rSkal den gemmes som Windows-1252, som den blev hentet?"))) {
        *encoding = reading.encoding;
        return true;
    }
    if (ask(QStringLiteral("Skal filen %1 i stedet gemmes som UTF-8?").arg(fileName))) {
        *encoding = TextEncoding::Utf8;
        return true;
    }
    return false;
}

// Gathers runs of characters that have a Windows-1252 byte and decodes each run's bytes again as
// UTF-8 where the bytes form a valid sequence, keeping the rest as they were. Characters with no
// such byte, and surrogates, end a run and are copied unchanged.
QString asUtf8WhereValid(const QString &text)
{
    QString out;
    out.reserve(text.size());
    QByteArray run;
    auto flush = [&] {
        const auto *b = reinterpret_cast<const unsigned char *>(run.constData());
        const qsizetype n = run.size();
        for (qsizetype i = 0; i < n;) {
            const unsigned char lead = b[i];
            // The lead byte gives the sequence length. For example, 0xC3 followed by 0xA9 is a
            // valid two-byte sequence and becomes one character, while 0xC3 followed by 0x61 fails
            // and both are kept as their Windows-1252 characters.
            const int length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4 : 1;
            if (length > 1 && i + length <= n && QByteArrayView(run).sliced(i, length).isValidUtf8()) {
                out += QString::fromUtf8(run.constData() + i, length);
                i += length;
            } else {
                out += QChar(Cp1252::charFor(lead));
                ++i;
            }
        }
        run.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = Cp1252::byteFor(text[i].unicode());
        if (byte >= 0 && !text[i].isSurrogate()) {
            run.append(char(byte));
            continue;
        }
        flush();
        out += text[i];
    }
    flush();
    return out;
}

bool settleOutgrownCp1252(const QString &fileName, const QString &text, const QString &ext, TextEncoding readAs,
                          const std::optional<QString> &readDeclaration, bool *toUtf8,
                          const std::function<bool(const QString &question)> &ask)
{
    *toUtf8 = false;
    const TCharsetKind kind = charsetKindFor(ext);
    // This only applies to a file read as Windows-1252 with a recorded declaration and a kind that
    // can declare one.
    if (readAs != TextEncoding::Cp1252 || !readDeclaration || kind == TCharsetKind::None)
        return true;
    const QString name = effectiveCharset(findCharsetDeclaration(text, kind).name, kind);
    TextEncoding wanted;
    // Continues only if the declaration is unchanged since load and names UTF-8, i.e. a file whose
    // declaration was already overruled when it was read.
    if (name != effectiveCharset(*readDeclaration, kind) || !encodingForCharset(name, &wanted)
        || wanted != TextEncoding::Utf8)
        return true;
    // Html with an empty name gives limit 0, so only the Windows-1252 table is checked.
    const QString unheld = firstUnheld(TCharsetKind::Html, QString(), text);
    if (unheld.isEmpty())
        return true;
    if (!ask(QStringLiteral("Filen %1 kan ikke længere gemmes som Windows-1252, som den blev hentet: tegnet %2 "
                            "findes ikke i det tegnsæt.\rSkal den gemmes som UTF-8, som den erklærer?")
                 .arg(fileName, unheld)))
        return false;
    *toUtf8 = true;
    return true;
}

TextEncoding declaredDocumentEncoding(QByteArrayView bytes, const QString &ext)
{
    return readCharset(bytes, ext).encoding;
}

DecodedText decodeDeclaredDocument(const QByteArray &bytes, const QString &ext)
{
    const TextEncoding encoding = declaredDocumentEncoding(bytes, ext);
    // The mark length is clamped, so a file shorter than its mark decodes from its end as empty
    // text instead of slicing out of range.
    const qsizetype start = std::min(bytes.size(), TextFile::textStartFor(encoding));
    return {TextFile::decodeText(QByteArrayView(bytes).sliced(start), encoding), encoding};
}

std::vector<TCharsetEdit> characterReferenceEdits(const QString &crlfText)
{
    std::vector<TCharsetEdit> edits;
    int breaks = 0;
    const qsizetype n = crlfText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = crlfText[i];
        // A CR LF pair counts as one document position, which is why `breaks` is subtracted from
        // pos.
        if (c == u'\r' && i + 1 < n && crlfText[i + 1] == u'\n') {
            ++breaks;
            continue;
        }
        char32_t code = c.unicode();
        int length = 1;
        if (c.isHighSurrogate() && i + 1 < n && crlfText[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, crlfText[i + 1]);
            length = 2;
        }
        if (Cp1252::byteFor(code) < 0)
            edits.push_back({int(i) - breaks, length, QStringLiteral("&#%1;").arg(quint32(code)), i});
        i += length - 1;
    }
    // Reversing puts the last edit first, so replacing it never shifts an earlier one's position.
    std::reverse(edits.begin(), edits.end());
    return edits;
}

std::vector<TCharsetEdit> pageReferenceEdits(const QString &crlfText, QString *unheldInCode)
{
    const std::vector<TZoneStykke> zoner = kodeZoner(crlfText);
    std::vector<TCharsetEdit> edits;
    for (TCharsetEdit &e : characterReferenceEdits(crlfText)) {
        const TKodeZone z = zoneAt(zoner, e.at);
        if (z == TKodeZone::Tekst || z == TKodeZone::Vaerdi)
            edits.push_back(std::move(e));
        else if (unheldInCode)
            *unheldInCode = crlfText.mid(e.at, e.length);   // last first: ends on the first
    }
    return edits;
}

QString withEdits(QString crlfText, const std::vector<TCharsetEdit> &edits)
{
    // Positions are indices into the CR LF text, and the reverse order keeps each one valid.
    for (const TCharsetEdit &e : edits)
        crlfText.replace(e.at, e.length, e.text);
    return crlfText;
}

void applyEdits(TDocText &doc, const std::vector<TCharsetEdit> &edits)
{
    if (edits.empty())
        return;
    TFortrydTrin trin(doc);
    int caret = doc.SelStart();
    int shift = 0;
    for (const TCharsetEdit &e : edits) {
        doc.setSelStart(e.pos);
        doc.setSelLength(e.length);
        doc.setSelText(e.text);
        // Only edits before the caret move it. For example, caret 10 and a one-unit replacement at
        // 4 by "&#1234;" give shift 6 and caret 16.
        if (e.pos < caret)
            shift += int(e.text.size()) - e.length;
    }
    doc.setSelStart(caret + shift);
}

TCharsetPlan planDeclaredCharset(const QString &text, const QString &ext, TextEncoding readAs,
                                 const std::optional<QString> &readDeclaration,
                                 const std::function<bool(const QString &question)> &ask)
{
    TCharsetPlan plan;
    // When nothing needs asking, the plan is returned as constructed, with no edits.
    if (!decideSaveCharset(text, ext, readAs, readDeclaration).ask)
        return plan;
    const TCharsetKind kind = charsetKindFor(ext);
    const TCharsetDeclaration decl = findCharsetDeclaration(text, kind);
    const QString why = QStringLiteral("Dokumentet erklærer tegnsættet %1, som ikke kan rumme alle dets tegn "
                                       "(for eksempel %2).\r")
                            .arg(decl.name, firstUnheld(kind, decl.name, text));
    const QString utf8Question = QStringLiteral("Skal dokumentet gemmes som UTF-8, og erklæringen ændres til utf-8?");
    QString question = why + utf8Question;
    if (kind == TCharsetKind::Html) {
        QString inCode;
        std::vector<TCharsetEdit> edits = pageReferenceEdits(text, &inCode);
        // Character references are offered first only when every unheld character is in text or an
        // attribute value; if they are declined, the UTF-8 question follows without repeating the
        // reason.
        if (inCode.isEmpty()) {
            if (ask(why + QStringLiteral("Skal de tegn skrives som tegnreferencer (&#N;)?"))) {
                plan.edits = std::move(edits);
                return plan;
            }
            question = utf8Question;
        } else {
            question = why
                       + QStringLiteral("Tegnet %1 står i script, typografi eller serverkode, hvor en tegnreference "
                                        "ikke virker, så siden må gemmes som UTF-8.\r")
                             .arg(inCode)
                       + utf8Question;
        }
    }
    if (!ask(question)) {
        plan.write = false;
        return plan;
    }
    // decl.at indexes the CR LF text; subtracting the pairs before it gives the document position.
    // For example, at 40 with two CR LF before it gives pos 38.
    const int breaks = int(QStringView(text).first(decl.at).count(u"\r\n"));
    plan.edits.push_back({int(decl.at) - breaks, int(decl.length), QStringLiteral("utf-8"), decl.at});
    return plan;
}

bool settleDeclaredCharset(TDocText &doc, const QString &ext, TextEncoding readAs,
                           const std::function<bool(const QString &question)> &ask)
{
    // Without a recorded declaration, decideSaveCharset always follows the declaration currently
    // in the text.
    const TCharsetPlan plan = planDeclaredCharset(doc.Text(), ext, readAs, std::nullopt, ask);
    if (plan.write)
        applyEdits(doc, plan.edits);
    return plan.write;
}

} // namespace taglund
