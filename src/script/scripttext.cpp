/*
 * Pure text helpers for the VBScript analyser: a table from numeric type codes to names, splitters
 * that cut a line at a character with or without regard to double quotes, a word splitter that
 * also counts quotes and brackets, a call splitter that separates a name from its bracketed
 * parameters, and the joining of lines continued with " _". Quote handling everywhere is one
 * toggle per double quote, so a doubled quote inside a string toggles twice and an unclosed quote
 * makes the rest of the text count as quoted. No function keeps state between calls.
 */
#include "script/scripttext.h"

namespace taglund::ScriptText {

namespace {

// One row of the code-to-name table; name points at a string literal.
struct TypeEntry {
    int code;
    const char *name;
};
// Searched linearly by code, so row order does not matter; codes 0 and 9 both name "?", and 250
// has no row, which gives it the empty name.
constexpr TypeEntry kTypes[] = {
    {0, "?"},         {1, "string"},          {2, "number"},           {3, "boolean"},
    {4, "date"},      {5, "array"},           {6, "keyvalue"},         {7, "itemvalue"},
    {8, "key"},       {9, "?"},               {10, "keys"},            {50, "object"},
    {51, "arguments"}, {52, "named"},         {53, "unnamed"},         {54, "network"},
    {55, "shell"},    {56, "environment"},    {57, "exec"},            {96, "createshortcut"},
    {97, "createscript"}, {98, "wshcontroller"}, {99, "dictionary"},   {100, "filesystemobject"},
    {101, "textstream"}, {102, "drive"},      {103, "drives"},         {104, "file"},
    {105, "files"},   {106, "folder"},        {107, "subfolders"},     {111, "item"},
    {112, "items"},
};

} // namespace

// Returns the name of the row with this code, or an empty string when no row matches; e.g. 99
// gives "dictionary" and 250 gives an empty string.
QString typeName(int code)
{
    for (const TypeEntry &t : kTypes)
        if (t.code == code)
            return QString::fromLatin1(t.name);
    return QString();
}

// 250 is accepted before the table search because the table has no row for it.
bool isKnownTypeCode(int code)
{
    if (code == kIngenType)
        return true;
    for (const TypeEntry &t : kTypes)
        if (t.code == code)
            return true;
    return false;
}

// Only "-" after trimming means no type; otherwise every digit is kept in order and all other
// characters are skipped, so "a1b2" gives 12 and " 51 " gives 51.
int typeCode(const QString &field)
{
    if (field.trimmed() == QLatin1String("-"))
        return kIngenType;
    // Digits taken together; a field of absurd length must not overflow.
    qint64 code = 0;
    bool any = false;
    for (QChar ch : field) {
        if (ch >= u'0' && ch <= u'9') {
            any = true;
            code = code * 10 + (ch.unicode() - u'0');
            // The value is checked after each digit; once it passes 1000000 the field is rejected
            // as 0, so a long digit run never overflows the 64-bit accumulator or the int result.
            if (code > 1000000)
                return 0;
        }
    }
    // A field with no digit at all, such as "x" or an empty one, yields 0.
    return any ? int(code) : 0;
}

// Example: splitAt(",a,,b,", ',') gives a, an empty part and b (leading comma dropped, empty
// middle part kept, empty tail dropped); splitAt("a:b:c", ':', 1) gives a and b:c.
QStringList splitAt(const QString &text, QChar c, int n)
{
    QStringList parts;
    int start = 0;
    int splits = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != c)
            continue;
        // Only a separator at position 0 is skipped this way; start moves past it so the first
        // part does not begin with it.
        if (i == 0) {
            start = 1;
            continue;
        }
        // Once n splits are made the loop stops and everything after the last split, separators
        // included, becomes the final part.
        if (n > 0 && splits >= n)
            break;
        parts << text.mid(start, i - start).trimmed();
        start = i + 1;
        ++splits;
    }
    // The tail is tested for emptiness before trimming, so a tail of blanks is added as an empty
    // part.
    const QString last = text.mid(start);
    if (!last.isEmpty())
        parts << last.trimmed();
    return parts;
}

// Example: for the text a,"b,c",,d the parts are a, "b,c" and d: the quotes stay in their part and
// the empty part between the two commas is dropped.
QStringList splitOutsideQuotes(const QString &text, QChar c)
{
    QStringList parts;
    bool inside = false;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'"')
            inside = !inside;
        else if (ch == c && !inside) {
            // i > start drops empty parts, both from a separator at the very start and from two
            // separators in a row.
            if (i > 0 && i > start)
                parts << text.mid(start, i - start);
            start = i + 1;
        }
    }
    // A trailing separator leaves start at text.size(), so no empty last part is added.
    if (start < text.size())
        parts << text.mid(start);
    return parts;
}

// An unclosed quote hides every later c; e.g. a,"b,c counts 1.
int countOutsideQuotes(const QString &text, QChar c)
{
    int n = 0;
    bool inside = false;
    for (QChar ch : text) {
        if (ch == u'"')
            inside = !inside;
        else if (ch == c && !inside)
            ++n;
    }
    return n;
}

// Example: x = f(a, b) gives the words x, = and f(a, b) with brackets 2 and quotes 0, because the
// blank after the comma falls inside the bracket state.
Words splitWords(const QString &text)
{
    Words w;
    bool inQuote = false;
    bool inBracket = false;
    QString cur;
    auto flush = [&] {
        const QString t = cur.trimmed();
        if (!t.isEmpty())
            w.words << t;
        cur.clear();
    };
    for (QChar ch : text) {
        // Every quote is counted, the closing ones too, so a line with only complete strings has
        // an even count.
        if (ch == u'"') {
            ++w.quotes;
            inQuote = !inQuote;
        } else if (!inQuote && (ch == u'(' || ch == u')')) {
            ++w.brackets;
            // Bracket state is a flag, not a depth: in f(g(x) y) the first ")" clears it, so the
            // blank before y splits, giving f(g(x) and y).
            inBracket = ch == u'(';
        }
        // Blanks inside quotes or brackets stay in the current word; every other character, quotes
        // and brackets included, is kept in it.
        if (ch == u' ' && !inQuote && !inBracket) {
            flush();
            continue;
        }
        cur += ch;
    }
    flush();
    return w;
}

// Example: MsgBox("a,b", 1) gives name MsgBox, parametre "a,b", 1 and count 2; text without "("
// comes back whole as the name, with count 0 and hasBracket false.
CallParts splitParametre(const QString &call)
{
    CallParts p;
    const int open = int(call.indexOf(u'('));
    if (open < 0) {
        p.name = call;
        return p;
    }
    p.hasBracket = true;
    p.name = call.left(open);
    QString inner = call.mid(open + 1);
    // Only one final ")" is removed, so f(g(x)) leaves g(x) as parametre; a missing ")" is
    // tolerated.
    if (inner.endsWith(u')'))
        inner.chop(1);
    p.parametre = inner;
    // Blank parameter text counts 0, so f( ) counts 0 while f(a,b) counts 2.
    p.count = inner.trimmed().isEmpty() ? 0 : 1 + countOutsideQuotes(inner, u',');
    return p;
}

// Example: a,,"x,y", gives a, an empty string and "x,y"; no part is trimmed.
QStringList splitParameterList(const QString &parametre)
{
    QStringList out;
    bool inside = false;
    QString cur;
    for (QChar ch : parametre) {
        // The quote is toggled before the comma test and still appended, so it stays in its
        // parameter.
        if (ch == u'"')
            inside = !inside;
        if (ch == u',' && !inside) {
            out << cur;
            cur.clear();
            continue;
        }
        cur += ch;
    }
    if (!cur.isEmpty())
        out << cur;
    return out;
}

QString beforeBracket(const QString &text)
{
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i) == u'(' || text.at(i) == u')')
            return text.left(i);
    return text;
}

// Examples: x = "a" & _ continues; x = y_ does not (no blank or & before the _); a lone _ does
// not, since end must be at least 1; a _ inside an unclosed string or after an apostrophe comment
// is ignored.
bool continuesOnNextLine(const QString &line)
{
    bool inQuotes = false;
    int end = -1;  // the last character of code, outside a comment
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'"')
            inQuotes = !inQuotes;
        else if (!inQuotes && c == u'\'')
            break;
        // The apostrophe breaks out before this test, so end stays at the last non-blank character
        // ahead of the comment.
        if (!c.isSpace())
            end = i;
    }
    if (inQuotes || end < 1 || line.at(end) != u'_')
        return false;
    const QChar before = line.at(end - 1);
    return before.isSpace() || before == u'&';
}

// Example: the lines a = 1 & _, 2 and b give a = 1 & 2, an empty line and b, with continued false,
// true, false.
QStringList joinContinuedLines(const QStringList &lines, QList<bool> *continued)
{
    QStringList out = lines;
    if (continued)
        *continued = QList<bool>(lines.size(), false);
    for (qsizetype i = 0; i < lines.size();) {
        if (!continuesOnNextLine(lines.at(i))) {
            ++i;
            continue;
        }
        QString joined = lines.at(i);
        qsizetype j = i;
        bool finished = false;
        // A blank line cannot continue a statement: it ends it unfinished.
        while (continuesOnNextLine(lines.at(j)) && j + 1 < lines.size() && !lines.at(j + 1).trimmed().isEmpty()) {
            // Each step drops the trailing _ and the blanks around it from the text so far and
            // adds the next line trimmed, so a = 1 & _ followed by 2 becomes a = 1 & 2.
            joined = joined.trimmed();
            joined.chop(1);  // the "_"
            joined = joined.trimmed() + u' ' + lines.at(++j).trimmed();
            if (continued)
                (*continued)[j] = true;
            // An absorbed line is emptied in out and marked continued, even when the statement
            // later turns out unfinished.
            out[j].clear();
        }
        // finished is false when the loop stopped on a line that still continues, at the end of
        // the list or before a blank line; the first line is then emptied as well.
        finished = !continuesOnNextLine(lines.at(j));
        out[i] = finished ? joined : QString();
        // Scanning resumes after the last absorbed line; a blank line that stopped the join is
        // examined on its own next.
        i = j + 1;
    }
    return out;
}

// True for a quoted token of at least two characters, for the operator & and for vbcrlf in any
// case; a lone double quote is not a string token.
bool isStringToken(const QString &t)
{
    if (t.isEmpty())
        return false;
    if (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"'))
        return true;
    return t == QLatin1String("&") || t.compare(QLatin1String("vbcrlf"), Qt::CaseInsensitive) == 0;
}

// Accepts digits, ".", "*", "+", "-", "/" and "^" with blanks skipped, so 2 * 3.5 passes and 1e3
// fails; an empty or all-blank text also passes.
bool isNumberLiteral(const QString &t)
{
    for (QChar ch : t) {
        if (ch == u' ')
            continue;
        if (!(ch.isDigit() || ch == u'.' || ch == u'*' || ch == u'+' || ch == u'-' || ch == u'/' || ch == u'^'))
            return false;
    }
    return true;
}

// Uses ASCII ranges, so digits, "_" and accented letters reject a name: WScript.Echo passes and
// Echo2 fails; an empty name passes.
bool isCallName(const QString &name)
{
    for (QChar ch : name)
        if (!((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || ch == u'.'))
            return false;
    return true;
}

} // namespace taglund::ScriptText
