#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace taglund::platform {

// A trash in the freedesktop layout: a folder with "files/" (the deleted
// elements) and "info/" (one .trashinfo per element). The home trash lies
// in the user's data folder; an element on another mounted disk goes to
// that disk's own trash ($topdir/.Trash/$uid, or $topdir/.Trash-$uid), so
// deleting never copies it across disks. Sending, counting and emptying
// are our own: Linux has no system call for them.
class TPapirkurv {
public:
    // The home trash: $XDG_DATA_HOME/Trash, or ~/.local/share/Trash.
    TPapirkurv();
    // A trash in a given folder (tests give a temporary one).
    explicit TPapirkurv(const QString &folder);

    static QString homeTrashFolder();
    QString folder() const { return m_folder; }

    // Moves the element (file, folder or link) to its trash: the home trash
    // when it lies on the home trash's disk (the folder is made then, with
    // its missing parents, mode 0700), else its own disk's trash. Nothing is
    // ever made anywhere else. False with a Danish reason when that fails.
    static bool send(const QString &path, QString *error = nullptr);

    // The trash folder an element is sent to ("" with `error` when none can
    // be used or made).
    static QString trashFor(const QString &path, QString *error = nullptr);

    // The disk trashes of these mount points that exist and may be used by
    // this user: $topdir/.Trash/$uid when .Trash is a real folder with the
    // sticky bit, and $topdir/.Trash-$uid when it is a real folder of ours.
    static QStringList topdirTrashes(const QStringList &mountPoints);

    struct Indhold {
        int elementer = 0;   // top-level elements in files/
        qint64 bytes = 0;    // their size, folders counted through
    };
    Indhold count() const;

    // Deletes everything in files/ and info/ (and the size cache); the two
    // folders stay. On failure the first element that could not be deleted
    // is named in `error`. `progress` runs after every element deleted.
    bool empty(QString *error = nullptr, const std::function<void()> &progress = {});

private:
    QString m_folder;
};

} // namespace taglund::platform
