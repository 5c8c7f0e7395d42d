/*
 * Turns a plain-text or RTF file into lines of HTML text. The input first becomes THtmlLinje
 * values: text, alignment, pixel indent, and runs of character format that each end at an
 * exclusive position. These come either from a QTextDocument filled by readRtf or from plain lines
 * that all share the given font. Converter then walks the lines once. A div carries each
 * paragraph's alignment, indent, font, size and colour; a span carries only what a character
 * differs in; b/i/u carry its style. Line ends become <br> at the end of the output line they
 * close, and blank runs alternate with &nbsp; so a browser keeps them.
 */
#include "html/rtfhtml.h"

#include "core/rtf/rtfparser.h"
#include "core/rtf/rtfreader.h"
#include "core/text/cp1252.h"
#include "core/text/doctext.h"
#include "core/text/textfile.h"
#include "html/infotag.h"

#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

namespace taglund {

namespace {

THtmlFormat formatOf(const QTextCharFormat &f, const QFont &fallback)
{
    THtmlFormat h;
    const QStringList families = f.fontFamilies().toStringList();
    h.font = families.isEmpty() ? fallback.family() : families.first();
    // A size of zero or less means the format sets none, so the document's default point size is
    // used.
    h.size = f.fontPointSize() > 0 ? f.fontPointSize() : fallback.pointSizeF();
    // No colour of its own is the automatic colour: black on paper.
    h.colour = f.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : f.foreground().color();
    // Bold means heavier than Medium, so DemiBold and heavier count, while Medium itself does not.
    h.bold = f.fontWeight() > QFont::Medium;
    h.italic = f.fontItalic();
    h.underline = f.fontUnderline();
    return h;
}

THtmlLinje::Align alignOf(Qt::Alignment a)
{
    const Qt::Alignment h = a & Qt::AlignHorizontal_Mask;
    // Centre is tested first; justified text and anything not right-aligned becomes Left.
    if (h & Qt::AlignHCenter)
        return THtmlLinje::Center;
    if (h & (Qt::AlignRight | Qt::AlignTrailing))
        return THtmlLinje::Right;
    return THtmlLinje::Left;
}

QString sizeText(double size)
{
    // The size is rounded to two decimals, then printed without trailing zeros: 12.0 gives "12",
    // 10.5 gives "10.5" and 11.333 gives "11.33".
    return QString::number(std::round(size * 100) / 100, 'g', 6);
}

QString alignText(THtmlLinje::Align a)
{
    switch (a) {
    case THtmlLinje::Right:
        return QStringLiteral("; text-align: right");
    case THtmlLinje::Center:
        return QStringLiteral("; text-align: center");
    case THtmlLinje::Left:
        break;
    }
    return QStringLiteral("; text-align: left");
}

// A value inside a double-quoted attribute: nothing in it may end the
// attribute or start markup, and characters Windows-1252 lacks become references.
QString attributVaerdi(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        char32_t ch = value[i].unicode();
        if (value[i].isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate())
            ch = QChar::surrogateToUcs4(value[i], value[++i]);
        switch (ch) {
        case u'&': out += QStringLiteral("&amp;"); continue;
        case u'<': out += QStringLiteral("&lt;"); continue;
        case u'>': out += QStringLiteral("&gt;"); continue;
        case u'"': out += QStringLiteral("&quot;"); continue;
        default: break;
        }
        // Any character below 0x20, tab included, is dropped, and so is a surrogate half without
        // its partner.
        if (ch < 0x20 || (ch >= 0xD800 && ch < 0xE000))
            continue;
        // For example, U+0085 lies in 0x80–0x9F and becomes "&#133;"; a character for which
        // Cp1252::byteFor gives no byte becomes a numeric reference the same way.
        if (Cp1252::byteFor(ch) < 0 || (ch >= 0x80 && ch < 0xA0))
            out += QStringLiteral("&#%1;").arg(uint(ch));
        else
            out += QChar(char16_t(ch));
    }
    return out;
}

// "font-family: 'name';" for the style attribute, or nothing for a name a
// quote would cut short (the browser then keeps the font it inherits).
QString fontFamily(const QString &font)
{
    // An empty name also yields nothing, so no empty font-family is ever written.
    if (font.isEmpty() || font.contains(u'\'') || font.contains(u'"'))
        return {};
    return QStringLiteral("font-family: '") + attributVaerdi(font) + QStringLiteral("';");
}

// Records which of bold, italic and underline are open; the three are compared as a whole to
// decide whether to reopen them.
struct Style {
    bool b = false, i = false, u = false;
    bool operator==(const Style &) const = default;
};

// The converter's state while one text is written.
class Converter {
public:
    // Holds the HTML lines written so far; RTF_HTML returns them as they stand when run ends.
    QStringList out;

    void run(const std::vector<THtmlLinje> &lines, const THtmlFremdrift &progress)
    {
        // Progress goes 5, then 10 after the first paragraph opens, then k*100/count after each
        // line (0 after the first), then 100.
        report(progress, 5);
        // With no lines nothing is opened; the closing steps below find nothing pending or open,
        // and out stays empty.
        if (!lines.empty()) {
            const THtmlLinje &first = lines.front();
            const THtmlFormat &f = first.formatAt(0);
            openParagraph(first, f);
            openFont(f);
            styleChange(styleOf(f));
        }
        report(progress, 10);
        const int count = int(lines.size());
        // As a worked case, lines "a", "" and "b" leave m_breaks at 1 and then 2. The first
        // character of "b" then writes "a<br><br>" as one output line before "b" starts its own.
        for (int k = 0; k < count; ++k) {
            const THtmlLinje &line = lines[size_t(k)];
            // Each line end before a line is one break; there is none before the first.
            if (k > 0)
                ++m_breaks;
            if (!line.text.isEmpty()) {
                const THtmlFormat &f = line.formatAt(0);
                // A new div opens only when alignment or indent changes. An empty line never opens
                // one, so a blank line stays in the paragraph it falls in.
                if (!m_divOpen || line.align != m_paraAlign || line.indent != m_paraIndent)
                    openParagraph(line, f);
                writeChars(line);
            }
            report(progress, k * 100 / count);
        }
        closeInline();
        flush();
        if (m_spanOpen)
            out << QStringLiteral("</span>");
        if (m_divOpen)
            out << QStringLiteral("</div>");
        report(progress, 100);
    }

private:
    static Style styleOf(const THtmlFormat &f) { return {f.bold, f.italic, f.underline}; }
    static void report(const THtmlFremdrift &p, int percent)
    {
        if (p)
            p(percent);
    }

    void writeChars(const THtmlLinje &line)
    {
        const QString &t = line.text;
        for (int i = 0; i < t.size(); ++i) {
            const THtmlFormat &f = line.formatAt(i);
            // The font is compared for each character, so a change in the middle of a line opens a
            // span at that point.
            if (f.font != m_font || f.size != m_size || f.colour != m_colour)
                openFont(f);
            // The first character after one or more line ends writes out the previous line with
            // its <br>s. Its style was closed first and is reopened just below for the new line.
            if (m_breaks > 0) {
                closeInline();
                flush();
                m_style = {};
            }
            if (styleOf(f) != m_style)
                styleChange(styleOf(f));
            char32_t ch = t[i].unicode();
            if (t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
                ch = QChar::surrogateToUcs4(t[i], t[i + 1]);
                ++i;
            }
            append(ch);
        }
    }

    void append(char32_t ch)
    {
        switch (ch) {
        case u'<':
            m_pending += QStringLiteral("&lt;");
            return;
        case u'>':
            m_pending += QStringLiteral("&gt;");
            return;
        case u'&':
            m_pending += QStringLiteral("&amp;");
            return;
        // A tab is kept as is; it is handled here, before the control-character test below that
        // would drop it.
        case u'\t':
            m_pending += u'\t';
            return;
        case 0xFFFC:  // an embedded object has no text
            return;
        default:
            break;
        }
        if (ch < 0x20 || (ch >= 0xD800 && ch < 0xE000))
            return;
        if (Cp1252::byteFor(ch) < 0 || (ch >= 0x80 && ch < 0xA0))
            m_pending += QStringLiteral("&#%1;").arg(uint(ch));
        else
            m_pending += QChar(char16_t(ch));
    }

    // Whatever is open is always closed first, so going from bold to bold-italic writes
    // "</b><b><i>".
    void styleChange(Style s)
    {
        closeInline();
        if (s.b)
            m_pending += QStringLiteral("<b>");
        if (s.i)
            m_pending += QStringLiteral("<i>");
        if (s.u)
            m_pending += QStringLiteral("<u>");
        m_style = s;
    }

    // Tags close in the reverse of styleChange's order (u, i, b), so they nest properly.
    void closeInline()
    {
        if (m_style.u)
            m_pending += QStringLiteral("</u>");
        if (m_style.i)
            m_pending += QStringLiteral("</i>");
        if (m_style.b)
            m_pending += QStringLiteral("</b>");
        m_style = {};
    }

    // Writes the pending text as one line. The text after a line end starts
    // a line, where a leading blank would vanish in the browser.
    void flush()
    {
        // The count is taken before the loop runs m_breaks down to zero, and it decides whether
        // the next pending text begins a new line.
        const bool breaks = m_breaks > 0;
        for (; m_breaks > 0; --m_breaks)
            m_pending += QStringLiteral("<br>");
        // With nothing pending, flush returns here and m_lineStart keeps its old value.
        if (m_pending.isEmpty())
            return;
        QString &t = m_pending;
        if (m_lineStart) {
            // Tags written before the blank do not count.
            int i = 0;
            // A '<' in m_pending only ever comes from a tag, because append escapes every '<' in
            // the text. Skipping '<'…'>' pairs therefore skips markup only.
            while (i < t.size() && t[i] == u'<') {
                const int close = int(t.indexOf(u'>', i));
                if (close < 0)
                    break;
                i = close + 1;
            }
            if (i < t.size() && t[i] == u' ')
                t.replace(i, 1, QStringLiteral("&nbsp;"));
        }
        // Blanks inside a tag are markup, not text; a tag between two blanks
        // of the text does not end their run.
        QString done;
        done.reserve(t.size() + 16);
        // run counts blanks in a row outside tags, and every second one becomes &nbsp;. Three
        // blanks thus give " &nbsp; ", and a browser shows all three.
        int run = 0;
        bool inTag = false;
        for (QChar c : t) {
            if (inTag) {
                done += c;
                inTag = c != u'>';
            } else if (c == u'<') {
                done += c;
                inTag = true;
            } else if (c == u' ') {
                done += run % 2 == 1 ? QStringLiteral("&nbsp;") : QStringLiteral(" ");
                ++run;
            } else {
                done += c;
                run = 0;
            }
        }
        out << done;
        t.clear();
        m_lineStart = breaks;
    }

    void openParagraph(const THtmlLinje &line, const THtmlFormat &f)
    {
        closeInline();
        flush();
        if (m_spanOpen) {
            out << QStringLiteral("</span>");
            m_spanOpen = false;
        }
        if (m_divOpen)
            out << QStringLiteral("</div>");
        // The indent is in pixels; without its unit a browser drops it.
        QString family = fontFamily(f.font);
        // fontFamily ends with ';' for use in a span. Here that ';' is cut and "; " put in front,
        // matching the other parts of the div's style.
        if (!family.isEmpty())
            family = QStringLiteral("; ") + family.chopped(1);
        out << QStringLiteral("<div style=\"margin-left: ") + QString::number(line.indent) + QStringLiteral("px")
                   + alignText(line.align) + family + QStringLiteral("; font-size: ") + sizeText(f.size)
                   + QStringLiteral("pt; color: ") + Tinfotag::GetColor(f.colour) + QStringLiteral(";\">");
        // The paragraph's font, size and colour become the baseline. openFont later writes a span
        // only for what differs from them, and the current values start equal to it, so no span
        // opens at once.
        m_divOpen = true;
        m_lineStart = true;
        m_paraAlign = line.align;
        m_paraIndent = line.indent;
        m_paraFont = m_font = f.font;
        m_paraSize = m_size = f.size;
        m_paraColour = m_colour = f.colour;
    }

    // A font element opened inside a line continues that line: a line end
    // in the output is a blank in the browser, and would split a word.
    void openFont(const THtmlFormat &f)
    {
        closeInline();
        // midLine means text is pending and no line end is waiting. The span tags then go into
        // m_pending and stay on the same output line; otherwise the pending line is flushed and
        // the tags become lines of their own.
        const bool midLine = m_breaks == 0 && !m_pending.isEmpty();
        if (!midLine)
            flush();
        auto write = [&](const QString &tag) {
            if (midLine)
                m_pending += tag;
            else
                out << tag;
        };
        if (m_spanOpen) {
            write(QStringLiteral("</span>"));
            m_spanOpen = false;
        }
        QString style;
        // A character back at the paragraph's font, size and colour gets no span: the old span is
        // closed and the style stays empty.
        if (f.font != m_paraFont)
            style += fontFamily(f.font);
        if (f.size != m_paraSize)
            style += QStringLiteral("font-size: ") + sizeText(f.size) + QStringLiteral("pt;");
        if (f.colour != m_paraColour)
            style += QStringLiteral("color: ") + Tinfotag::GetColor(f.colour) + u';';
        if (!style.isEmpty()) {
            write(QStringLiteral("<span style=\"") + style + QStringLiteral("\">"));
            m_spanOpen = true;
        }
        m_font = f.font;
        m_size = f.size;
        m_colour = f.colour;
    }

    // Holds the text of the current output line not yet written; flush moves it to out.
    QString m_pending;
    // Counts the line ends seen since the last flush; each becomes one <br>.
    int m_breaks = 0;
    // Tells whether the pending text starts a new line in the browser, where a leading blank would
    // be lost.
    bool m_lineStart = true;
    bool m_divOpen = false;
    bool m_spanOpen = false;
    Style m_style;
    // Holds the open div's alignment and indent; a line that differs in either opens a new div.
    THtmlLinje::Align m_paraAlign = THtmlLinje::Left;
    int m_paraIndent = 0;
    // The m_para* fields hold the open div's values, while m_font, m_size and m_colour hold the
    // values in effect now, which are the div's or those of an open span.
    QString m_paraFont, m_font;
    double m_paraSize = 0, m_size = 0;
    QColor m_paraColour, m_colour;
};

} // namespace

// Runs are in order with exclusive ends. With runs ending at 3 (A) and 5 (B), positions 0–2 give
// A, 3–4 give B, and any position past 5 still gives B. A line without runs gets a
// default-constructed format.
const THtmlFormat &THtmlLinje::formatAt(int i) const
{
    static const THtmlFormat none;
    for (const Run &r : runs)
        if (i < r.end)
            return r.format;
    return runs.empty() ? none : runs.back().format;
}

std::vector<THtmlLinje> htmlLinjerFraTekst(const QString &text, const QString &fontName, double fontSize)
{
    THtmlFormat f;
    f.font = fontName;
    f.size = fontSize;
    std::vector<THtmlLinje> lines;
    // Empty text gives no lines at all, without calling splitLines.
    const QStringList split = text.isEmpty() ? QStringList() : TextFile::splitLines(text);
    lines.reserve(size_t(split.size()));
    for (const QString &s : split) {
        THtmlLinje l;
        l.text = s;
        // One run ending at the line's length covers every character with the given font and size.
        l.runs.push_back({int(s.size()), f});
        lines.push_back(std::move(l));
    }
    return lines;
}

std::vector<THtmlLinje> htmlLinjerFraDokument(const QTextDocument &doc)
{
    std::vector<THtmlLinje> lines;
    const QFont fallback = doc.defaultFont();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        THtmlLinje proto;
        proto.align = alignOf(bf.alignment());
        // The left margin and first-line indent add up, rounded and never negative: 20.4 plus -30
        // gives 0.
        proto.indent = std::max(0, int(std::lround(bf.leftMargin() + bf.textIndent())));
        THtmlLinje cur = proto;
        auto endLine = [&] {
            // A line without characters still gets one empty run in the block's format. formatAt
            // then returns that format rather than the default, which run uses when the first line
            // is empty.
            if (cur.runs.empty())
                cur.runs.push_back({0, formatOf(b.charFormat(), fallback)});
            lines.push_back(std::move(cur));
            cur = proto;
        };
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const THtmlFormat f = formatOf(frag.charFormat(), fallback);
            const QString text = frag.text();
            // A soft line break inside the paragraph ends a logical line too.
            const QStringList parts = text.split(QChar::LineSeparator);
            // For example, a fragment "ab", then LineSeparator, then "c" ends one line after "ab"
            // and starts "c" on a new line with the same alignment and indent.
            for (int p = 0; p < parts.size(); ++p) {
                if (p > 0)
                    endLine();
                if (parts[p].isEmpty())
                    continue;
                cur.text += parts[p];
                // A fragment in the same format as the run before it extends that run instead of
                // adding a new one.
                if (!cur.runs.empty() && cur.runs.back().format == f)
                    cur.runs.back().end = int(cur.text.size());
                else
                    cur.runs.push_back({int(cur.text.size()), f});
            }
        }
        // Every block ends its last line here, so even an empty block yields one line, which
        // becomes a line end in the HTML.
        endLine();
    }
    // A document's last paragraph mark makes no line of its own.
    if (lines.size() == 1 && lines.front().text.isEmpty())
        lines.clear();
    return lines;
}

QStringList RTF_HTML(const std::vector<THtmlLinje> &linjer, const THtmlFremdrift &fremdrift)
{
    Converter c;
    c.run(linjer, fremdrift);
    return c.out;
}

TRtfHtmlResultat RTF_HTML(const QString &sourceFilename, const QString &fontName, double fontSize,
                          const THtmlFremdrift &fremdrift)
{
    TRtfHtmlResultat r;
    QByteArray bytes;
    // If the file cannot be read, r comes back carrying only the error that readBytes wrote, and
    // ok is not set here.
    if (!TextFile::readBytes(sourceFilename, bytes, &r.fejl))
        return r;
    // RTF input keeps its own fonts, with the document's default font as fallback; fontName and
    // fontSize are used only for plain text.
    if (looksLikeRtf(bytes)) {
        QTextDocument doc;
        const RtfReadResult read = readRtf(bytes, &doc);
        if (!read.readable) {
            r.fejl = read.error;
            return r;
        }
        r.linjer = RTF_HTML(htmlLinjerFraDokument(doc), fremdrift);
    } else {
        r.linjer = RTF_HTML(htmlLinjerFraTekst(TextFile::decodeDocument(bytes).text, fontName, fontSize), fremdrift);
    }
    r.ok = true;
    return r;
}

// Only '<' and '>' are replaced and '&' stays as it is, so a text that already holds "&lt;" comes
// back from gendanSpecialtegn as "<".
QString udskiftSpecialtegn(const QString &text)
{
    QString s = text;
    s.replace(u'<', QStringLiteral("&lt;"));
    s.replace(u'>', QStringLiteral("&gt;"));
    return s;
}

QString gendanSpecialtegn(const QString &text)
{
    QString s = text;
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    return s;
}

} // namespace taglund
