#pragma once
#include <QString>
#include <functional>

namespace taglund::FileFacts {

// A save writes the new text into a hidden copy beside the file, named "."
// + the file's name + ".tgl-" + eight small letters or digits, and holds a
// lock on it until it has taken the file's name. A save killed in between
// leaves that copy behind.

// Removes the copies a killed save left beside `path` (beside the file a
// link points to): only files of exactly that name, regular, ours, and not
// locked by a save going on now.
void removeLeftoverTemps(const QString &path);

// Tests: runs with the copy's path once the new text is whole in it, just
// before it takes the file's name. Empty: nothing runs.
void setBeforeRenameHook(std::function<void(const QString &temp)> hook);

} // namespace taglund::FileFacts
