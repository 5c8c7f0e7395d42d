#pragma once
#include "core/text/textfile.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <vector>

namespace taglund {

class TDocText;

// Which declarations a document kind can carry: pages name their charset in
// a <meta> element (or an XML declaration), style sheets in "@charset",
// XML files (".wsf", ".xml") in their XML declaration. Scripts and plain
// text carry none.
enum class TCharsetKind { Html, Css, Xml, None };
TCharsetKind charsetKindFor(const QString &ext);

// Where the document names its charset: the name as written and its place
// in the text, so that it can be replaced.
struct TCharsetDeclaration {
    QString name;        // lower case
    qsizetype at = -1;   // index of the name in the text; -1 without a declaration
    qsizetype length = 0;
    bool found() const { return at >= 0; }
};
// Only the start of the text is read: a declaration further down is not
// honoured by browsers either.
TCharsetDeclaration findCharsetDeclaration(QStringView text, TCharsetKind kind);

// The encoding a declared name stands for. Only the names we write exactly
// are known: UTF-8, and Windows-1252 with its aliases (browsers read
// "iso-8859-1" and "us-ascii" as Windows-1252).
bool encodingForCharset(const QString &name, TextEncoding *out);

// XML without a declaration is UTF-8: the name a declaration-less XML file
// stands for ("utf-8"), the declared name otherwise.
QString effectiveCharset(const QString &declared, TCharsetKind kind);

// What a save writes. Without a known declaration: the old rule (the
// encoding the document was read in, UTF-8 with a mark when Windows-1252
// cannot hold the text). A byte-order mark the file was read with wins over
// a declaration, as it does in browsers. Otherwise the declared encoding,
// and `ask` when the text holds characters it cannot encode.
struct TCharsetDecision {
    TextEncoding encoding = TextEncoding::Cp1252;
    bool declared = false;
    bool ask = false;
};
TCharsetDecision decideCharset(const QString &declared, const QString &text, TextEncoding readAs);
// The same with the kind of document: in XML "iso-8859-1" and "us-ascii"
// hold only their own characters (browsers widen them for pages only).
TCharsetDecision decideCharset(TCharsetKind kind, const QString &declared, const QString &text, TextEncoding readAs);
// The same for a document's text and extension.
TCharsetDecision decideDocumentCharset(const QString &text, const QString &ext, TextEncoding readAs);

// What a save writes for a document that was read from a file whose
// declaration was `readDeclaration` (nullopt: nothing was read, a new
// document). While the text still declares what was read, the file keeps
// the encoding it was read in; a declaration the user changed is their
// choice of another.
TCharsetDecision decideSaveCharset(const QString &text, const QString &ext, TextEncoding readAs,
                                   const std::optional<QString> &readDeclaration);

// What reading finds out about a file's charset.
struct TCharsetReading {
    TextEncoding encoding = TextEncoding::Cp1252;   // what the bytes are read in
    QString declared;                               // the declaration as found, lower case; empty without
    // The declaration (or XML's default) says UTF-8, but the bytes are not
    // UTF-8: they are read as Windows-1252, so nothing is lost, and the user
    // is told.
    bool disagrees = false;
};
TCharsetReading readCharset(QByteArrayView bytes, const QString &ext);
// The sentence that tells the user so, for the status bar and the save question.
QString disagreementText(const QString &fileName, const TCharsetReading &reading, const QString &ext);
// Before the first save of such a document: asks whether to save it in the
// encoding it was read in, else in the one it declares. Sets *encoding to
// the choice; false when the user chose neither (nothing may be written).
bool settleDisagreement(const QString &fileName, const TCharsetReading &reading, const QString &ext,
                        TextEncoding *encoding, const std::function<bool(const QString &question)> &ask);

// A page kept in Windows-1252 (its bytes were not the UTF-8 it declares)
// whose text Windows-1252 can no longer hold: asks whether to save it as
// the UTF-8 it declares, what was meant as UTF-8 read as such (*toUtf8).
// False when the user says no: nothing may be written.
bool settleOutgrownCp1252(const QString &fileName, const QString &text, const QString &ext, TextEncoding readAs,
                          const std::optional<QString> &readDeclaration, bool *toUtf8,
                          const std::function<bool(const QString &question)> &ask);

// A text read as Windows-1252 from bytes that were meant as UTF-8, read
// again as they were meant: each stretch that is whole UTF-8 becomes its
// character, every other byte stays the Windows-1252 character it was read as.
QString asUtf8WhereValid(const QString &readAsCp1252);

// The names of the document properties in which a plain document keeps what
// reading found: the declaration read (a QString; unset for a document that
// was never read) and a disagreement the user has not yet settled (a bool).
inline const char *kReadDeclaration = "taglundReadDeclaration";
inline const char *kCharsetDisagrees = "taglundCharsetDisagrees";

// Reading: a byte-order mark first; then a declaration at the start of the
// file; then the old rule. A page declared UTF-8 whose bytes are not UTF-8
// is read by the old rule, so no byte turns into a replacement character.
DecodedText decodeDeclaredDocument(const QByteArray &bytes, const QString &ext);
// The encoding that reading decides on, without decoding.
TextEncoding declaredDocumentEncoding(QByteArrayView bytes, const QString &ext);

// One replacement in a document, in caret offsets (a line break is one
// position) and as an index into its CR LF text.
struct TCharsetEdit {
    int pos = 0;
    int length = 0;
    QString text;
    qsizetype at = 0;
};
// Every character Windows-1252 cannot hold as "&#N;" (N the code point),
// last first so that applying them in order keeps the offsets right.
std::vector<TCharsetEdit> characterReferenceEdits(const QString &crlfText);
// The same for a page, only where a reference means its character: in text
// and attribute values. *unheldInCode gets the first character that stands
// in script, style, server code, a comment or markup, where it would not.
std::vector<TCharsetEdit> pageReferenceEdits(const QString &crlfText, QString *unheldInCode);
// The text with the edits made (they come last first).
QString withEdits(QString crlfText, const std::vector<TCharsetEdit> &edits);
// Makes the edits in the document as one undo step, the caret kept in place.
void applyEdits(TDocText &doc, const std::vector<TCharsetEdit> &edits);

// What a save of a plain document should change before it writes: when its
// declared encoding cannot hold its text, asks (through `ask`, a "Ja"/"Nej"
// question) whether to write the characters as references (pages, where
// they all stand in text or attribute values) or to save as UTF-8 with the
// declaration changed to "utf-8". `write` is false when both answers were
// "Nej": nothing may be written. The edits are made to the document only
// once the file is written.
struct TCharsetPlan {
    bool write = true;
    std::vector<TCharsetEdit> edits;
};
TCharsetPlan planDeclaredCharset(const QString &crlfText, const QString &ext, TextEncoding readAs,
                                 const std::optional<QString> &readDeclaration,
                                 const std::function<bool(const QString &question)> &ask);

// The plan above for a new document, made in it at once. False when nothing may be written.
bool settleDeclaredCharset(TDocText &doc, const QString &ext, TextEncoding readAs,
                           const std::function<bool(const QString &question)> &ask);

} // namespace taglund
