/*
 * Cuts an HTML-like page into stretches of text, attribute value, code and markup in one
 * left-to-right scan. Scanner::run stops only at '<' and hands off to server code, comments, CDATA
 * or tags; tag and value walk through the attributes and call serverCode wherever "<%" or "<?"
 * appears. Every piece goes through put, which first marks the gap since m_done as Tekst and then
 * moves m_done forward, and add joins a piece to the one before when the zone matches and they
 * touch. zoneAt finds the piece at a position by binary search on the ends.
 */
#include "core/text/kodezoner.h"

#include <QString>

#include <algorithm>

namespace taglund {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

class Scanner {
public:
    explicit Scanner(QStringView text) : t(text), n(text.size()) {}

    std::vector<TZoneStykke> run()
    {
        qsizetype i = 0;
        while (i < n) {
            if (t[i] != u'<') {
                ++i;
                continue;
            }
            const qsizetype start = i;
            if (at(i, u"<%") || at(i, u"<?")) {
                i = serverCode(i);
            } else if (at(i, u"<!--")) {
                i = until(i + 4, u"-->");
                put(start, i, TKodeZone::Opmaerkning);
            } else if (at(i, u"<![CDATA[")) {
                i = until(i + 9, u"]]>");
                put(start, i, TKodeZone::Opmaerkning);
            } else if (at(i, u"<!") || (i + 1 < n && (isAsciiLetter(t[i + 1]) || t[i + 1] == u'/'))) {
                i = tag(i);
            } else {
                ++i;   // a lone "<" is text
            }
        }
        // A final empty put marks whatever follows the last construct as Tekst.
        put(n, n, TKodeZone::Tekst);
        return std::move(out);
    }

private:
    bool at(qsizetype i, QStringView word) const
    {
        // Bounds are checked first, so a word reaching past the end never matches; case is
        // ignored, so "<![cdata[" counts too.
        return i + word.size() <= n && t.mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0;
    }

    // The index after `close`, or the end of the text.
    qsizetype until(qsizetype from, QStringView close) const
    {
        const qsizetype c = t.indexOf(close, from, Qt::CaseInsensitive);
        return c < 0 ? n : c + close.size();
    }

    // Marks [start, end) as `zone`; what lies between the last mark and
    // `start` is text.
    void put(qsizetype start, qsizetype end, TKodeZone zone)
    {
        // Text between marks is never emitted on its own; it appears only when the next mark
        // arrives, and m_done only grows.
        if (start > m_done)
            add(m_done, start, TKodeZone::Tekst);
        if (end > start)
            add(start, end, zone);
        m_done = std::max(m_done, end);
    }

    void add(qsizetype start, qsizetype end, TKodeZone zone)
    {
        // Joining: single-character Opmaerkning marks at 5, 6 and 7 become one piece from 5 to 8.
        if (!out.empty() && out.back().zone == zone && out.back().end == start)
            out.back().end = end;
        else
            out.push_back({start, end, zone});
    }

    qsizetype serverCode(qsizetype i)
    {
        // t[i + 1] exists because run calls this only after at() matched two characters.
        const qsizetype end = until(i + 2, t[i + 1] == u'%' ? QStringView(u"%>") : QStringView(u"?>"));
        put(i, end, TKodeZone::Kode);
        return end;
    }

    // A tag from its "<": the markup, its attribute values, and for
    // <script> and <style> the contents up to the end tag.
    qsizetype tag(qsizetype i)
    {
        const qsizetype start = i;
        const bool endTag = t[i + 1] == u'/';
        qsizetype p = i + (endTag ? 2 : 1);
        const qsizetype nameAt = p;
        // The name stops at a blank, '>', '/' or server code, so in "<a<%x%>" the server code gets
        // its own zone.
        while (p < n && !isBlank(t[p]) && t[p] != u'>' && t[p] != u'/' && !at(p, u"<%"))
            ++p;
        const QStringView name = t.mid(nameAt, p - nameAt);
        put(start, p, TKodeZone::Opmaerkning);
        while (p < n && t[p] != u'>') {
            if (at(p, u"<%") || at(p, u"<?")) {
                p = serverCode(p);
                continue;
            }
            // Every character in the tag other than '=', attribute names included, is marked as
            // markup one at a time, and add joins these into one piece.
            if (t[p] != u'=') {
                put(p, p + 1, TKodeZone::Opmaerkning);
                ++p;
                continue;
            }
            put(p, p + 1, TKodeZone::Opmaerkning);
            ++p;
            while (p < n && isBlank(t[p]))
                ++p;
            p = value(p);
        }
        if (p < n) {
            put(p, p + 1, TKodeZone::Opmaerkning);
            ++p;
        }
        // Script and style content runs up to the next "</" plus the name, which is not consumed,
        // so the next turn of run reads it as an end tag; without such an end tag the content runs
        // to the end.
        if (!endTag && (name.compare(u"script", Qt::CaseInsensitive) == 0
                        || name.compare(u"style", Qt::CaseInsensitive) == 0)) {
            QString close = QStringLiteral("</") + name.toString();
            const qsizetype c = t.indexOf(close, p, Qt::CaseInsensitive);
            const qsizetype end = c < 0 ? n : c;
            put(p, end, TKodeZone::Kode);
            return end;
        }
        return p;
    }

    // An attribute value from its first character; server code inside it
    // stays code, also when it holds the quote that ends the value.
    qsizetype value(qsizetype p)
    {
        if (p >= n)
            return p;
        const QChar quote = t[p];
        const bool quoted = quote == u'"' || quote == u'\'';
        if (quoted) {
            put(p, p + 1, TKodeZone::Opmaerkning);
            ++p;
        }
        qsizetype from = p;
        while (p < n) {
            if (at(p, u"<%") || at(p, u"<?")) {
                put(from, p, TKodeZone::Vaerdi);
                p = serverCode(p);
                from = p;
                continue;
            }
            // An unquoted value ends at a blank or '>', and a quoted one at its own quote; a quote
            // inside server code is passed over together with the code.
            if (quoted ? t[p] == quote : (isBlank(t[p]) || t[p] == u'>'))
                break;
            ++p;
        }
        put(from, p, TKodeZone::Vaerdi);
        if (quoted && p < n) {
            put(p, p + 1, TKodeZone::Opmaerkning);
            ++p;
        }
        return p;
    }

    QStringView t;
    qsizetype n;
    qsizetype m_done = 0;
    std::vector<TZoneStykke> out;
};

} // namespace

std::vector<TZoneStykke> kodeZoner(QStringView text)
{
    return Scanner(text).run();
}

TKodeZone zoneAt(const std::vector<TZoneStykke> &stykker, qsizetype at)
{
    // upper_bound with `a < s.end` finds the first piece that ends after at, which is the one
    // holding it: with pieces [0,5) and [5,9), position 5 gives the second. Past the last piece
    // the answer is Tekst.
    const auto it = std::upper_bound(stykker.begin(), stykker.end(), at,
                                     [](qsizetype a, const TZoneStykke &s) { return a < s.end; });
    return it == stykker.end() ? TKodeZone::Tekst : it->zone;
}

} // namespace taglund
