#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace taglund::platform {

// Walks over folder trees never follow a symbolic link: a link is one
// element of its own (counted, copied and deleted as a link), so a link
// that points back up the tree cannot make a walk endless. Nor do they
// enter another mounted file system (a USB stick, a network share, a bind
// mount): a mount point met inside a tree is left alone.

struct TreeCount {
    qint64 files = 0;     // every non-folder element, links and hidden ones included
    qint64 folders = 0;   // sub-folders below the start folder
    qint64 bytes = 0;     // sizes as listed (a link counts its own size)
};

// Called before each sub-folder is entered, with the totals so far.
using TreeProgress = std::function<void(const TreeCount &)>;

// Adds what lies below `folder` to `count`. False when a folder could not be
// read (what could be read is still counted).
bool countTree(const QString &folder, TreeCount &count, const TreeProgress &progress = {});
// As above; the walk stops as soon as `goOn` answers false (the result is
// then false too).
bool countTreeWhile(const QString &folder, TreeCount &count, const std::function<bool(const TreeCount &)> &goOn);

// Called after each element a delete removed, with the element's size.
using RemoveProgress = std::function<void(qint64 bytes)>;

// Deletes `path` with everything below it; a link is removed, never what it
// points to, and a file system mounted inside the tree is neither entered
// nor removed (everything around it is deleted). On failure `failed` names
// the first element that could not be deleted, or the mount point that was
// left, and `error` says why; what was deleted before stays deleted.
bool removeTree(const QString &path, QString *failed = nullptr, QString *error = nullptr,
                const RemoveProgress &progress = {});

// The reason removeTree and the copies give for a mount point left alone.
QString mountPointText();
// Whether the folder `path` is the root of a mounted file system.
bool isMountPoint(const QString &path);
// The mount points of the machine, from the kernel's table, without the
// kernel's own file systems and the automounter's folders.
QStringList mountPoints();
// The same from the text of such a table (/proc/self/mountinfo).
QStringList mountPointsFrom(const QByteArray &mountinfo);

// Whether `path` is `folder` itself or lies below it, after resolving links
// in both (a path that does not exist yet is resolved through its parent).
bool isSameOrInside(const QString &path, const QString &folder);

// The element exists as anything, a dangling link included.
bool entryExists(const QString &path);
// `a` and `b` are the same file-system object (same device and inode).
bool sameEntry(const QString &a, const QString &b);
// `a` and `b` are the same folder, links to it followed (same device and inode).
bool sameFolder(const QString &a, const QString &b);

// Renames without ever replacing an existing element; false with the
// system's reason when the target exists or the rename fails.
bool renameNoReplace(const QString &from, const QString &to, QString *error = nullptr);

// A Danish text for an errno value (the system's own text for rare ones).
QString systemError(int err);

} // namespace taglund::platform
