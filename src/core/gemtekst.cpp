/*
 * Builds what saving a plain document writes. First the text with its masked separators turned
 * back. Then that text gets the document's line ends and is encoded in a charset, chosen from the
 * extension, the document's encoding and the declaration recorded when it was read.
 */
#include "core/gemtekst.h"
#include "core/text/charsetdecision.h"
#include "core/text/doctext.h"
#include "core/winform.h"

#include <QTextDocument>

namespace taglund {

std::optional<QString> readDeclarationOf(const Twinform &w)
{
    // An invalid property means no declaration was ever recorded; a recorded empty string is still
    // returned as a value.
    const QVariant v = w.text().document()->property(kReadDeclaration);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

QString saveText(const Twinform &w)
{
    QString t = w.text().Text();
    // Only documents flagged as masked are unmasked; any other text passes through as Text() gave
    // it.
    if (w.text().document()->property(kSeparatorsMasked).toBool())
        t = unmaskSeparators(t);
    return t;
}

QByteArray plainBytes(const Twinform &w, const QString &written, TextEncoding *used)
{
    const TextEncoding e = decideSaveCharset(written, w.DocExt, w.encoding, readDeclarationOf(w)).encoding;
    // `used` may be null; when given, it receives the encoding actually chosen.
    if (used)
        *used = e;
    return TextFile::encode(TextFile::withLineEnd(written, w.lineEnd), e);
}

} // namespace taglund
