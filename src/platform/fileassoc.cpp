#include "platform/fileassoc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace taglund {

namespace {

FileAssociations *g_associations = nullptr;

const QString kDefaultsSection = QStringLiteral("[Default Applications]");
// The name the program's icon is installed under in the icon theme
// (share/icons/hicolor/scalable/apps/taglund.svg), as its own desktop entry names it.
constexpr const char *kIkonNavn = "taglund";
// Where our entry keeps the default it took over, for "Fjern" to give back.
constexpr const char *kForrigeNoegle = "X-Taglund-Forrige-Standard";

bool isBelow(const QString &key, const QString &parent)
{
    return key.startsWith(parent + u'\\');
}

// The general escapes of a desktop entry string value.
QString escapeDesktopValue(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

// One quoted Exec argument. The launcher undoes the string escapes before
// it reads the quotes, so the result still goes through escapeDesktopValue;
// a lone "%" would be read as a field code.
QString quoteExecArgument(const QString &argument)
{
    QString out(u'"');
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            out += u'\\';
        else if (c == u'%')
            out += u'%';
        out += c;
    }
    return out + u'"';
}

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// The lines of mimeapps.list as they stand; a missing file has none, an
// unreadable one is an error (writing over it would lose the user's choices).
bool readLines(const QString &path, QStringList *lines)
{
    lines->clear();
    if (!QFileInfo::exists(path))
        return true;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(f.readAll());
    if (text.isEmpty())
        return true;
    *lines = text.split(u'\n');
    if (lines->last().isEmpty())
        lines->removeLast();
    return true;
}

bool writeLines(const QString &path, const QStringList &lines)
{
    return writeWhole(path, (lines.join(u'\n') + u'\n').toUtf8());
}

bool isSectionHeader(const QString &trimmed)
{
    return trimmed.startsWith(u'[') && trimmed.endsWith(u']');
}

// The key of an entry line, "" for blank lines and comments.
QString entryKey(const QString &trimmed)
{
    if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
        return {};
    const qsizetype eq = trimmed.indexOf(u'=');
    return eq <= 0 ? QString() : trimmed.left(eq).trimmed();
}

QString entryValue(const QString &trimmed)
{
    return trimmed.mid(trimmed.indexOf(u'=') + 1).trimmed();
}

// Makes `desktop` the one default for `mime`, leaving every other line alone.
void setDefault(QStringList &lines, const QString &mime, const QString &desktop)
{
    const QString entry = mime + u'=' + desktop;
    bool inDefaults = false;
    bool found = false;
    qsizetype sections = 0;
    qsizetype insertAt = -1;   // after the last entry of the first such section
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString t = lines[i].trimmed();
        if (isSectionHeader(t)) {
            inDefaults = t == kDefaultsSection;
            if (inDefaults && sections++ == 0)
                insertAt = i + 1;
            continue;
        }
        if (!inDefaults)
            continue;
        if (entryKey(t) == mime) {
            lines[i] = entry;
            found = true;
        } else if (sections == 1 && !t.isEmpty()) {
            insertAt = i + 1;
        }
    }
    if (found)
        return;
    if (insertAt >= 0) {
        lines.insert(insertAt, entry);
        return;
    }
    if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
        lines.append(QString());
    lines.append(kDefaultsSection);
    lines.append(entry);
}

// Takes `desktop` out of every default it is named in. Once its file is
// gone such a default points nowhere, whichever MIME type it is for; the
// other programs a line lists stay as they were. Returns whether anything changed.
bool dropDefaults(QStringList &lines, const QString &desktop)
{
    bool inDefaults = false;
    bool changed = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString t = lines[i].trimmed();
        if (isSectionHeader(t)) {
            inDefaults = t == kDefaultsSection;
            continue;
        }
        const QString key = entryKey(t);
        if (!inDefaults || key.isEmpty())
            continue;
        QStringList apps = entryValue(t).split(u';', Qt::SkipEmptyParts);
        for (QString &a : apps)
            a = a.trimmed();
        if (apps.removeAll(desktop) == 0)
            continue;
        changed = true;
        if (apps.isEmpty())
            lines.removeAt(i--);
        else
            lines[i] = key + u'=' + apps.join(u';') + u';';
    }
    return changed;
}

// The default a MIME type has in the user's list: its value, "" when none.
QString currentDefault(const QStringList &lines, const QString &mime)
{
    bool inDefaults = false;
    for (const QString &line : lines) {
        const QString t = line.trimmed();
        if (isSectionHeader(t))
            inDefaults = t == kDefaultsSection;
        else if (inDefaults && entryKey(t) == mime)
            return entryValue(t);
    }
    return {};
}

// A desktop entry's string value with its escapes undone.
QString unescapeDesktopValue(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        switch (value[++i].unicode()) {
        case u'n': out += u'\n'; break;
        case u't': out += u'\t'; break;
        case u'r': out += u'\r'; break;
        case u's': out += u' '; break;
        default: out += value[i];
        }
    }
    return out;
}

// One key of the main group of a desktop entry file, "" when it is not there.
QString desktopKey(const QString &path, const QString &key)
{
    QStringList lines;
    if (!readLines(path, &lines))
        return {};
    bool inMain = false;
    for (const QString &line : std::as_const(lines)) {
        const QString t = line.trimmed();
        if (isSectionHeader(t))
            inMain = t == QStringLiteral("[Desktop Entry]");
        else if (inMain && entryKey(t) == key)
            return unescapeDesktopValue(entryValue(t));
    }
    return {};
}

bool isOurs(const QString &desktop)
{
    return desktop.startsWith(QStringLiteral("taglund-")) && desktop.endsWith(QStringLiteral(".desktop"));
}

// What the MIME type's default was before any of our entries took it: the
// value of the user's list without ours, or, when ours were all it held,
// what the first of ours remembers.
QString previousDefault(const QString &value, const QString &applications)
{
    QStringList others, ours;
    for (const QString &a : value.split(u';', Qt::SkipEmptyParts))
        (isOurs(a.trimmed()) ? ours : others).append(a.trimmed());
    if (ours.isEmpty())
        return value;   // as the user's list wrote it
    if (!others.isEmpty())
        return others.join(u';') + u';';
    for (const QString &o : std::as_const(ours)) {
        const QString remembered = desktopKey(applications + u'/' + o, QString::fromLatin1(kForrigeNoegle));
        if (!remembered.isEmpty())
            return remembered;
    }
    return {};
}

// Another of our entries, still installed, for the same MIME type.
QString otherOwnEntry(const QString &applications, const QString &mime, const QString &except)
{
    const QStringList entries =
        QDir(applications).entryList({QStringLiteral("taglund-*.desktop")}, QDir::Files, QDir::Name);
    for (const QString &e : entries)
        if (e != except && desktopKey(applications + u'/' + e, QStringLiteral("MimeType")) == mime + u';')
            return e;
    return {};
}

QString mimeappsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/mimeapps.list");
}

} // namespace

QList<TAssociationKey> associationRecord(const QString &ext, const QString &programDir)
{
    const QString type = ext + QStringLiteral("File");
    const QString icon = programDir + QStringLiteral("\\Taglund.ico");
    // Only the file is quoted. A bare program path with spaces still starts,
    // as the shell tries ever longer prefixes of it until one is a program.
    const QString command = programDir + QStringLiteral("\\Taglund.exe") + QStringLiteral(" \"%1\"");
    return {
        {ext, type},
        {type, QStringLiteral("Åbnes med Taglund")},
        {type + QStringLiteral("\\DefaultIcon"), icon},
        {type + QStringLiteral("\\shell\\open"), QStringLiteral("Åbn med Tagvaerk")},
        {type + QStringLiteral("\\shell\\open\\DefaultIcon"), icon},
        {type + QStringLiteral("\\shell\\open\\command"), command},
    };
}

FileAssociations &FileAssociations::instance()
{
    if (g_associations)
        return *g_associations;
    static XdgFileAssociations system;
    return system;
}

void FileAssociations::setInstance(FileAssociations *a)
{
    g_associations = a;
}

bool FakeFileAssociations::registerType(const QString &ext, const QString &programDir)
{
    bool all = true;
    QStringList refused;
    for (const TAssociationKey &k : associationRecord(ext, programDir)) {
        const bool belowRefused = std::any_of(refused.cbegin(), refused.cend(),
                                              [&](const QString &r) { return isBelow(k.key, r); });
        if (belowRefused || failing.contains(k.key)) {
            refused.append(k.key);
            all = false;
            continue;
        }
        keys.insert(k.key, k.value);
    }
    notifications.append(QStringLiteral("changed"));
    return all;
}

bool FakeFileAssociations::unregisterType(const QString &ext)
{
    bool all = true;
    for (const QString &root : {ext, ext + QStringLiteral("File")}) {
        // A tree whose top cannot be opened cannot be deleted either.
        if (failing.contains(root)) {
            all = false;
            continue;
        }
        for (auto it = keys.begin(); it != keys.end();) {
            if (it.key() == root || isBelow(it.key(), root))
                it = keys.erase(it);
            else
                ++it;
        }
    }
    notifications.append(QStringLiteral("changed"));
    return all;
}

XdgFileAssociations::XdgFileAssociations(const QString &executable)
    : m_executable(executable),
      m_launch([](const QString &program, const QStringList &arguments) {
          return QProcess::startDetached(program, arguments);
      }),
      m_find([](const QString &name) { return QStandardPaths::findExecutable(name); })
{
}

QString XdgFileAssociations::desktopFileName(const QString &ext)
{
    QString name = ext.startsWith(u'.') ? ext.mid(1) : ext;
    for (QChar &c : name) {
        const char16_t u = c.unicode();
        const bool plain = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
                           || u == u'_' || u == u'-';
        if (!plain)
            c = u'_';
    }
    return QStringLiteral("taglund-") + name + QStringLiteral(".desktop");
}

bool XdgFileAssociations::isUsableExtension(const QString &ext)
{
    return ext.size() > 1 && ext.startsWith(u'.') && !ext.contains(u'/') && !ext.contains(u'\\')
           && !ext.contains(QChar(u'\0'));
}

bool XdgFileAssociations::registerType(const QString &ext, const QString &programDir)
{
    if (!isUsableExtension(ext))
        return false;
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(QStringLiteral("x") + ext, QMimeDatabase::MatchExtension);
    // An extension the MIME database does not know comes back as the
    // catch-all binary type; claiming that would hand every unknown file to us.
    if (!mime.isValid() || mime.isDefault())
        return false;
    const QString executable = m_executable.isEmpty() ? QCoreApplication::applicationFilePath() : m_executable;
    if (executable.isEmpty())
        return false;

    // The desktop shows icons by theme name, not by file: the program's
    // icon is installed in the icon theme under this name.
    Q_UNUSED(programDir);
    const QString apps = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    const QString desktop = desktopFileName(ext);
    const QString list = mimeappsPath();
    QStringList lines;
    // The user's choices must be read before anything replaces them.
    if (!readLines(list, &lines))
        return false;
    const QString forrige = previousDefault(currentDefault(lines, mime.name()), apps);
    const QString exec = escapeDesktopValue(quoteExecArgument(executable) + QStringLiteral(" %f"));
    QString entry = QStringLiteral("[Desktop Entry]\n"
                                   "Type=Application\n"
                                   "Name=Taglund\n"
                                   "GenericName=Åbnes med Taglund\n"
                                   "Comment=Åbnes med Taglund\n")
                    + QStringLiteral("Icon=") + QString::fromLatin1(kIkonNavn) + QStringLiteral("\nExec=") + exec
                    + QStringLiteral("\nNoDisplay=true\nMimeType=") + mime.name() + QStringLiteral(";\n");
    if (!forrige.isEmpty())
        entry += QString::fromLatin1(kForrigeNoegle) + u'=' + escapeDesktopValue(forrige) + u'\n';
    entry += QStringLiteral("Actions=open;\n\n[Desktop Action open]\nName=Åbn med Tagvaerk\nExec=") + exec + u'\n';
    if (!QDir().mkpath(apps) || !writeWhole(apps + u'/' + desktop, entry.toUtf8()))
        return false;

    // The default goes in only once the entry it names is there.
    setDefault(lines, mime.name(), desktop);
    const bool ok = QDir().mkpath(QFileInfo(list).absolutePath()) && writeLines(list, lines);
    notifyDesktop(apps);
    return ok;
}

bool XdgFileAssociations::unregisterType(const QString &ext)
{
    if (!isUsableExtension(ext))
        return false;
    const QString apps = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    const QString desktop = desktopFileName(ext);
    const QString entryPath = apps + u'/' + desktop;
    // What the entry remembers goes with it: read it first.
    QString mime = desktopKey(entryPath, QStringLiteral("MimeType"));
    if (mime.endsWith(u';'))
        mime.chop(1);
    const QString forrige = desktopKey(entryPath, QString::fromLatin1(kForrigeNoegle));
    bool ok = !QFileInfo::exists(entryPath) || QFile::remove(entryPath);

    const QString list = mimeappsPath();
    QStringList lines;
    if (!readLines(list, &lines)) {
        ok = false;
    } else {
        bool changed = dropDefaults(lines, desktop);
        // The type had us as its default and now has none: another of our
        // types of the same MIME type keeps it, or the one we took it from
        // gets it back.
        if (changed && !mime.isEmpty() && currentDefault(lines, mime).isEmpty()) {
            const QString naeste = otherOwnEntry(apps, mime, desktop);
            if (!naeste.isEmpty())
                setDefault(lines, mime, naeste);
            else if (!forrige.isEmpty())
                setDefault(lines, mime, forrige);
        }
        if (changed && !writeLines(list, lines))
            ok = false;
    }
    notifyDesktop(apps);
    return ok;
}

void XdgFileAssociations::notifyDesktop(const QString &applicationsFolder)
{
    // Without the tool the desktop rereads the folder on its own, later.
    const QString tool = m_find(QStringLiteral("update-desktop-database"));
    if (!tool.isEmpty())
        m_launch(tool, {applicationsFolder});
}

} // namespace taglund
