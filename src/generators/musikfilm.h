#pragma once
#include <QString>
#include <QStringList>

namespace taglund {

// The music-and-film box's engine: its settings, the lists it collects below
// a base folder and the play-list page written from them.

struct TMusikFilmIndstillinger {
    int bredde = 576;
    int hoejde = 553;
    QString musikMappe;  // base folders, ending with "/"
    QString filmMappe;
};

// The user's music (or videos) folder, ending with "/": the XDG user folder
// when one is set, otherwise the home folder.
QString standardMusikFilmMappe(bool video);

// A folder as a base folder: absolute path ending with "/". An empty text
// stays empty.
QString somGrundmappe(const QString &mappe);

// Missing file: the defaults; a damaged line stops the reading, keeping what
// was read. A stored "C:" (the old default) or an empty folder becomes the
// user's own folder.
TMusikFilmIndstillinger laesMusikFilm(const QString &path);
bool gemMusikFilm(const QString &path, const TMusikFilmIndstillinger &s, QString *error = nullptr);

// The box's two lists, always of one length: entry i of one belongs to
// entry i of the other.
struct TMusikFilmListe {
    QStringList urls;    // "Urlliste": paths below the base folder, with "/"
    QStringList titler;  // "Titelliste": file names without folder and extension
};

// Why the files cannot be chosen below `grundmappe` (the message to show),
// or empty when they can.
QString grundmappeFejl(const QString &grundmappe);

// The message shown when a chosen file lies outside the base folder.
QString udenforGrundmappeBesked();

// Appends `filer` (absolute paths, in the dialog's order) below
// `grundmappe`. A file outside it stops the adding: the files before it
// stay, and false is returned.
bool tilfoejFiler(TMusikFilmListe &liste, const QString &grundmappe, const QStringList &filer);

// Removes entry `i` from both lists; false when there is no such entry.
bool fjernEntry(TMusikFilmListe &liste, int i);

// The page "Udskriv hjemmeside" writes; empty for an empty list.
QStringList musikFilmHjemmeside(bool video, const QString &navn, const QString &grundmappe,
                                const TMusikFilmListe &liste);

} // namespace taglund
