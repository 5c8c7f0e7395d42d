/*
 * Derives the program's folder and file paths from an install root, a login name and the
 * executable's folder, and creates the per-user folders. compute fills the fields in dependency
 * order: each path is joined onto one set earlier in the same call, so moving a line above the one
 * it builds on would join onto an unset field. webFileFor names the web list file for a group, and
 * createFolders makes the folders foldersCreatedAtStart lists, then restricts the user folder to
 * its owner.
 */
#include "core/model/programpaths.h"
#include "core/text/paths.h"

#include <QDir>
#include <QFile>

namespace taglund {

TProgramPaths TProgramPaths::compute(const QString &root, const QString &loginName, const QString &exeDir)
{
    TProgramPaths p;
    p.Dir = withoutTrailingSeparator(exeDir);
    p.ikonDir = joinPath(p.Dir, QStringLiteral("\\ikoner\\"));
    p.rodDir = withoutTrailingSeparator(root);
    // A blank or whitespace-only login falls back to "Bruger", so the user folder always has a
    // name under the root; " u1 " gives brugernavn "u1".
    p.brugernavn = loginName.trimmed().isEmpty() ? QStringLiteral("Bruger") : loginName.trimmed();
    p.brugerdir = joinPath(p.rodDir, p.brugernavn);
    p.ProjektDir = joinPath(p.brugerdir, QStringLiteral("\\Projekter"));
    p.ProjektFil = joinPath(p.ProjektDir, QStringLiteral("\\Projekter.txt"));
    p.dokumentdir = joinPath(p.brugerdir, QStringLiteral("\\Dokumenter"));
    p.optdir = joinPath(p.brugerdir, QStringLiteral("\\options"));
    p.billedIkondir = joinPath(p.optdir, QStringLiteral("\\Ikonfiler\\"));
    p.ikonForklaringer = joinPath(p.billedIkondir, QStringLiteral("Forklaringer"));
    p.typelisteNavn = joinPath(p.optdir, QStringLiteral("\\typeliste.txt"));
    p.optfil = joinPath(p.optdir, QStringLiteral("\\mainoptions.txt"));
    // The default web list is the file webFileFor gives for an empty group name.
    p.webFilename = p.webFileFor(QString());
    p.webGruppefil = joinPath(p.optdir, QStringLiteral("\\webgruppe.txt"));
    p.webLagerfil = joinPath(p.optdir, QStringLiteral("\\webLager.txt"));
    p.dokumentfil = joinPath(p.optdir, QStringLiteral("\\dokumenter.txt"));
    p.programdir = joinPath(p.rodDir, QStringLiteral("\\Program\\"));
    p.billeddir = joinPath(p.programdir, QStringLiteral("Billeder\\"));
    p.ordbogBib = joinPath(p.programdir, QStringLiteral("Ordbog\\"));
    p.ordbogDir = joinPath(p.ordbogBib, QStringLiteral("Normal\\"));
    p.ordbogMappe = joinPath(p.ordbogDir, QStringLiteral("Forklaringer\\"));
    p.infodir = joinPath(p.programdir, QStringLiteral("Struktur"));
    p.strukturdir = joinPath(p.programdir, QStringLiteral("Script\\"));
    p.klichedir = joinPath(p.programdir, QStringLiteral("Klicheer"));
    p.htmllistedir = joinPath(p.programdir, QStringLiteral("Dir\\Html\\"));
    p.attributedir = joinPath(p.programdir, QStringLiteral("Dir\\Attributes\\"));
    p.betweendir = joinPath(p.programdir, QStringLiteral("Dir\\Betweentags\\"));
    p.valuedir = joinPath(p.programdir, QStringLiteral("Dir\\Values\\"));
    return p;
}

QString TProgramPaths::webFileFor(const QString &gruppenavn) const
{
    if (gruppenavn.isEmpty())
        return joinPath(optdir, QStringLiteral("\\webliste.txt"));
    // A group "sport" gets "webliste sport.txt" in the options folder; the name goes into the file
    // name unchanged.
    return joinPath(optdir, QStringLiteral("\\webliste ") + gruppenavn + QStringLiteral(".txt"));
}

QStringList TProgramPaths::foldersCreatedAtStart() const
{
    // mkpath makes missing parents, so listing ordbogMappe also creates programdir, ordbogBib and
    // ordbogDir; other program subfolders are not made here.
    return {rodDir,    brugerdir, ProjektDir, dokumentdir, optdir,     billedIkondir,
            ikonForklaringer, ordbogBib, ordbogDir, ordbogMappe};
}

void TProgramPaths::createFolders() const
{
    // mkpath's result is not checked, so a folder that cannot be made only shows up when something
    // later uses it.
    for (const QString &f : foldersCreatedAtStart())
        QDir().mkpath(f);
    // The install root is shared by every user; each one's own folder is theirs alone.
    QFile::setPermissions(brugerdir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace taglund
