/*
 * Checks how file types are tied to the program: the six-key record that associationRecord builds,
 * a fake backend that keeps keys in a map, swapping the global instance, and the XDG backend that
 * writes desktop entries and edits mimeapps.list. Each XDG test first builds an XdgHome, which
 * points XDG_DATA_HOME and XDG_CONFIG_HOME at a temporary folder, and checks inPlace before
 * anything is written. It then builds a RecordingXdg, whose launcher only records calls and whose
 * finder reports update-desktop-database as installed unless told otherwise. Results are read back
 * as raw text, or parsed by readEntry, and compared exactly.
 */
#include "platform/fileassoc.h"
#include "support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace taglund;

namespace {

// One call made through the launcher: the program path and its arguments, kept in call order by
// RecordingXdg.
struct Launch {
    QString program;
    QStringList arguments;
};

// The user's data and configuration folders moved into a temporary folder
// for one test, so the real home folder is never written.
class XdgHome {
public:
    // m_dir is declared before the saved values, so the temporary folder exists before the old
    // variables are read and replaced.
    XdgHome() : m_oldData(qgetenv("XDG_DATA_HOME")), m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        // Only the variables are set here; the share and config subfolders are made later, by
        // writeText or by the code under test.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath("share")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath("config")));
    }
    // An empty variable counts as unset, so the old state comes back either way.
    ~XdgHome()
    {
        // An unset variable was read as an empty array, so writing it back empty restores the
        // unset state.
        qputenv("XDG_DATA_HOME", m_oldData);
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }
    // Whether the system really looks where this object points it.
    bool inPlace() const
    {
        // If the platform ignores the variables, the writable locations differ from the temporary
        // paths; tests stop at QVERIFY(inPlace()) before touching any real file. For example,
        // ApplicationsLocation must equal <tmp>/share/applications and the config location plus
        // "/mimeapps.list" must equal <tmp>/config/mimeapps.list.
        return m_dir.isValid()
               && QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) == applications()
               && QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/mimeapps.list"
                      == mimeapps();
    }
    QString root() const { return m_dir.path(); }
    QString applications() const { return m_dir.filePath("share/applications"); }
    QString mimeapps() const { return m_dir.filePath("config/mimeapps.list"); }

private:
    // QTemporaryDir deletes its folder and everything in it when destroyed, so each test leaves
    // nothing behind.
    QTemporaryDir m_dir;
    // Empty when the variable was unset before the test.
    QByteArray m_oldData, m_oldConfig;
};

// The system's associations with the helper program replaced: nothing is
// started, each start is recorded.
struct RecordingXdg {
    // Executable given at construction; several tests replace it with setExecutable before
    // registering.
    XdgFileAssociations assoc{"/opt/taglund/taglund"};
    QList<Launch> launches;
    bool toolInstalled = true;

    RecordingXdg()
    {
        // Every start reports success, so register and unregister never fail because of the tool.
        assoc.setLauncher([this](const QString &p, const QStringList &a) {
            launches.append({p, a});
            return true;
        });
        // && binds tighter than ?:, so a path comes back only when toolInstalled is set and the
        // name is update-desktop-database; any other case returns an empty string, which the tests
        // treat as the tool being absent.
        assoc.setFinder([this](const QString &name) {
            return toolInstalled && name == "update-desktop-database" ? "/usr/bin/" + name : QString();
        });
    }
};

// A missing or unreadable file gives an empty string, the same as an empty file, so tests use
// QFile::exists where absence matters.
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Makes the parent folder first. A failed QVERIFY here records the failure but returns only from
// this helper, not from the calling test.
void writeText(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// A desktop entry as group -> key -> value, values exactly as written.
QMap<QString, QMap<QString, QString>> readEntry(const QString &path)
{
    // Lines before any header land under the empty group name.
    QMap<QString, QMap<QString, QString>> groups;
    QString group;
    // A header keeps the text between its first and last characters, so "[Desktop Entry]" gives
    // "Desktop Entry". The key is the text before the first '=' and the value is everything after
    // it, so "Exec=a=b" yields value "a=b". Lines without '=', such as "# chosen by hand", and
    // empty lines are skipped.
    for (const QString &line : readText(path).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'['))
            group = line.mid(1, line.size() - 2);
        else if (line.contains(u'='))
            groups[group][line.section(u'=', 0, 0)] = line.section(u'=', 1);
    }
    return groups;
}

// A user's mimeapps.list with a comment, three sections and blank lines between them; registration
// must insert exactly one line, and unregistering must restore the text byte for byte.
const QString kExisting = "# chosen by hand\n"
                          "[Added Associations]\n"
                          "image/png=viewer.desktop;\n"
                          "\n"
                          "[Default Applications]\n"
                          "image/png=viewer.desktop\n"
                          "application/pdf=reader.desktop\n"
                          "\n"
                          "[Removed Associations]\n"
                          "text/plain=old.desktop;\n";

} // namespace

// Each slot with a _data partner runs once per row added there.
class TestFileAssociations : public QObject {
    Q_OBJECT
private slots:
    // Each row names one position in the six-entry record for ".html" and the key and value
    // expected there.
    void record_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // The type name is the extension with "File" appended: ".html" becomes ".htmlFile".
        QTest::newRow("extension") << 0 << ".html" << ".htmlFile";
        QTest::newRow("type") << 1 << ".htmlFile" << "Åbnes med Taglund";
        // Icon and command paths join the folder, a backslash and a fixed file name: "C:\\Taglund"
        // plus "Taglund.ico".
        QTest::newRow("icon") << 2 << ".htmlFile\\DefaultIcon" << "C:\\Taglund\\Taglund.ico";
        QTest::newRow("open verb") << 3 << ".htmlFile\\shell\\open" << "Åbn med Tagvaerk";
        QTest::newRow("open icon") << 4 << ".htmlFile\\shell\\open\\DefaultIcon" << "C:\\Taglund\\Taglund.ico";
        // The opened file reaches the program as a quoted %1.
        QTest::newRow("command") << 5 << ".htmlFile\\shell\\open\\command"
                                 << "C:\\Taglund\\Taglund.exe \"%1\"";
    }
    void record()
    {
        QFETCH(int, index);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // The record is rebuilt for every row, and its size is always expected to be 6.
        const QList<TAssociationKey> r = associationRecord(".html", "C:\\Taglund");
        QCOMPARE(r.size(), 6);
        QCOMPARE(r[index].key, key);
        QCOMPARE(r[index].value, value);
    }

    // Nothing is lowered or trimmed: ".HTM" gives type ".HTMFile", and the space in the folder
    // survives into both icon and command values.
    void recordFollowsItsArguments()
    {
        // The extension goes in as typed and the folder as given, spaces and all.
        const QList<TAssociationKey> r = associationRecord(".HTM", "D:\\Mine programmer\\Tag");
        QCOMPARE(r[0].key, QString(".HTM"));
        QCOMPARE(r[0].value, QString(".HTMFile"));
        QCOMPARE(r[2].value, QString("D:\\Mine programmer\\Tag\\Taglund.ico"));
        QCOMPARE(r[5].key, QString(".HTMFile\\shell\\open\\command"));
        QCOMPARE(r[5].value, QString("D:\\Mine programmer\\Tag\\Taglund.exe \"%1\""));
    }

    // Keys sharing a prefix with ".htm", such as ".html" and ".htmx", must survive, so removal has
    // to match whole names. Registering adds exactly six keys, and removing brings the map back
    // equal to others.
    void fakeRoundTripLeavesOtherTypes()
    {
        FakeFileAssociations fake;
        // Names that merely begin like ".htm" are other types.
        const QMap<QString, QString> others{{".html", ".htmlFile"},
                                            {".htmlFile", "x"},
                                            {".htmlFile\\DefaultIcon", "y"},
                                            {".htmx", "z"}};
        fake.keys = others;
        QVERIFY(fake.registerType(".htm", "C:\\T"));
        QCOMPARE(fake.keys.size(), others.size() + 6);
        for (const TAssociationKey &k : associationRecord(".htm", "C:\\T"))
            QCOMPARE(fake.keys.value(k.key), k.value);
        QVERIFY(fake.unregisterType(".htm"));
        QCOMPARE(fake.keys, others);
        // Each successful register or unregister sends one change notification.
        QCOMPARE(fake.notifications, (QStringList{"changed", "changed"}));
    }

    // A failing key is refused by the fake. "written" lists the record indices present afterwards:
    // writing goes on past a failure but skips keys beneath it. When the type key (1) fails, only
    // the extension key (0) remains; when "shell\\open" (3) fails, 4 and 5 beneath it are gone.
    // When DefaultIcon (2) fails, 3 to 5 are still written.
    void fakeFailingKey_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QStringList>("written");   // by their index in the record
        // An empty name means no key is set to fail.
        QTest::newRow("none") << "" << QStringList{"0", "1", "2", "3", "4", "5"};
        QTest::newRow("extension key") << ".html" << QStringList{"1", "2", "3", "4", "5"};
        QTest::newRow("type key") << ".htmlFile" << QStringList{"0"};
        QTest::newRow("icon") << ".htmlFile\\DefaultIcon" << QStringList{"0", "1", "3", "4", "5"};
        QTest::newRow("open verb") << ".htmlFile\\shell\\open" << QStringList{"0", "1", "2"};
        QTest::newRow("command") << ".htmlFile\\shell\\open\\command" << QStringList{"0", "1", "2", "3", "4"};
    }
    void fakeFailingKey()
    {
        QFETCH(QString, failing);
        QFETCH(QStringList, written);
        FakeFileAssociations fake;
        if (!failing.isEmpty())
            fake.failing = {failing};
        // registerType returns true only when no key failed.
        QCOMPARE(fake.registerType(".html", "C:\\T"), failing.isEmpty());
        const QList<TAssociationKey> r = associationRecord(".html", "C:\\T");
        QStringList present;
        // Indices are collected in record order as strings, so they compare directly with the data
        // column.
        for (int i = 0; i < r.size(); ++i) {
            if (fake.keys.contains(r[i].key))
                present.append(QString::number(i));
        }
        QCOMPARE(present, written);
        // The size check also rules out keys written outside the record.
        QCOMPARE(fake.keys.size(), written.size());
        // Callers carry on after a partial write, so the desktop still hears of it.
        QCOMPARE(fake.notifications.size(), 1);
    }

    // ScopedFileAssociations installs the fake only for its block. The test expects the instance
    // outside any scope to be an XdgFileAssociations.
    void instanceCanBeReplaced()
    {
        FakeFileAssociations fake;
        {
            ScopedFileAssociations scoped(&fake);
            QCOMPARE(&FileAssociations::instance(), static_cast<FileAssociations *>(&fake));
            QVERIFY(FileAssociations::instance().registerType(".css", "C:\\T"));
        }
        QVERIFY(dynamic_cast<XdgFileAssociations *>(&FileAssociations::instance()));
        // The registration went through instance() to the fake, and the fake keeps its keys after
        // the scope ends.
        QCOMPARE(fake.keys.value(".css"), QString(".cssFile"));
    }

    // The name is "taglund-" plus the extension without its leading dot. Characters other than
    // ASCII letters, digits, '-' and '_' each become one '_': ".c++" gives "c__", and ".æø" gives
    // "__".
    void desktopFileNames_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << ".html" << "taglund-html.desktop";
        QTest::newRow("capitals kept") << ".HTM" << "taglund-HTM.desktop";
        QTest::newRow("dash and underscore kept") << ".my-ext_2" << "taglund-my-ext_2.desktop";
        QTest::newRow("inner dot") << ".tar.gz" << "taglund-tar_gz.desktop";
        QTest::newRow("plus signs") << ".c++" << "taglund-c__.desktop";
        QTest::newRow("letters outside ASCII") << ".æø" << "taglund-__.desktop";
        QTest::newRow("space") << ".a b" << "taglund-a_b.desktop";
    }
    void desktopFileNames()
    {
        QFETCH(QString, ext);
        QFETCH(QString, name);
        QCOMPARE(XdgFileAssociations::desktopFileName(ext), name);
    }

    // Registers with an executable path that contains a space, then checks the entry, the edited
    // defaults, the database update, and that unregistering undoes all three.
    void xdgRegisterWritesEntryAndDefault()
    {
        XdgHome home;
        QVERIFY(home.inPlace());
        writeText(home.mimeapps(), kExisting);
        RecordingXdg x;
        x.assoc.setExecutable("/opt/Tag lund/taglund");
        QVERIFY(x.assoc.registerType(".html", "/opt/Tag lund"));

        const auto entry = readEntry(home.applications() + "/taglund-html.desktop");
        const auto main = entry.value("Desktop Entry");
        QCOMPARE(main.value("Type"), QString("Application"));
        QCOMPARE(main.value("Name"), QString("Taglund"));
        // GenericName and Comment carry the type value from the record, and the action's Name
        // carries the open-verb value.
        QCOMPARE(main.value("GenericName"), QString("Åbnes med Taglund"));
        QCOMPARE(main.value("Comment"), QString("Åbnes med Taglund"));
        // The icon by its theme name: the one the program installs and its
        // own desktop entry names (a file beside the program is not installed).
        QCOMPARE(main.value("Icon"), QString("taglund"));
        // The theme name must match an SVG under the source data and the Icon of the program's own
        // desktop entry.
        QVERIFY(QFile::exists(test::sourceDataDir() + "/ikoner/" + main.value("Icon") + ".svg"));
        QCOMPARE(readEntry(test::sourceDataDir() + "/desktop/taglund.desktop").value("Desktop Entry").value("Icon"),
                 main.value("Icon"));
        // The executable is quoted whole, so the space stays inside one argument.
        QCOMPARE(main.value("Exec"), QString("\"/opt/Tag lund/taglund\" %f"));
        QCOMPARE(main.value("NoDisplay"), QString("true"));
        // Empty parts are dropped, so a trailing ';' does not matter here;
        // xdgRunsTheRunningProgramByDefault checks the exact text.
        QCOMPARE(main.value("MimeType").split(u';', Qt::SkipEmptyParts), QStringList{"text/html"});
        QCOMPARE(entry.value("Desktop Action open").value("Name"), QString("Åbn med Tagvaerk"));

        // Our default joins the others; nothing else in the file moves.
        QString expected = kExisting;
        // The new default is expected as the last line of the existing Default Applications
        // section, with the comment and the other sections unmoved.
        expected.replace("application/pdf=reader.desktop\n",
                         "application/pdf=reader.desktop\ntext/html=taglund-html.desktop\n");
        QCOMPARE(readText(home.mimeapps()), expected);

        // After registering, the tool runs once, with the applications folder as its only
        // argument.
        QCOMPARE(x.launches.size(), 1);
        QCOMPARE(x.launches[0].program, QString("/usr/bin/update-desktop-database"));
        QCOMPARE(x.launches[0].arguments, QStringList{home.applications()});

        QVERIFY(x.assoc.unregisterType(".html"));
        QVERIFY(!QFile::exists(home.applications() + "/taglund-html.desktop"));
        // Unregistering deletes the entry, restores the original text exactly and runs the tool a
        // second time.
        QCOMPARE(readText(home.mimeapps()), kExisting);
        QCOMPARE(x.launches.size(), 2);
    }

    // Rows show where the default line is placed when the file or section is missing, or when the
    // section already names text/html.
    void xdgDefaultsWithoutAFile_data()
    {
        QTest::addColumn<QString>("before");   // "" for no mimeapps.list at all
        QTest::addColumn<QString>("after");
        QTest::newRow("no file") << "" << "[Default Applications]\ntext/html=taglund-html.desktop\n";
        // "before" has no final newline; the expected text adds one, then a blank line and a new
        // section at the end.
        QTest::newRow("no such section") << "[Added Associations]\nimage/png=v.desktop;"
                                         << "[Added Associations]\nimage/png=v.desktop;\n\n"
                                            "[Default Applications]\ntext/html=taglund-html.desktop\n";
        // A line written as "text/html = firefox.desktop;" is recognised despite the spaces and
        // replaced at the same place, with no spaces.
        QTest::newRow("replaces the old default in place")
            << "[Default Applications]\nimage/png=v.desktop\ntext/html = firefox.desktop;\nx/y=z.desktop\n"
            << "[Default Applications]\nimage/png=v.desktop\ntext/html=taglund-html.desktop\nx/y=z.desktop\n";
        // Only the first of two Default Applications sections receives the line.
        QTest::newRow("section twice: the first gets it")
            << "[Default Applications]\na/b=c.desktop\n\n[Default Applications]\nd/e=f.desktop\n"
            << "[Default Applications]\na/b=c.desktop\ntext/html=taglund-html.desktop\n\n"
               "[Default Applications]\nd/e=f.desktop\n";
    }
    void xdgDefaultsWithoutAFile()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        XdgHome home;
        QVERIFY(home.inPlace());
        if (!before.isEmpty())
            writeText(home.mimeapps(), before);
        RecordingXdg x;
        QVERIFY(x.assoc.registerType(".html", "/opt/taglund"));
        QCOMPARE(readText(home.mimeapps()), after);
    }

    // Only the exact item "taglund-html.desktop" inside Default Applications may go. If it is the
    // only value, the whole line goes; among other values, only its item goes and the rest keeps
    // its ';'. Longer names, another extension's entry and other sections stay.
    void xdgUnregisterTakesOnlyOurs_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString other = "[Default Applications]\nimage/png=v.desktop\n";
        QTest::newRow("ours") << other + "text/html=taglund-html.desktop\n" << other;
        QTest::newRow("someone else's") << other + "text/html=firefox.desktop\n"
                                        << other + "text/html=firefox.desktop\n";
        QTest::newRow("ours among others") << other + "text/html=firefox.desktop;taglund-html.desktop;\n"
                                           << other + "text/html=firefox.desktop;\n";
        QTest::newRow("a name that only begins like ours")
            << other + "text/html=taglund-html.desktop.bak\n" << other + "text/html=taglund-html.desktop.bak\n";
        QTest::newRow("another extension's entry") << other + "text/html=taglund-htm.desktop\n"
                                                   << other + "text/html=taglund-htm.desktop\n";
        QTest::newRow("outside the defaults") << "[Added Associations]\ntext/html=taglund-html.desktop;\n"
                                              << "[Added Associations]\ntext/html=taglund-html.desktop;\n";
    }
    void xdgUnregisterTakesOnlyOurs()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        XdgHome home;
        QVERIFY(home.inPlace());
        // Both entries exist, so the test can show that only the .html one is deleted.
        // Unregistering still succeeds when mimeapps.list is unchanged.
        writeText(home.applications() + "/taglund-html.desktop", "[Desktop Entry]\n");
        writeText(home.applications() + "/taglund-htm.desktop", "[Desktop Entry]\n");
        writeText(home.mimeapps(), before);
        RecordingXdg x;
        QVERIFY(x.assoc.unregisterType(".html"));
        QCOMPARE(readText(home.mimeapps()), after);
        QVERIFY(!QFile::exists(home.applications() + "/taglund-html.desktop"));
        QVERIFY(QFile::exists(home.applications() + "/taglund-htm.desktop"));
    }

    // Each step registers ("+") or removes ("-") a type; after each the
    // user's list reads as given. The default a type had before we took it
    // comes back when the last of ours for it goes.
    void xdgRemovingGivesTheOldDefaultBack_data()
    {
        // after[i] is the whole file after step i, so any extra line that remembers the old
        // default would make the test fail.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("after");
        // The firefox line ends in ';'. Registration replaces it with a value that has no ';', and
        // restoring must give back the original value with its ';'.
        const QString other = "[Default Applications]\nimage/png=v.desktop\n";
        const QString firefox = other + "text/html=firefox.desktop;\n";
        const QString html = other + "text/html=taglund-html.desktop\n";
        const QString htm = other + "text/html=taglund-htm.desktop\n";
        QTest::newRow("the old default back") << firefox << QStringList{"+.html", "-.html"} << QStringList{html, firefox};
        QTest::newRow("no default before") << other << QStringList{"+.html", "-.html"} << QStringList{html, other};
        QTest::newRow("two programs before")
            << other + "text/html=firefox.desktop;chromium.desktop;\n" << QStringList{"+.html", "-.html"}
            << QStringList{html, other + "text/html=firefox.desktop;chromium.desktop;\n"};
        // A second registration of the same type must not replace the remembered default with our
        // own entry.
        QTest::newRow("registered twice") << firefox << QStringList{"+.html", "+.html", "-.html"}
                                          << QStringList{html, html, firefox};
        // .htm takes text/html over from .html; removing .htm shows .html's entry again, and only
        // the final removal brings firefox back.
        QTest::newRow("two of ours, the last taken goes first")
            << firefox << QStringList{"+.html", "+.htm", "-.htm", "-.html"} << QStringList{html, htm, html, firefox};
        // Removing .html while .htm holds the default leaves .htm in place; firefox returns when
        // .htm goes.
        QTest::newRow("two of ours, the first taken goes first")
            << firefox << QStringList{"+.html", "+.htm", "-.html", "-.htm"} << QStringList{html, htm, htm, firefox};
        QTest::newRow("another type untouched")
            << firefox + "text/css=editor.desktop\n" << QStringList{"+.css", "-.css"}
            << QStringList{firefox + "text/css=taglund-css.desktop\n", firefox + "text/css=editor.desktop\n"};
    }
    void xdgRemovingGivesTheOldDefaultBack()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, after);
        XdgHome home;
        QVERIFY(home.inPlace());
        writeText(home.mimeapps(), before);
        RecordingXdg x;
        // The first character is the sign and the rest is the extension. QVERIFY2 prints the step
        // and the actual file text on mismatch.
        for (int i = 0; i < steps.size(); ++i) {
            const QString ext = steps[i].mid(1);
            QVERIFY(steps[i].startsWith(u'+') ? x.assoc.registerType(ext, "/opt/taglund") : x.assoc.unregisterType(ext));
            QVERIFY2(readText(home.mimeapps()) == after[i], qPrintable(steps[i] + ":\n" + readText(home.mimeapps())));
        }
    }

    void xdgExecQuoting_data()
    {
        // As the file holds them: the argument's quoting escapes first, then
        // the value's backslash escape doubles every backslash once more.
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("exec");
        // readEntry returns values unescaped, so the rows show file text. For "/opt/a\"b/t" the
        // quote first becomes \" and then each backslash doubles, giving \\". A backslash in the
        // path ends as four. '%' is doubled instead, and a single quote or ';' stays plain inside
        // the double quotes.
        QTest::newRow("plain") << "/opt/t/taglund" << "\"/opt/t/taglund\" %f";
        QTest::newRow("double quote") << "/opt/a\"b/t" << "\"/opt/a\\\\\"b/t\" %f";
        QTest::newRow("dollar") << "/opt/a$b/t" << "\"/opt/a\\\\$b/t\" %f";
        QTest::newRow("backquote") << "/opt/a`b/t" << "\"/opt/a\\\\`b/t\" %f";
        QTest::newRow("backslash") << "/opt/a\\b/t" << "\"/opt/a\\\\\\\\b/t\" %f";
        QTest::newRow("percent") << "/opt/100%/t" << "\"/opt/100%%/t\" %f";
        QTest::newRow("single quote and semicolon") << "/opt/it's;x/t" << "\"/opt/it's;x/t\" %f";
    }
    void xdgExecQuoting()
    {
        QFETCH(QString, executable);
        QFETCH(QString, exec);
        XdgHome home;
        QVERIFY(home.inPlace());
        RecordingXdg x;
        x.assoc.setExecutable(executable);
        QVERIFY(x.assoc.registerType(".html", "/opt/t"));
        const auto entry = readEntry(home.applications() + "/taglund-html.desktop");
        QCOMPARE(entry.value("Desktop Entry").value("Exec"), exec);
        // The open action must carry the same Exec line as the main entry.
        QCOMPARE(entry.value("Desktop Action open").value("Exec"), exec);
    }

    // Also: without update-desktop-database nothing is started, and that is no failure.
    void xdgRunsTheRunningProgramByDefault()
    {
        // The expected line below uses plain quoting, so the test is skipped when its own path
        // holds a double quote, backquote, dollar, backslash, percent or newline.
        const QString self = QCoreApplication::applicationFilePath();
        if (self.contains(QRegularExpression("[\"`$\\\\%\n]")))
            QSKIP("this test program's path needs escaping");
        XdgHome home;
        QVERIFY(home.inPlace());
        RecordingXdg x;
        x.toolInstalled = false;
        // An empty executable makes the entry run this test program's own path, as the comparison
        // below requires.
        x.assoc.setExecutable(QString());
        QVERIFY(x.assoc.registerType(".css", "/opt/t"));
        const auto entry = readEntry(home.applications() + "/taglund-css.desktop");
        QCOMPARE(entry.value("Desktop Entry").value("Exec"), "\"" + self + "\" %f");
        // The exact text, trailing ';' included.
        QCOMPARE(entry.value("Desktop Entry").value("MimeType"), QString("text/css;"));
        QVERIFY(x.assoc.unregisterType(".css"));
        // With the finder returning nothing, neither call starts anything, and both still report
        // success.
        QVERIFY(x.launches.isEmpty());
    }

    // Every row is refused by registerType; "removable" says whether unregisterType still returns
    // true and runs the tool once.
    void xdgRefusesOddExtensions_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<bool>("removable");   // whether taking it away is still tried
        QTest::newRow("empty") << "" << false;
        QTest::newRow("only a dot") << "." << false;
        QTest::newRow("no dot") << "html" << false;
        QTest::newRow("climbs out") << "../x" << false;
        QTest::newRow("slash") << ".a/b" << false;
        QTest::newRow("backslash") << ".a\\b" << false;
        QTest::newRow("NUL") << QString(".a") + QChar(u'\0') + "b" << false;
        // Unknown to the MIME database: its type would be the catch-all for
        // every unknown file. An entry left from before may still go.
        QTest::newRow("unknown type") << ".zqxjvwk" << true;
    }
    void xdgRefusesOddExtensions()
    {
        QFETCH(QString, ext);
        QFETCH(bool, removable);
        XdgHome home;
        QVERIFY(home.inPlace());
        RecordingXdg x;
        // A refusal must leave the temporary root empty, hidden entries included, so no half-made
        // folder or file remains.
        QVERIFY(!x.assoc.registerType(ext, "/opt/t"));
        QVERIFY(!QFile::exists(home.mimeapps()));
        QVERIFY(QDir(home.applications()).isEmpty());
        QCOMPARE(QDir(home.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        QVERIFY(x.launches.isEmpty());
        QCOMPARE(x.assoc.unregisterType(ext), removable);
        QCOMPARE(x.launches.size(), removable ? 1 : 0);
        // Neither call may create mimeapps.list.
        QCOMPARE(QFile::exists(home.mimeapps()), false);
    }

    // A write failure must turn into a false result: first for the desktop entry, then for
    // mimeapps.list.
    void xdgFailedWritesSayNo()
    {
        XdgHome home;
        QVERIFY(home.inPlace());
        RecordingXdg x;
        // A file where the applications folder should be: no entry, and so no default naming it.
        writeText(home.applications(), "x");
        // The entry cannot be written, so no default naming it may appear.
        QVERIFY(!x.assoc.registerType(".html", "/opt/t"));
        QVERIFY(!QFile::exists(home.mimeapps()));
        QVERIFY(QFile::remove(home.applications()));
        // A folder where mimeapps.list should be.
        QVERIFY(QDir().mkpath(home.mimeapps()));
        // With mimeapps.list blocked by a folder, registering and unregistering both report
        // failure.
        QVERIFY(!x.assoc.registerType(".html", "/opt/t"));
        QVERIFY(!x.assoc.unregisterType(".html"));
    }
};

// Builds a QCoreApplication without a GUI, which applicationFilePath needs, then runs the slots in
// the order they are declared.
QTEST_GUILESS_MAIN(TestFileAssociations)
#include "tst_fileassoc.moc"
