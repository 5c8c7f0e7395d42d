#pragma once
#include <QStringView>
#include <vector>

namespace taglund {

// What a stretch of a page is, for what a character reference ("&#N;")
// means there: in text and attribute values the character it names, in
// script, style and server code (and in comments and the markup itself)
// nothing but its own six or seven letters.
enum class TKodeZone { Tekst, Vaerdi, Kode, Opmaerkning };

struct TZoneStykke {
    qsizetype start = 0;
    qsizetype end = 0;   // one past the last character
    TKodeZone zone = TKodeZone::Tekst;
    friend bool operator==(const TZoneStykke &, const TZoneStykke &) = default;
};

// The page cut into its stretches, in order and covering the whole text.
// Server code ("<% %>", "<? ?>") is found everywhere, also inside tags and
// attribute values; the contents of <script> and <style> run to their end
// tag. An unclosed construct runs to the end of the text.
std::vector<TZoneStykke> kodeZoner(QStringView text);

// The zone the character at `at` stands in; `stykker` as kodeZoner gives them.
TKodeZone zoneAt(const std::vector<TZoneStykke> &stykker, qsizetype at);

} // namespace taglund
