#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace taglund {

class TProgramHost;
class Tinfotag;

// A generator box's write into the active document: the code writer bound
// to that document, and `skriv` run as one undo step. With no document open
// the box says so and nothing is written. Returns whether it wrote.
bool skrivIAktivtDokument(TProgramHost *host, Tinfotag &taginf, QWidget *boks,
                          const std::function<void(Tinfotag &)> &skriv);

// A box's settings file in the user's options folder, written at shutdown
// only by a box that was made (a box never opened leaves its file as it
// was); a failed write is said in Danish.
void gemBoksIndstillinger(TProgramHost *host, bool lavet, const QString &filnavn,
                          const std::function<bool(const QString &path, QString *error)> &gem);

} // namespace taglund
