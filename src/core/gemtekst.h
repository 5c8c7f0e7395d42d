#pragma once
#include "core/text/textfile.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace taglund {

class Twinform;

// What a save of a plain document writes, and what reading its file found.

// The declaration its file had when it was read or last written here;
// nullopt for a document that was never read from a file.
std::optional<QString> readDeclarationOf(const Twinform &w);
// Its text as a save starts from: Text(), with the separators the file
// held in place of their stand-ins.
QString saveText(const Twinform &w);
// `written` (a text as saveText gives it, changed as the save decided) in
// the document's line-end style and the charset a save picks.
QByteArray plainBytes(const Twinform &w, const QString &written, TextEncoding *used);

} // namespace taglund
