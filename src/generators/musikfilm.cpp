/*
 * Settings, base folders and list handling for the music-and-film box, kept apart from its
 * widgets. somGrundmappe turns a folder into a cleaned path with forward slashes and a trailing
 * "/". Stored folders and each list addition go through it, so tilfoejFiler can cut the base off a
 * file path with a plain prefix test. laesMusikFilm reads width, height and the two folders in
 * that order, then replaces a missing folder with the user's standard folder. tilfoejFiler and
 * fjernEntry always change both lists together.
 */
#include "generators/musikfilm.h"
#include "core/text/textfile.h"
#include "filebox/afspilningsliste.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace taglund {

QString somGrundmappe(const QString &mappe)
{
    // cleanPath drops a trailing slash and resolves "." and "..", so "/home/a/Musik/./" becomes
    // "/home/a/Musik" and then gets its "/" back; "/" stays "/".
    if (mappe.isEmpty())
        return QString();
    QString m = QDir::cleanPath(QDir::fromNativeSeparators(mappe));
    if (!m.endsWith(u'/'))
        m += u'/';
    return m;
}

QString standardMusikFilmMappe(bool video)
{
    const QString home = QDir::homePath();
    QString m = QStandardPaths::writableLocation(video ? QStandardPaths::MoviesLocation : QStandardPaths::MusicLocation);
    // An unset user folder is reported as the home folder or as a folder
    // that was never made; both mean the home folder.
    if (m.isEmpty() || !QFileInfo(m).isDir())
        m = home;
    return somGrundmappe(m);
}

namespace {

QString mappeEllerStandard(const QString &m, bool video)
{
    // A stored "C:" counts as unset, as an empty text does.
    if (m.isEmpty() || m == QLatin1String("C:"))
        return standardMusikFilmMappe(video);
    return somGrundmappe(m);
}

} // namespace

TMusikFilmIndstillinger laesMusikFilm(const QString &path)
{
    TMusikFilmIndstillinger s;
    if (QFileInfo::exists(path)) {
        SettingsReader r = SettingsReader::fromFile(path);
        int b = 0, h = 0;
        QString m;
        // Each value is read only when the one before it was valid: for example, a width of 0
        // stops the read, so the height and both folders keep their defaults.
        if (r.number(b) && b > 0) {
            s.bredde = b;
            if (r.number(h) && h > 0) {
                s.hoejde = h;
                if (r.text(m)) {
                    s.musikMappe = m;
                    if (r.text(m))
                        s.filmMappe = m;
                }
            }
        }
    }
    // This runs even when the file is missing, so the returned folders are filled in from the
    // user's defaults.
    s.musikMappe = mappeEllerStandard(s.musikMappe, false);
    s.filmMappe = mappeEllerStandard(s.filmMappe, true);
    return s;
}

bool gemMusikFilm(const QString &path, const TMusikFilmIndstillinger &s, QString *error)
{
    return SettingsWriter().number(s.bredde).number(s.hoejde).text(s.musikMappe).text(s.filmMappe).save(path, error);
}

QString grundmappeFejl(const QString &grundmappe)
{
    if (grundmappe.isEmpty())
        return QStringLiteral("Der mangler en grundurl.\rVælg mappe.");
    if (!QFileInfo(grundmappe).isDir())
        return QStringLiteral("Grundurlen blev ikke fundet!\rVælg mappe.");
    return QString();
}

QString udenforGrundmappeBesked()
{
    return QStringLiteral("Fejl i oprettelsen af urlliste.\rDer er muligvist ikke valgt ud fra grundurlen..\rVælg igen!");
}

bool tilfoejFiler(TMusikFilmListe &liste, const QString &grundmappe, const QStringList &filer)
{
    const QString base = somGrundmappe(grundmappe);
    for (const QString &f : filer) {
        const QString sti = QDir::fromNativeSeparators(f);
        // Character for character, as the folder was chosen: a file of a
        // folder that merely shares the beginning of its name is outside.
        if (base.isEmpty() || !sti.startsWith(base) || sti.size() == base.size())
            return false;
        // Cuts the base off the path: for example, base "/m/" and file "/m/rock/a.mp3" give URL
        // "rock/a.mp3" and title "a".
        liste.urls << sti.mid(base.size());
        liste.titler << QFileInfo(sti).completeBaseName();
    }
    return true;
}

bool fjernEntry(TMusikFilmListe &liste, int i)
{
    // Checks the index against both lists, so an index valid in only one is refused and the pairs
    // stay aligned.
    if (i < 0 || i >= liste.urls.size() || i >= liste.titler.size())
        return false;
    liste.urls.removeAt(i);
    liste.titler.removeAt(i);
    return true;
}

QStringList musikFilmHjemmeside(bool video, const QString &navn, const QString &grundmappe,
                                const TMusikFilmListe &liste)
{
    return musikFilmSide(video, navn, somGrundmappe(grundmappe), liste.urls, liste.titler);
}

} // namespace taglund
