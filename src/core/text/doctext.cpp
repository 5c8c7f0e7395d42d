/*
 * Wraps a QTextDocument so that the rest of the program reads and writes it in caret offsets and
 * CR LF text, whether or not an editor shows it. Every read that copies or measures text is cached
 * against m_revision, which the contentsChanged signal bumps and which edited() also bumps inside
 * an undo step, while Qt holds its signals back. When the editor splits lines, a table of
 * per-paragraph line counts (m_lines) and running sums (m_prefix, exact up to m_prefixValid) is
 * reset by syncTable, patched by blocksChanged and filled lazily by extendPrefix. place turns a
 * laid-out line into a paragraph and an offset; the line readers and writers build on it, and all
 * writes go through a fresh cursor followed by edited().
 */
#include "core/text/doctext.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace taglund {

namespace {

// Counted in characterCount(); above it, a paragraph not yet laid out is counted as one line
// rather than laid out on demand.
constexpr int kFullLayoutLimit = 4 * 1024 * 1024;

// toRawText and selectedText write a paragraph break as U+2029 and a soft break as U+2028.
bool isBreak(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// Used only for FindText's whole-word test; '_' counts as part of a word.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Raw editor text (paragraph separators) to Text() form.
QString withCrLf(const QString &raw)
{
    QString out;
    // Leaves room for about one CR per 20 characters, plus 8: 1000 raw characters reserve 1058.
    out.reserve(raw.size() + raw.size() / 20 + 8);
    for (QChar c : raw) {
        // A paragraph break gains a CR and a soft break stays a single LF, so each break is still
        // one caret position plus one CR per paragraph.
        if (c == QChar::ParagraphSeparator)
            out += QStringLiteral("\r\n");
        else if (c == QChar::LineSeparator)
            out += u'\n';
        else
            out += c;
    }
    return out;
}

} // namespace


QString maskSeparators(const QString &text, bool *masked)
{
    const bool has = text.contains(QChar::LineSeparator) || text.contains(QChar::ParagraphSeparator);
    const bool clash = text.contains(QChar(kLineStandIn)) || text.contains(QChar(kParagraphStandIn));
    if (masked)
        *masked = !clash;
    if (!has || clash)
        return text;
    QString out = text;
    out.replace(QChar::LineSeparator, QChar(kLineStandIn));
    out.replace(QChar::ParagraphSeparator, QChar(kParagraphStandIn));
    return out;
}

QString unmaskSeparators(const QString &text)
{
    // Returns the same string, without a copy, when there is nothing to turn back.
    if (!text.contains(QChar(kLineStandIn)) && !text.contains(QChar(kParagraphStandIn)))
        return text;
    QString out = text;
    out.replace(QChar(kLineStandIn), QChar::LineSeparator);
    out.replace(QChar(kParagraphStandIn), QChar::ParagraphSeparator);
    return out;
}

QString toEditorBreaks(QString text)
{
    // Text with no CR, LF-only text included, is returned unchanged, since LF is already one
    // break.
    if (!text.contains(u'\r'))
        return text;
    // The text only gets shorter, so it is rewritten where it stands.
    QChar *p = text.data();
    const qsizetype n = text.size();
    qsizetype o = 0;
    // The write index o never passes the read index i, so no unread character is overwritten:
    // "a\r\nb\rc" (6) becomes "a\nb\nc" (5).
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == u'\r') {
            p[o++] = u'\n';
            if (i + 1 < n && p[i + 1] == u'\n')
                ++i;
        } else {
            p[o++] = p[i];
        }
    }
    text.truncate(o);
    return text;
}

// Both connections use doc as their context object, so Qt drops them if the document dies first;
// the destructor drops them if this object dies first.
TDocText::TDocText(QTextDocument *doc, TCaretHost *host)
    : m_doc(doc), m_host(host), m_ownCursor(doc)
{
    // contentsChanged, not contentsChange: the latter only comes from a
    // document that has a layout, and engines use documents without one.
    m_watch = QObject::connect(doc, &QTextDocument::contentsChanged, doc, [this] { ++m_revision; });
    // The line table follows edits paragraph by paragraph. Only documents
    // with a layout report where they changed, and only they split lines.
    m_blockWatch = QObject::connect(doc, &QTextDocument::contentsChange, doc,
                                    [this](int pos, int, int added) { blocksChanged(pos, added); });
}

TDocText::~TDocText()
{
    // An outer step still open at destruction is closed here, so its edit block does not stay open
    // in the document's undo stack.
    if (m_stepDepth > 0)
        m_stepCursor.endEditBlock();
    QObject::disconnect(m_watch);
    QObject::disconnect(m_blockWatch);
}

QTextCursor TDocText::cursor() const
{
    // Returns a copy; changes to it take effect only through apply.
    return m_host ? m_host->caret() : m_ownCursor;
}

void TDocText::beginStep()
{
    // Nested steps are counted, and only the outermost one opens an edit block, on a cursor of its
    // own.
    if (m_stepDepth++ == 0) {
        m_stepCursor = QTextCursor(m_doc);
        m_stepCursor.beginEditBlock();
    }
}

void TDocText::endStep()
{
    // An endStep without a matching beginStep is ignored; only the outermost one closes the block.
    if (m_stepDepth == 0 || --m_stepDepth > 0)
        return;
    m_stepCursor.endEditBlock();
    m_stepCursor = QTextCursor();
}

// Inside a step Qt reports no change until the step ends: the text caches
// and the line table would otherwise answer from before the write.
void TDocText::edited()
{
    // Outside a step, contentsChanged has already bumped the revision. Inside one, clearing
    // m_tableBuilt makes the next syncTable forget every line count.
    if (m_stepDepth == 0)
        return;
    ++m_revision;
    m_tableBuilt = false;
}

void TDocText::apply(const QTextCursor &c)
{
    if (m_host)
        m_host->setCaret(c);
    else
        m_ownCursor = c;
}

bool TDocText::splitting() const
{
    return m_host && m_host->splitsLines();
}

int TDocText::Length() const
{
    // characterCount includes the final paragraph separator, which is no caret position; an empty
    // document reports 1 and gives 0.
    return std::max(0, m_doc->characterCount() - 1);
}

QString TDocText::Text() const
{
    if (m_textRevision != m_revision || m_textCache.isNull()) {
        m_textCache = withCrLf(m_doc->toRawText());
        m_textRevision = m_revision;
    }
    return m_textCache;
}

void TDocText::setText(const QString &text)
{
    // The whole text is replaced in one edit block, and the caret then goes to the start.
    QTextCursor c(m_doc);
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.insertText(toEditorBreaks(text));
    c.endEditBlock();
    edited();
    c.setPosition(0);
    apply(c);
    m_doc->setModified(true);
}

int TDocText::SelStart() const
{
    return cursor().selectionStart();
}

void TDocText::setSelStart(int pos)
{
    QTextCursor c = cursor();
    // Setting the position without KeepAnchor also drops any selection.
    c.setPosition(std::clamp(pos, 0, Length()));
    apply(c);
}

int TDocText::SelLength() const
{
    QTextCursor c = cursor();
    return c.selectionEnd() - c.selectionStart();
}

void TDocText::setSelLength(int len)
{
    QTextCursor c = cursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    // The anchor stays at the selection's start and only the end moves: with start 10, length 5
    // and Length() 12, 10..12 is selected; a negative length selects nothing.
    c.setPosition(std::clamp(start + std::max(0, len), 0, Length()), QTextCursor::KeepAnchor);
    apply(c);
}

QString TDocText::SelText() const
{
    return withCrLf(cursor().selectedText());
}

void TDocText::setSelText(const QString &text)
{
    QTextCursor c = cursor();
    // The caret ends after the inserted text, with nothing selected.
    c.insertText(toEditorBreaks(text));
    edited();
    c.clearSelection();
    apply(c);
}

void TDocText::syncTable() const
{
    const bool split = splitting();
    const int stamp = m_host ? m_host->layoutStamp() : 0;
    const size_t blocks = size_t(m_doc->blockCount());
    // The table is reset when splitting was toggled, the host's layout stamp moved, or the
    // paragraph count no longer matches, for example after an edit made inside a step. A reset
    // lays nothing out; the counts are filled when asked for.
    if (m_tableBuilt && m_tableSplit == split && m_tableLayoutStamp == stamp && m_lines.size() == blocks)
        return;
    m_lines.assign(blocks, 0);
    m_prefix.assign(blocks + 1, 0);
    m_prefixValid = 0;
    m_tableSplit = split;
    m_tableLayoutStamp = stamp;
    m_tableBuilt = true;
}

void TDocText::blocksChanged(int pos, int added)
{
    // Without a table there is nothing to patch; the next syncTable builds one.
    if (!m_tableBuilt)
        return;
    const int count = m_doc->blockCount();
    const QTextBlock first = m_doc->findBlock(pos);
    if (!first.isValid()) {
        m_tableBuilt = false;
        return;
    }
    const int f = first.blockNumber();
    QTextBlock last = m_doc->findBlock(pos + added);
    const int lastNew = last.isValid() ? last.blockNumber() : count - 1;
    // The paragraphs f..lastNew now stand where f..f + oldSpan - 1 stood.
    const int newSpan = lastNew - f + 1;
    // The change in paragraph count gives the old span. With 10 entries, now 12 paragraphs, and
    // the change running from paragraph 3 to 5, newSpan is 3 and oldSpan 1: one entry is zeroed
    // and two zeros are inserted after it.
    const int oldSpan = newSpan - (count - int(m_lines.size()));
    // Spans that do not fit the table drop it whole instead of patching it.
    if (oldSpan < 1 || f + oldSpan > int(m_lines.size())) {
        m_tableBuilt = false;
        return;
    }
    auto at = m_lines.begin() + f;
    if (newSpan >= oldSpan) {
        std::fill(at, at + oldSpan, 0);
        m_lines.insert(at + oldSpan, size_t(newSpan - oldSpan), 0);
    } else {
        m_lines.erase(at + newSpan, at + oldSpan);
        std::fill(m_lines.begin() + f, m_lines.begin() + f + newSpan, 0);
    }
    m_prefix.resize(size_t(count) + 1);
    // Running sums from the first changed paragraph on are recomputed by the next extendPrefix.
    m_prefixValid = std::min(m_prefixValid, f);
}

// The editor drops the layout of paragraphs it re-lays out later (their line
// count stays what it was); reading their lines needs the layout back.
static void layOut(QTextDocument *doc, const QTextBlock &b)
{
    // Asking the layout for the paragraph's bounding rect lays it out, so that lineCount and
    // lineAt have lines to report.
    if (b.isValid() && b.layout() && b.layout()->lineCount() == 0 && doc->characterCount() <= kFullLayoutLimit)
        doc->documentLayout()->blockBoundingRect(b);
}

int TDocText::blockLines(int i, const QTextBlock &b, bool force) const
{
    // Only real counts are cached; a paragraph counted as one because it had no layout is looked
    // at again next time.
    if (m_lines[size_t(i)] > 0)
        return m_lines[size_t(i)];
    if (!b.isVisible())
        return 1;
    QTextLayout *l = b.layout();
    if (!l)
        return 1;
    // Beyond a few megabytes a paragraph the editor has not laid out yet (it
    // lays out what is scrolled into view) counts as one line: laying out
    // all of them would freeze the window for seconds.
    if (l->lineCount() == 0 && force && m_doc->characterCount() <= kFullLayoutLimit)
        m_doc->documentLayout()->blockBoundingRect(b);
    if (l->lineCount() == 0)
        return 1;
    m_lines[size_t(i)] = l->lineCount();
    return m_lines[size_t(i)];
}

// Makes the running count exact up to paragraph `toBlock` (the count before
// it), laying out what it needs; stops early once the deadline has passed or
// the count has gone past line `pastLine`.
bool TDocText::extendPrefix(int toBlock, qint64 deadlineNs, int pastLine) const
{
    syncTable();
    toBlock = std::min(toBlock, int(m_lines.size()));
    if (m_prefixValid >= toBlock)
        return true;
    QElapsedTimer clock;
    if (deadlineNs >= 0)
        clock.start();
    // Paragraphs whose count is known need no visit: after an edit only the
    // edited ones are looked up, and the rest is a sum.
    QTextBlock b;
    int at = -1;   // the number of b
    for (int i = m_prefixValid; i < toBlock; ++i) {
        int n = m_lines[size_t(i)];
        if (n <= 0) {
            // Consecutive paragraphs are reached with next() rather than a lookup by number.
            b = at == i - 1 && b.isValid() ? b.next() : m_doc->findBlockByNumber(i);
            at = i;
            if (!b.isValid())
                return true;
            n = blockLines(i, b, true);
        }
        m_prefix[size_t(i) + 1] = m_prefix[size_t(i)] + n;
        m_prefixValid = i + 1;
        // Once the running count passes pastLine, the caller has the line it needs, so the rest is
        // left for later.
        if (pastLine >= 0 && m_prefix[size_t(i) + 1] > pastLine)
            return true;
        // The clock is read only every 16 paragraphs. The result is false only when the deadline
        // stopped the loop short of toBlock.
        if (deadlineNs >= 0 && (i & 15) == 0 && clock.nsecsElapsed() > deadlineNs)
            return m_prefixValid >= toBlock;
    }
    return true;
}

int TDocText::prefixAt(int block) const
{
    // Without a deadline this lays out every paragraph before `block` that is not counted yet;
    // block may be at most the number of paragraphs.
    extendPrefix(block);
    return m_prefix[size_t(block)];
}

int TDocText::LineCount() const
{
    // Without splitting, each paragraph is one line.
    if (!splitting())
        return m_doc->blockCount();
    syncTable();
    return prefixAt(int(m_lines.size()));
}

int TDocText::LineCountSoFar() const
{
    if (!splitting())
        return m_doc->blockCount();
    syncTable();
    // Exact up to m_prefixValid; after it, known counts are added and unknown ones count 1: a sum
    // of 5 with {3, 0} left gives 9.
    int total = m_prefix[size_t(m_prefixValid)];
    for (size_t i = size_t(m_prefixValid); i < m_lines.size(); ++i)
        total += std::max(1, m_lines[i]);
    return total;
}

bool TDocText::LayoutComplete() const
{
    if (!splitting())
        return true;
    syncTable();
    return m_prefixValid >= int(m_lines.size());
}

bool TDocText::LayOutSome(int budgetMs)
{
    if (!splitting())
        return true;
    syncTable();
    // Converts the budget to nanoseconds for extendPrefix.
    return extendPrefix(int(m_lines.size()), qint64(budgetMs) * 1000000) && LayoutComplete();
}

bool TDocText::place(int line, LinePlace &out) const
{
    int blockNo = line;
    int sub = 0;
    if (splitting()) {
        syncTable();
        if (line < 0)
            return false;
        // Lay out only as far as the line asked for.
        const int blocks = int(m_lines.size());
        // Lays out only until the running count passes `line`, not to the end of the document.
        if (m_prefix[size_t(m_prefixValid)] <= line)
            extendPrefix(blocks, -1, line);
        if (line >= m_prefix[size_t(m_prefixValid)])
            return false;
        // The block whose range of lines holds this one.
        const auto begin = m_prefix.begin(), end = m_prefix.begin() + m_prefixValid + 1;
        blockNo = int(std::upper_bound(begin, end, line) - begin) - 1;
        sub = line - m_prefix[size_t(blockNo)];
    } else if (line < 0 || line >= m_doc->blockCount()) {
        return false;
    }
    const QTextBlock b = m_doc->findBlockByNumber(blockNo);
    if (splitting())
        layOut(m_doc, b);
    out.blockStart = b.position();
    const int blockLen = b.length() - 1;
    // When lines are not split or the paragraph has one line, the place is the whole paragraph
    // without its break.
    if (!splitting() || !b.layout() || b.layout()->lineCount() <= 1) {
        out.start = 0;
        out.length = blockLen;
        out.lastInBlock = true;
        return true;
    }
    const QTextLine tl = b.layout()->lineAt(sub);
    out.start = tl.textStart();
    out.length = std::min(tl.textLength(), blockLen - out.start);
    out.lastInBlock = sub == b.layout()->lineCount() - 1;
    // The last laid-out line of a paragraph runs to the paragraph's end.
    if (out.lastInBlock)
        out.length = blockLen - out.start;
    return true;
}

QString TDocText::Line(int i) const
{
    LinePlace p;
    if (!place(i, p))
        return {};
    const QTextBlock b = m_doc->findBlock(p.blockStart);
    // A soft break inside the line comes back as LF.
    return withCrLf(b.text().mid(p.start, p.length));
}

QStringList TDocText::Lines() const
{
    QStringList out;
    // While lines are split, LineCount lays out every paragraph (up to kFullLayoutLimit) before
    // the lines are read.
    const int n = LineCount();
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(Line(i));
    return out;
}

void TDocText::replaceRange(int from, int to, const QString &text)
{
    // Uses a cursor of its own, so the caret is not set through apply.
    QTextCursor c(m_doc);
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    c.insertText(toEditorBreaks(text));
    edited();
}

void TDocText::setLine(int i, const QString &text)
{
    LinePlace p;
    if (!place(i, p))
        return;
    // Only the line's text is replaced; the break after it stays.
    const int from = p.blockStart + p.start;
    replaceRange(from, from + p.length, text);
}

void TDocText::insertLine(int i, const QString &text)
{
    const int count = LineCount();
    if (i < 0 || i > count)
        return;
    // Appending puts a break before the new text, except in an empty document, whose one empty
    // line the text fills.
    if (i == count) {
        if (Length() == 0)
            replaceRange(0, 0, text);
        else
            replaceRange(Length(), Length(), QStringLiteral("\n") + text);
        return;
    }
    // For a line that continues a split paragraph, the inserted break splits that paragraph at the
    // line's start.
    const int at = LineIndex(i);
    replaceRange(at, at, text + QStringLiteral("\n"));
}

void TDocText::deleteLine(int i)
{
    LinePlace p;
    if (!place(i, p))
        return;
    int from = p.blockStart + p.start;
    int to = from + p.length;
    if (p.lastInBlock) {
        if (to < Length())
            ++to;              // the line break after it
        else if (from > 0 && p.start == 0)
            --from;            // the last line: take the break before it
    }
    replaceRange(from, to, QString());
}

int TDocText::LineIndex(int i) const
{
    LinePlace p;
    if (!place(i, p))
        return -1;
    return p.blockStart + p.start;
}

int TDocText::LineFromChar(int pos) const
{
    pos = std::clamp(pos, 0, Length());
    const QTextBlock b = m_doc->findBlock(pos);
    if (!splitting())
        return b.isValid() ? b.blockNumber() : m_doc->blockCount() - 1;
    if (!b.isValid())
        return std::max(0, LineCount() - 1);
    // The lines before the paragraph, plus the line inside it that holds pos.
    int line = prefixAt(b.blockNumber());
    layOut(m_doc, b);   // its own lines too
    if (splitting() && b.layout() && b.layout()->lineCount() > 1) {
        const QTextLine tl = b.layout()->lineForTextPosition(pos - b.position());
        if (tl.isValid())
            line += tl.lineNumber();
    }
    return line;
}

QPoint TDocText::CaretPos() const
{
    const int pos = cursor().position();
    const int y = LineFromChar(pos);
    const int start = LineIndex(y);
    // The column is counted from the start of the laid-out line, not of the paragraph.
    return {start < 0 ? 0 : pos - start, y};
}

bool TDocText::Modified() const
{
    return m_doc->isModified();
}

void TDocText::setModified(bool m)
{
    m_doc->setModified(m);
}

int TDocText::FindText(const QString &what, int start, int length, FindOptions options) const
{
    if (what.isEmpty() || length <= 0)
        return -1;
    const int total = Length();
    start = std::clamp(start, 0, total);
    // A match must end by `end`, but the whole-word test below also looks at the characters just
    // outside the range.
    const int end = std::clamp(start + length, start, total);
    // Searching up asks many times in a row: the flattened text is made once
    // per revision of the document.
    if (m_flatRevision != m_revision || m_flatCache.isNull()) {
        m_flatCache = m_doc->toRawText();
        // One character per break keeps the indexes equal to caret offsets; the needle's CR LF
        // becomes a single LF to match.
        for (QChar &c : m_flatCache)
            if (isBreak(c))
                c = u'\n';
        m_flatRevision = m_revision;
    }
    const QString &hay = m_flatCache;
    const QString needle = toEditorBreaks(what);
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    qsizetype at = start;
    while (true) {
        at = hay.indexOf(needle, at, cs);
        if (at < 0 || at + needle.size() > end)
            return -1;
        if (!options.wholeWord)
            return int(at);
        const bool before = at == 0 || !isWordChar(hay[at - 1]);
        const qsizetype after = at + needle.size();
        const bool afterOk = after >= hay.size() || !isWordChar(hay[after]);
        if (before && afterOk)
            return int(at);
        // Retries one position later, so a match overlapping a rejected one is still found.
        ++at;
    }
}

void TDocText::SetFocus()
{
    if (m_host)
        m_host->focusEditor();
}

void TDocText::ScrollToCaret()
{
    if (m_host)
        m_host->scrollToCaret();
}

QChar TDocText::CharAt(int pos) const
{
    // Positions at or beyond Length(), the final separator included, read as '\0'.
    if (pos < 0 || pos >= Length())
        return QChar(u'\0');
    const QChar c = m_doc->characterAt(pos);
    return isBreak(c) ? QChar(u'\n') : c;
}

int TDocText::TextIndexFromCaret(int pos) const
{
    pos = std::clamp(pos, 0, Length());
    const QTextBlock b = m_doc->findBlock(pos);
    // Each paragraph before pos adds its CR: in "ab\r\ncd", caret 3 ('c', paragraph 1) is index 4.
    return pos + (b.isValid() ? b.blockNumber() : m_doc->blockCount() - 1);
}

int TDocText::CaretFromTextIndex(int index) const
{
    if (index <= 0)
        return 0;
    // Find the last block whose start in Text() is at or before index.
    int lo = 0, hi = m_doc->blockCount() - 1;
    // A paragraph starts in Text() at its position plus its number, since each earlier paragraph
    // added a CR.
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        const int textStart = m_doc->findBlockByNumber(mid).position() + mid;
        if (textStart <= index)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock b = m_doc->findBlockByNumber(lo);
    const int inBlock = index - (b.position() + lo);
    // An index on a CR LF's LF maps to the break: in "ab\r\ncd", index 3 finds paragraph 0 and
    // min(3, 2) gives caret 2.
    return std::min(b.position() + std::min(inBlock, b.length() - 1), Length());
}

QString TDocText::TextRange(int from, int to) const
{
    from = std::clamp(from, 0, Length());
    to = std::clamp(to, from, Length());
    QTextCursor c(m_doc);
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    return withCrLf(c.selectedText());
}

int TDocText::Revision() const
{
    // Moves with every contentsChanged signal and with every write made inside a step.
    return m_revision;
}

} // namespace taglund
