#pragma once
#include <QList>
#include <QString>
#include <functional>

namespace taglund {

class Tinfotag;
struct TSnippet;

// One line a generator writes with the code writer's line writer: the line
// replaces the caret's line; `newLine` ends it with a line break,
// `defCursPos` marks the caret after it and `setCursPos` returns there.
struct TKodeLinje {
    QString text;
    bool newLine = true;
    bool defCursPos = false;
    bool setCursPos = false;

    bool operator==(const TKodeLinje &) const = default;
};
using TKodeLinjer = QList<TKodeLinje>;

// Writes the lines at the caret of the writer's document, as one line at a
// time would: runs of lines without a caret mark go in as one piece of up to
// kLinjerPrStykke lines. After each piece `fremskridt` (when given) hears how
// many lines are written so far; answering false stops the writing there.
// Returns the number of lines written.
constexpr int kLinjerPrStykke = 2000;
qsizetype skrivLinjer(Tinfotag &writer, const TKodeLinjer &lines,
                      const std::function<bool(qsizetype skrevet)> &fremskridt = {});

// A write of more lines than this asks first and shows its progress.
constexpr int kStorSkrivning = 10000;

// Writes a catalogue item that writes text; false for the others.
bool writeSnippet(Tinfotag &writer, const TSnippet &s);

// Text the user typed, made safe as HTML text: "<" and ">" always, "&"
// unless it already begins a character reference the user wrote.
QString htmlText(const QString &typed);

// A count field's text as the generators read it: at most this many digits.
constexpr int kMaxTaelCifre = 3;
constexpr int kMaxTael = 999;
// The number of a count text, or -1 when it is not 1 to 3 digits.
int taelVaerdi(const QString &text);

} // namespace taglund
