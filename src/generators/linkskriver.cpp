/*
 * Turns the link box's values into writer calls and code lines, and reads and writes "links.txt".
 * linkSkrivninger builds a list of TTekstSkrivning entries, and skrivTekster replays them in order
 * through Tinfotag::UdskrivTekst. linkCssLinjer builds the lines for the empty CSS rules. The
 * settings functions store only top and left, with top written first.
 */
#include "generators/linkskriver.h"
#include "core/text/textfile.h"
#include "html/infotag.h"

#include <QFileInfo>

namespace taglund {

const QStringList &linkOmgivende()
{
    // The order of this list fixes the order of the start tags. linkSkrivninger writes the end
    // tags in the reverse order, so the wrappers nest properly.
    static const QStringList l{QStringLiteral("section"), QStringLiteral("blockquote"), QStringLiteral("p"),
                               QStringLiteral("div"),     QStringLiteral("span"),       QStringLiteral("pre"),
                               QStringLiteral("nav")};
    return l;
}

const QStringList &linkTargets()
{
    static const QStringList l{QStringLiteral("_blank"), QStringLiteral("_parent"), QStringLiteral("_self"),
                               QStringLiteral("_top"), QStringLiteral("Framename")};
    return l;
}

namespace {

// A value typed into a double-quoted attribute keeps the attribute whole.
QString attributVaerdi(const QString &typed)
{
    QString s = typed;
    // For example, `a"b` becomes `a&quot;b`, so the typed value cannot close the href or src quote
    // early.
    return s.replace(u'"', QStringLiteral("&quot;"));
}

} // namespace

QString linkAntal(const QString &typed)
{
    QString digits;
    // Only ASCII digits are kept, and at most kMaxTaelCifre of them. For example, "1a2" becomes
    // "12", while "abc" and "" both become "1".
    for (const QChar c : typed)
        if (c >= u'0' && c <= u'9' && digits.size() < kMaxTaelCifre)
            digits += c;
    return digits.isEmpty() ? QStringLiteral("1") : digits;
}

TTekstSkrivninger linkSkrivninger(TLinkValg &v)
{
    TTekstSkrivninger out;
    const QString link = attributVaerdi(v.link);
    // Kinds 4 and 5 give a single write: head plus address, then the tail. The caret is remembered
    // between the two and restored afterwards, so it ends just after the address. v.antal is not
    // touched for these kinds.
    if (v.slags == 4 || v.slags == 5) {
        const QString head = v.slags == 4 ? QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"")
                                          : QStringLiteral("<script type=\"text/javascript\" src=\"");
        const QString tail = v.slags == 4 ? QStringLiteral("\">") : QStringLiteral("\"></script>");
        out << TTekstSkrivning{head + link, tail, true, true, false};
        return out;
    }
    // Any kind outside 1 to 5 writes nothing and leaves v.antal as it was.
    if (v.slags < 1 || v.slags > 3)
        return out;
    v.antal = linkAntal(v.antal);
    const int n = v.antal.toInt();
    // With two or more anchors, a non-empty address or text is replaced by the placeholder "LINK"
    // or "TEKST"; an empty one stays empty. For example, n=3 and link "x.html" give three anchors
    // with href="LINK".
    const QString l = n >= 2 && !link.isEmpty() ? QStringLiteral("LINK") : link;
    const QString t = n >= 2 && !v.tekst.isEmpty() ? QStringLiteral("TEKST") : v.tekst;
    // Kind 1 is the name anchor, and it never gets a target, even when medtagTarget is set.
    QString tail = v.medtagTarget && v.slags != 1
                       ? QStringLiteral("\" target=\"") + v.target + QStringLiteral("\">") + t + QStringLiteral("</a>")
                       : QStringLiteral("\">") + t + QStringLiteral("</a>");
    if (v.slags == 3)
        tail += QStringLiteral("<br>");
    const QString head = (v.slags == 1 ? QStringLiteral("<a name=\"") : QStringLiteral("<a href=\"")) + l;

    QStringList wrappers;
    for (const QString &w : linkOmgivende())
        if (v.omgivende.contains(w))
            wrappers << w;
    for (const QString &w : std::as_const(wrappers))
        out << TTekstSkrivning{u'<' + w + u'>', QString(), false, false, true};
    // Only the first anchor remembers the caret, and that is the point after its head, inside the
    // quotes. Each anchor ends with a line break.
    for (int i = 0; i < n; ++i)
        out << TTekstSkrivning{head, tail, i == 0, false, true};
    for (auto it = wrappers.crbegin(); it != wrappers.crend(); ++it)
        out << TTekstSkrivning{QStringLiteral("</") + *it + u'>', QString(), false, false, true};
    // The final empty write returns the caret to that remembered point. It is written only when n
    // > 0; with "0", only the wrapper tags are written.
    if (n > 0)
        out << TTekstSkrivning{QString(), QString(), false, true, false};
    return out;
}

TKodeLinjer linkCssLinjer(const TLinkValg &v)
{
    QStringList texts;
    if (v.medtagStyle)
        texts << QStringLiteral("<style type=\"text/css\">");
    texts << QStringLiteral("a{}") << QStringLiteral("a:visited{}") << QStringLiteral("a:hover{}")
          << QStringLiteral("a:active{}") << QStringLiteral("a:focus{}");
    if (v.medtagStyle)
        texts << QStringLiteral("</style>");
    TKodeLinjer out;
    for (int i = 0; i < texts.size(); ++i)
        out << TKodeLinje{texts[i], i + 1 < texts.size()};
    return out;
}

void skrivTekster(Tinfotag &writer, const TTekstSkrivninger &writes)
{
    for (const TTekstSkrivning &w : writes)
        writer.UdskrivTekst(w.s1, w.s2, w.getCurpos, w.setCurpos, w.newLine);
}

TLinkIndstillinger laesLinkIndstillinger(const QString &path)
{
    TLinkIndstillinger s;
    // A missing file gives the defaults, top 8 and left 8.
    if (!QFileInfo::exists(path))
        return s;
    SettingsReader r = SettingsReader::fromFile(path);
    // A damaged line stops reading; what was read before it is kept.
    int top = 0, left = 0;
    // Left is read only after top has been read, so a file holding a single number changes top
    // alone.
    if (r.number(top)) {
        s.top = top;
        if (r.number(left))
            s.left = left;
    }
    return s;
}

bool gemLinkIndstillinger(const QString &path, const TLinkIndstillinger &s, QString *error)
{
    // The order here, top then left, must match the order that laesLinkIndstillinger reads.
    return SettingsWriter().number(s.top).number(s.left).save(path, error);
}

} // namespace taglund
