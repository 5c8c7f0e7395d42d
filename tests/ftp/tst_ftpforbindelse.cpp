// The connection settings files, connection names, and the settings box.
#include "core/text/textfile.h"
#include "ftp/ftpegenskaberform.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace taglund;
using namespace taglund::test;

namespace {

// Builds a connection with host, port, user, password and folder all filled, so komplet() holds
// until a row blanks one field; only the store-password flag varies, and later checks compare
// against this value field by field.
TFtpForbindelse sample(bool gemPassword)
{
    TFtpForbindelse c;
    c.host = QStringLiteral("ftp.eksempel.dk");
    c.port = QStringLiteral("2121");
    c.brugernavn = QStringLiteral("søren");
    c.password = QStringLiteral("hemmelig");
    c.mappe = QStringLiteral("/www");
    c.gemPassword = gemPassword;
    return c;
}

// Group and others may neither read, write nor enter.
const QFileDevice::Permissions othersMask = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// The result of readLines is ignored, so a failed read shows up only when the caller's comparison
// of the lines fails.
QStringList linesOf(const QString &path)
{
    QStringList lines;
    TextFile::readLines(path, lines);
    return lines;
}

} // namespace

// init gives each test a fresh option folder and a fresh recorded script for questions and
// messages, so no test sees files or answers left by another.
class TestFtpForbindelse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void names_data();
    void names();
    void settingsFile_data();
    void settingsFile();
    void settingsReadStopsAtFirstBadLine();
    void missingSettingsGiveDefaults();
    void connectionFiles();
    void connectionFileVersions_data();
    void connectionFileVersions();
    void komplet_data();
    void komplet();
    void boxSaveAsksBeforeOverwriting();
    void boxRefusesBadNames();
    void boxSelectAndDelete();
    void deleteWithPassword_data();
    void deleteWithPassword();

private:
    // Lives for the whole run; XDG_DATA_HOME points here so connections deleted to the trash land
    // inside the test's own directory.
    QTemporaryDir m_trash;
    // Held by pointer so init can replace it; destroying the previous QTemporaryDir removes its
    // folder with every connection file in it.
    std::unique_ptr<QTemporaryDir> m_opt;
    // Records the messages shown and the questions asked, and hands out queued answers in order,
    // once installed with ui::setScript.
    ui::Script m_script;
};

// Set once before any test runs; deleteWithPassword points it at a per-row directory and restores
// this path before it returns.
void TestFtpForbindelse::initTestCase()
{
    // Deleted connections go to a trash of the test's own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_trash.path()));
}

void TestFtpForbindelse::init()
{
    m_opt = std::make_unique<QTemporaryDir>();
    // Clears messages, questions and answers left by the previous test.
    m_script = {};
    ui::setScript(&m_script);
}

void TestFtpForbindelse::cleanup()
{
    // The script is a member, so it is unhooked here and later code never writes into a finished
    // test's script.
    ui::setScript(nullptr);
}

// Accepted names may contain spaces, Danish letters and an inner dot; rejected names are empty or
// blank, contain either slash, a tab, a newline or a colon, or start with a dot, which covers
// "..".
void TestFtpForbindelse::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ok");
    QTest::newRow("almindelig") << "Min server" << true;
    QTest::newRow("danske bogstaver") << "Sørens værtshotel" << true;
    QTest::newRow("punktum inde i") << "web.dk" << true;
    QTest::newRow("tom") << "" << false;
    QTest::newRow("blanke") << "   " << false;
    QTest::newRow("skråstreg") << "../options/mainoptions" << false;
    QTest::newRow("omvendt skråstreg") << "a\\b" << false;
    QTest::newRow("førende punktum") << ".skjult" << false;
    QTest::newRow("to punktummer") << ".." << false;
    QTest::newRow("tabulator") << "a\tb" << false;
    QTest::newRow("linjeskift") << "a\nb" << false;
    QTest::newRow("kolon") << "c:x" << false;
}

void TestFtpForbindelse::names()
{
    QFETCH(QString, name);
    QFETCH(bool, ok);
    // The name check and save must agree: save refuses exactly the names gyldigtNavn refuses.
    QCOMPARE(FtpMappe::gyldigtNavn(name), ok);
    QString error;
    QCOMPARE(FtpMappe::save(m_opt->path(), name, sample(false), &error), ok);
    // Nothing is ever written outside the connection folder.
    QDir opt(m_opt->path());
    // Files and hidden files directly in the option folder are listed; the connection folder is a
    // directory and is not listed, so a name like "../options/mainoptions" that escaped the folder
    // would show up here.
    QStringList outside = opt.entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u',')));
    // A valid name gives exactly one listed connection; a refused one gives none.
    QCOMPARE(FtpMappe::navne(m_opt->path()).size(), ok ? 1 : 0);
}

void TestFtpForbindelse::settingsFile_data()
{
    QTest::addColumn<bool>("gemPassword");
    // The expected sixth line of the settings file: the password when it is stored, an empty line
    // otherwise.
    QTest::addColumn<QString>("line6");
    QTest::newRow("password gemmes") << true << "hemmelig";
    QTest::newRow("password gemmes ikke") << false << "";
}

void TestFtpForbindelse::settingsFile()
{
    QFETCH(bool, gemPassword);
    QFETCH(QString, line6);
    TFtpEgenskaber e;
    e.top = 120;
    e.left = 340;
    e.forbindelse = sample(gemPassword);
    QVERIFY(e.write(m_opt->path()));
    const QString path = TFtpEgenskaber::fileName(m_opt->path());
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("ftpegenskaber.txt"));
    // Twelve lines: top, left, host, port, user, password, folder and the store flag, then the
    // mode "1" from a default connection (read back as passive, see connectionFileVersions),
    // protocol 0, an empty key file and upload-on-save 0.
    QCOMPARE(linesOf(path), (QStringList{"120", "340", "ftp.eksempel.dk", "2121", "søren", line6, "/www",
                                         gemPassword ? "1" : "0", "1", "0", "", "0"}));
    // The owner must be able to read and write the file, because it may hold a password.
    QVERIFY(QFile::permissions(path).testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // Group and others get no bits at all.
    QCOMPARE(QFile::permissions(path) & othersMask, QFileDevice::Permissions());
    // Windows-1252, CR LF.
    QVERIFY(readAll(path).contains("s\xf8ren\r\n"));

    const TFtpEgenskaber back = TFtpEgenskaber::read(m_opt->path());
    // harPlacering is set because the first two lines read as numbers.
    QVERIFY(back.harPlacering);
    QCOMPARE(back.top, 120);
    QCOMPARE(back.left, 340);
    QCOMPARE(back.forbindelse.password, line6);
    // Read back, the connection is complete only when the password was written, so a password that
    // is not stored has to be asked for again.
    QCOMPARE(back.forbindelse.komplet(), gemPassword);

    // A connection file: six lines, the password as above.
    QVERIFY(FtpMappe::save(m_opt->path(), QStringLiteral("Hjem"), sample(gemPassword)));
    // The connection file holds the same lines as the settings file, minus top and left.
    const QString conn = FtpMappe::fileFor(m_opt->path(), QStringLiteral("Hjem"));
    QCOMPARE(linesOf(conn),
             (QStringList{"ftp.eksempel.dk", "2121", "søren", line6, "/www", gemPassword ? "1" : "0", "1", "0", "", "0"}));
    QCOMPARE(QFile::permissions(conn) & othersMask, QFileDevice::Permissions());
    // The folder holding the connection files is closed to group and others as well as the files
    // in it.
    QCOMPARE(QFile::permissions(FtpMappe::folder(m_opt->path())) & othersMask, QFileDevice::Permissions());
}

// Reading fills fields in file order and stops at the first missing or unusable line, keeping what
// it read before that line.
void TestFtpForbindelse::settingsReadStopsAtFirstBadLine()
{
    const QString path = TFtpEgenskaber::fileName(m_opt->path());
    // Only four lines: top, left, host and port; the folder line is missing, so mappe keeps its
    // default "/".
    QVERIFY(TextFile::writeLines(path, {"10", "20", "vært", "99"}));
    const TFtpEgenskaber e = TFtpEgenskaber::read(m_opt->path());
    QCOMPARE(e.top, 10);
    QCOMPARE(e.forbindelse.host, QStringLiteral("vært"));
    QCOMPARE(e.forbindelse.port, QStringLiteral("99"));
    QCOMPARE(e.forbindelse.mappe, QStringLiteral("/"));

    // A non-number in the first line stops reading at once: there is no placement, and the host
    // stays empty even though line three is present.
    QVERIFY(TextFile::writeLines(path, {"x", "20", "vært"}));
    const TFtpEgenskaber bad = TFtpEgenskaber::read(m_opt->path());
    QVERIFY(!bad.harPlacering);
    QVERIFY(bad.forbindelse.host.isEmpty());
}

void TestFtpForbindelse::missingSettingsGiveDefaults()
{
    // With no settings file, every field has its default: port "21", folder "/", no stored
    // password.
    const TFtpEgenskaber e = TFtpEgenskaber::read(m_opt->path());
    QVERIFY(!e.harPlacering);
    QCOMPARE(e.forbindelse, TFtpForbindelse());
    QCOMPARE(e.forbindelse.port, QStringLiteral("21"));
    QCOMPARE(e.forbindelse.mappe, QStringLiteral("/"));
    QVERIFY(!e.forbindelse.gemPassword);
}

void TestFtpForbindelse::connectionFiles()
{
    const QString opt = m_opt->path();
    TFtpForbindelse got;
    QString error;
    // A name with no file fails, and the error text says the file was not found.
    QVERIFY(!FtpMappe::load(opt, QStringLiteral("findes ikke"), got, &error));
    QCOMPARE(error, QStringLiteral("Filen blev ikke fundet."));
    QVERIFY(FtpMappe::save(opt, QStringLiteral("a"), sample(true)));
    QVERIFY(FtpMappe::save(opt, QStringLiteral("b"), sample(false)));
    // A stray file in the connection folder; navne leaves noter.dat out, so it lists only files in
    // the connection-file form rather than every file.
    writeAll(FtpMappe::folder(opt) + QStringLiteral("/noter.dat"), "x");
    QStringList names = FtpMappe::navne(opt);
    // Sorted because this check must not depend on the order navne returns.
    names.sort();
    QCOMPARE(names, (QStringList{"a", "b"}));
    QVERIFY(FtpMappe::load(opt, QStringLiteral("a"), got));
    // Load returns everything save wrote, the password included, when gemPassword is true.
    QCOMPARE(got, sample(true));
}

void TestFtpForbindelse::connectionFileVersions_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("passiv");
    QTest::addColumn<int>("protokol");
    QTest::addColumn<QString>("noeglefil");
    QTest::addColumn<bool>("uploadVedGem");
    // Six lines are the oldest layout, ending with the store flag; mode, protocol, key file and
    // upload-on-save follow, each read only when present.
    const QStringList six = {"ftp.eksempel.dk", "21", "søren", "", "/www", "0"};
    // Made before mode and protocol could be chosen: active, plain FTP.
    QTest::newRow("seks linjer") << six << false << 0 << "" << false;
    QTest::newRow("passiv") << six + QStringList{"1"} << true << 0 << "" << false;
    QTest::newRow("aktiv ftps") << six + QStringList{"0", "1"} << false << 1 << "" << false;
    QTest::newRow("sftp med nøgle") << six + QStringList{"1", "2", "/home/s/.ssh/id_ed25519"} << true << 2
                                    << "/home/s/.ssh/id_ed25519" << false;
    QTest::newRow("upload ved gem") << six + QStringList{"1", "0", "", "1"} << true << 0 << "" << true;
    // Protocol 7 is unknown: reading stops there, so the mode "1" before it counts (passive),
    // while the protocol stays 0, the key file stays empty and the later "1" is ignored.
    QTest::newRow("ukendt protokol") << six + QStringList{"1", "7", "x", "1"} << true << 0 << "" << false;
    // "ja" is no number, so mode keeps the six-line default: active.
    QTest::newRow("ikke et tal") << six + QStringList{"ja"} << false << 0 << "" << false;
}

void TestFtpForbindelse::connectionFileVersions()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, passiv);
    QFETCH(int, protokol);
    QFETCH(QString, noeglefil);
    QFETCH(bool, uploadVedGem);
    const QString opt = m_opt->path();
    // The file is written directly with writeLines rather than through save, so the folder must be
    // created first.
    QVERIFY(FtpMappe::ensure(opt));
    QVERIFY(TextFile::writeLines(FtpMappe::fileFor(opt, QStringLiteral("Gammel")), lines));
    TFtpForbindelse c;
    QVERIFY(FtpMappe::load(opt, QStringLiteral("Gammel"), c));
    QCOMPARE(c.host, QStringLiteral("ftp.eksempel.dk"));
    QCOMPARE(c.passiv, passiv);
    QCOMPARE(int(c.protokol), protokol);
    QCOMPARE(c.noeglefil, noeglefil);
    QCOMPARE(c.uploadVedGem, uploadVedGem);
    // The settings file carries the same lines after its first two.
    QVERIFY(TextFile::writeLines(TFtpEgenskaber::fileName(opt), QStringList{"5", "6"} + lines));
    const TFtpForbindelse e = TFtpEgenskaber::read(opt).forbindelse;
    QCOMPARE(e.passiv, passiv);
    QCOMPARE(int(e.protokol), protokol);
    QCOMPARE(e.uploadVedGem, uploadVedGem);
    // Written back, it reads the same.
    QVERIFY(FtpMappe::save(opt, QStringLiteral("Igen"), c));
    TFtpForbindelse again;
    QVERIFY(FtpMappe::load(opt, QStringLiteral("Igen"), again));
    QCOMPARE(again, c);
}

void TestFtpForbindelse::komplet_data()
{
    // An empty field name changes nothing, so that row checks that sample() alone is complete.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("ok");
    QTest::newRow("alt udfyldt") << "" << "" << true;
    QTest::newRow("ingen host") << "host" << "" << false;
    QTest::newRow("ingen port") << "port" << "" << false;
    // The sample's port 2121 passes, while 0 and 70000 make the connection incomplete.
    QTest::newRow("port nul") << "port" << "0" << false;
    QTest::newRow("port for stor") << "port" << "70000" << false;
    QTest::newRow("ingen bruger") << "bruger" << "" << false;
    QTest::newRow("intet password") << "password" << "" << false;
    QTest::newRow("ingen mappe") << "mappe" << "" << false;
}

void TestFtpForbindelse::komplet()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, ok);
    // sample(false) still holds its password in memory; komplet() looks at the password field, not
    // at whether it is stored.
    TFtpForbindelse c = sample(false);
    if (field == u"host")
        c.host = value;
    else if (field == u"port")
        c.port = value;
    else if (field == u"bruger")
        c.brugernavn = value;
    else if (field == u"password")
        c.password = value;
    else if (field == u"mappe")
        c.mappe = value;
    QCOMPARE(c.komplet(), ok);
}

void TestFtpForbindelse::boxSaveAsksBeforeOverwriting()
{
    // Creating the box creates the connection folder at once, and the box starts with a default
    // connection.
    TFtpEgenskaberForm box(m_opt->path());
    QVERIFY(QFileInfo(FtpMappe::folder(m_opt->path())).isDir());
    QCOMPARE(box.forbindelse(), TFtpForbindelse());

    // Saving without a name shows one message and writes nothing.
    box.gem();
    QCOMPARE(m_script.messages, QStringList{QStringLiteral("Der mangler et filnavn.")});

    box.setForbindelse(sample(false));
    box.setNavn(QStringLiteral("Hjem"));
    // The first save under a new name asks no question.
    box.gem();
    QCOMPARE(box.listenavne(), QStringList{QStringLiteral("Hjem")});
    QVERIFY(m_script.asked.isEmpty());

    TFtpForbindelse other = sample(false);
    other.host = QStringLiteral("andet.dk");
    box.setForbindelse(other);
    // Answering "Nej" to the overwrite question leaves the stored connection as it was.
    m_script.answers = {ui::Answer::Nej};
    box.gem();
    QCOMPARE(m_script.asked, QStringList{QStringLiteral("Hjem\neksisterer allerede.\nSkal den overskrives?")});
    TFtpForbindelse stored;
    QVERIFY(FtpMappe::load(m_opt->path(), QStringLiteral("Hjem"), stored));
    QCOMPARE(stored.host, QStringLiteral("ftp.eksempel.dk"));

    // The same save answered "Ja" replaces the file.
    m_script.answers = {ui::Answer::Ja};
    box.gem();
    QVERIFY(FtpMappe::load(m_opt->path(), QStringLiteral("Hjem"), stored));
    QCOMPARE(stored.host, QStringLiteral("andet.dk"));
}

void TestFtpForbindelse::boxRefusesBadNames()
{
    TFtpEgenskaberForm box(m_opt->path());
    box.setForbindelse(sample(true));
    // This name would leave the connection folder and land on the settings file itself.
    box.setNavn(QStringLiteral("../ftpegenskaber"));
    // The box shows one refusal message, no settings file appears, and the list stays empty.
    box.gem();
    QCOMPARE(m_script.messages.size(), 1);
    QVERIFY(m_script.messages[0].startsWith(QStringLiteral("Navnet kan ikke bruges")));
    QVERIFY(!QFile::exists(TFtpEgenskaber::fileName(m_opt->path())));
    QVERIFY(box.listenavne().isEmpty());
}

void TestFtpForbindelse::boxSelectAndDelete()
{
    QVERIFY(FtpMappe::save(m_opt->path(), QStringLiteral("Arbejde"), sample(true)));
    TFtpEgenskaberForm box(m_opt->path());
    QCOMPARE(box.listenavne(), QStringList{QStringLiteral("Arbejde")});

    // vaelg loads the named file into the box's name and fields.
    box.vaelg(QStringLiteral("Arbejde"));
    QCOMPARE(box.navn(), QStringLiteral("Arbejde"));
    QCOMPARE(box.forbindelse(), sample(true));

    // Choosing a name with no file reports "not found".
    box.vaelg(QStringLiteral("Væk"));
    QCOMPARE(m_script.messages.last(), QStringLiteral("Filen blev ikke fundet."));

    box.setNavn(QStringLiteral("Arbejde"));
    m_script.answers = {ui::Answer::Nej};
    // The connection holds a password, so the question offers a permanent delete, not the trash.
    box.slet();
    QCOMPARE(m_script.asked.last(),
             QStringLiteral("Skal forbindelsen:\nArbejde\nslettes helt? Den indeholder et password."));
    QVERIFY(FtpMappe::exists(m_opt->path(), QStringLiteral("Arbejde")));
    QCOMPARE(box.forbindelse(), sample(true));  // "Nej" changes nothing

    m_script.answers = {ui::Answer::Ja};
    // "Ja" removes the file and empties the list, the name and the fields.
    box.slet();
    QVERIFY(!FtpMappe::exists(m_opt->path(), QStringLiteral("Arbejde")));
    QVERIFY(box.listenavne().isEmpty());
    QVERIFY(box.navn().isEmpty());
    TFtpForbindelse emptied;
    // After the delete the fields are back at their defaults, except the store-password option,
    // which keeps the true it had from sample(true).
    emptied.gemPassword = true;  // the option is not a field "Ny" empties
    QCOMPARE(box.forbindelse(), emptied);

    // Deleting with no name gives a message; deleting a name whose file is already gone reports
    // "not found".
    box.slet();
    QCOMPARE(m_script.messages.last(), QStringLiteral("Der mangler et forbindelsesnavn."));
    box.setNavn(QStringLiteral("Arbejde"));
    box.slet();
    QCOMPARE(m_script.messages.last(), QStringLiteral("Filen blev ikke fundet."));
}

void TestFtpForbindelse::deleteWithPassword_data()
{
    QTest::addColumn<bool>("gemPassword");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("gone");
    QTest::addColumn<bool>("inTrash");
    // The question for a connection without a password: it goes to the trash.
    const QString trash = QStringLiteral("Skal forbindelsen:\nHjem\nslettes til papirkurven?");
    const QString forGood = QStringLiteral("Skal forbindelsen:\nHjem\nslettes helt? Den indeholder et password.");
    QTest::newRow("uden password til papirkurven") << false << true << trash << true << true;
    QTest::newRow("med password slettes helt") << true << true << forGood << true << false;
    // The third row takes write access away from the folder, so the delete fails.
    QTest::newRow("sletning fejler") << true << false << forGood << false << false;
}

void TestFtpForbindelse::deleteWithPassword()
{
    QFETCH(bool, gemPassword);
    QFETCH(bool, fileWritable);
    QFETCH(QString, question);
    QFETCH(bool, gone);
    QFETCH(bool, inTrash);
    // Each row gets its own trash, so the trash check counts only this row's files.
    QTemporaryDir trash;
    qputenv("XDG_DATA_HOME", QFile::encodeName(trash.path()));
    const QString opt = m_opt->path();
    QVERIFY(FtpMappe::save(opt, QStringLiteral("Hjem"), sample(gemPassword)));
    TFtpEgenskaberForm box(opt);
    box.vaelg(QStringLiteral("Hjem"));
    const QString folder = FtpMappe::folder(opt);
    if (!fileWritable)  // a folder nothing can be removed from
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // If the folder is still writable without its write bit, the process may delete anyway; the
    // question is still checked, then the row is skipped.
    const bool asRoot = !fileWritable && QFileInfo(folder).isWritable();
    m_script.answers = {ui::Answer::Ja};
    box.slet();
    // Write access comes back before any check can end the test, so the temporary folder can be
    // removed afterwards.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_trash.path()));
    QCOMPARE(m_script.asked, QStringList{question});
    if (asRoot)
        QSKIP("root may delete from a folder without write permission");
    QCOMPARE(!FtpMappe::exists(opt, QStringLiteral("Hjem")), gone);
    // XDG_DATA_HOME/Trash/files is where the freedesktop trash keeps moved files.
    const QStringList trashed = QDir(trash.path() + QStringLiteral("/Trash/files")).entryList(QDir::Files);
    QCOMPARE(!trashed.isEmpty(), inTrash);
    // A failed delete leaves the box as it was; a successful one clears its name and list.
    if (!gone) {
        // A failed delete says so and changes nothing in the box.
        QCOMPARE(m_script.messages.size(), 1);
        QCOMPARE(box.navn(), QStringLiteral("Hjem"));
        QCOMPARE(box.forbindelse(), sample(gemPassword));
        QCOMPARE(box.listenavne(), QStringList{QStringLiteral("Hjem")});
    } else {
        QVERIFY(box.navn().isEmpty());
        QVERIFY(box.listenavne().isEmpty());
    }
}

QTEST_MAIN(TestFtpForbindelse)
#include "tst_ftpforbindelse.moc"
