#pragma once
#include <QString>
#include <QStringList>

namespace taglund {

// The page a play list of the file box writes: the files `items` (names
// without folder, in list order) played or shown from the folder `base`
// (which ends with its separator). `type` is 1 films, 2 music, 3 pictures.
QStringList afspilningsside(int type, const QString &base, const QStringList &items);

// The page of the music-and-film box, built from the same parts: the list
// named `navn` plays `urls` (paths below `base`, with "/") and shows
// `titler`, entry by entry; audio unless `video`. Empty without entries.
QStringList musikFilmSide(bool video, const QString &navn, const QString &base, const QStringList &urls,
                          const QStringList &titler);

} // namespace taglund
