#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

namespace taglund {

class Tinfotag;

// The character code box's sets: files of line pairs, the line shown in the
// list followed by the line written into the document.

// The set files in the order of the box's tool buttons.
struct TTegnSaetKnap {
    QString caption;
    QString hint;
    QString fil;
};
const QList<TTegnSaetKnap> &tegnSaetKnapper();

// The character list's font, 16 pixels: Tahoma when installed, otherwise
// Symbola, which has every shipped character.
QFont tegnListeSkrift();

// The folder the sets lie in: the program folder + "Dir/Unicode/".
QString tegnSaetMappe(const QString &programDir);

// Reads a set file whole into `linjer`, lines taken as they stand. False,
// with `linjer` untouched, when there is no such file or it cannot be read.
bool laesTegnSaet(const QString &path, QStringList &linjer);

// The lines the list shows: line 0, 2, 4, ... of the set.
QStringList tegnVisning(const QStringList &linjer);

// The code entry k writes: line 2k+1. The last entry of a set with an odd
// number of lines has no code line; it writes its own characters as
// numeric references. Null for an entry the set does not hold.
QString tegnKode(const QStringList &linjer, int k);

// The characters of a text as numeric references, "&#N;" each.
QString tegnNumeriske(const QString &text);

// The text "Udskriv tegn" writes for entry k: the code, in a font span with
// `fontdefinition` and followed by "&nbsp;" with `mellemrum`. Null when the
// set has no entry k.
QString tegnTekst(const QStringList &linjer, int k, bool fontdefinition, bool mellemrum);

// The settings file "tegnkoder.txt": the box's top and left. A missing file
// gives the defaults; a damaged one keeps what was read before the bad line.
struct TTegnIndstillinger {
    int top = 8;
    int left = 8;
};
TTegnIndstillinger laesTegnIndstillinger(const QString &path);
bool gemTegnIndstillinger(const QString &path, const TTegnIndstillinger &s, QString *error = nullptr);

// Writes the box's text at the writer's caret: with `nyLinje` as a line of
// its own replacing the caret's line, the caret on the next line; otherwise
// in place of the selection with the caret after it.
void skrivTegn(Tinfotag &writer, const QString &tekst, bool nyLinje);

} // namespace taglund
