// The structure constructor's engine on a copy of a small install: what it
// asks before unsaved work could be lost (and only then), what it refuses to
// store, what it reports when a file cannot be written or copied, and the
// name it shows for a structure just made.
#include "konstruktoerhelp.h"
#include "core/text/paths.h"
#include "strukturtesthelp.h"
#include "structures/strukturlib.h"
#include "structures/strukturworkshop.h"
#include "ui/questions.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace taglund;
using namespace taglund::test;
using A = ui::Answer;

namespace {

struct Install {
    TempRoot root;
    QString program = root.file("Program");
    ui::Script script;
    Install()
    {
        copyTree(konstruktoerData("base"), program);
        ui::setScript(&script);
    }
    ~Install() { ui::setScript(nullptr); }
    std::unique_ptr<TStrukturWorkshop> workshop() const
    {
        return std::make_unique<TStrukturWorkshop>(withTrailingSeparator(program), joinPath(program, "Struktur"),
                                                   withTrailingSeparator(joinPath(program, "Script")));
    }
    QString file(const QString &rel) const { return joinPath(program, rel); }
};

void pick(TStruktur &s, const QString &text)
{
    TStrukturNode *n = byText(s, text);
    QVERIFY2(n, qPrintable(text));
    s.select(n);
}

} // namespace

class TestKonstruktoerRegler : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        // Pages sent to the recycle bin land in a bin of our own.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath("share")));
        QDir().mkpath(m_home.filePath("share"));
    }

    // "Genindlæs" is how unsaved changes are undone: it reloads at once and
    // asks nothing, whatever the answer to a question would have been.
    void reloadAsksNothing_data()
    {
        QTest::addColumn<bool>("info");
        QTest::addColumn<bool>("autoGem");
        QTest::newRow("information, not saved") << true << false;
        QTest::newRow("object, not saved") << false << false;
        QTest::newRow("information, sorted") << true << true;
    }
    void reloadAsksNothing()
    {
        QFETCH(bool, info);
        QFETCH(bool, autoGem);
        Install in;
        auto w = in.workshop();
        in.script.answers = {A::Ja, A::Ja};  // a question answered by Enter would save
        const QString tree = info ? in.file("Struktur/Syv/struktur.txt") : in.file("Script/MineStruktur.txt");
        const QByteArray before = readAll(tree);
        if (info) {
            QVERIFY(w->aabnInfo("Syv"));
            w->valg.autoGem = autoGem;
            w->valg.sorter = autoGem;  // a sorted insert is left unsaved even with "Auto gem"
            QVERIFY(w->indsaetInfo("Ny", "Ny"));
        } else {
            QVERIFY(w->aabnObjekt("Mine"));
            w->valg1.autoGem = false;
            QVERIFY(w->indsaetObjekt("Ny", {"def", "", "", ""}));
        }
        TStruktur &t = info ? w->info() : w->objekt();
        const int count = t.Count();
        QVERIFY(t.Modified());
        QVERIFY(info ? w->genindlaesInfo() : w->genindlaesObjekt());
        QCOMPARE(in.script.asked, QStringList());
        QCOMPARE(t.Count(), count - 1);
        QVERIFY(!t.Modified());
        QCOMPARE(readAll(tree), before);
    }

    // Opening or making another structure over unsaved changes asks first;
    // no answer loses the work: "Ja" saves it and goes on, "Nej" and no
    // answer leave everything as it is.
    void leavingUnsavedWorkLosesNothing_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("how");  // 0 open another, 1 make another, 2 convert one
        QTest::addColumn<bool>("left");
        for (int how = 0; how < 3; ++how) {
            const QByteArray h = QByteArray::number(how);
            QTest::newRow("ja " + h) << int(A::Ja) << how << true;
            QTest::newRow("nej " + h) << int(A::Nej) << how << false;
            QTest::newRow("ingen " + h) << int(A::Ingen) << how << false;
        }
    }
    void leavingUnsavedWorkLosesNothing()
    {
        QFETCH(int, answer);
        QFETCH(int, how);
        QFETCH(bool, left);
        Install in;
        auto w = in.workshop();
        QVERIFY(w->aabnInfo("Syv"));
        w->valg.autoGem = false;
        QVERIFY(w->indsaetInfo("Ny", "Ny"));
        in.script.answers = {A(answer)};
        bool done = false;
        switch (how) {
        case 0: done = w->aabnInfo("Html5"); break;
        case 1: done = w->opretInfo("Andet"); break;
        default: done = w->konverter("Mine"); break;
        }
        QCOMPARE(in.script.asked.size(), 1);
        QVERIFY2(in.script.asked[0].startsWith(QString::fromUtf8("Strukturen Syv er ændret og ikke gemt.")),
                 qPrintable(in.script.asked[0]));
        QCOMPARE(done, left);
        const QByteArray tree = readAll(in.file("Struktur/Syv/struktur.txt"));
        QCOMPARE(tree.contains("Ny\r\n"), left);  // saved only on "Ja"
        if (!left) {
            QCOMPARE(w->strukturName(), QString("Syv"));
            QVERIFY(w->info().Modified());
            QVERIFY(byText(w->info(), "Ny"));
        }
    }

    // A "|" separates the stored fields of an object entry: typed into a
    // description box it is refused with a message, and nothing changes.
    void barInADescriptionIsRefused_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("edit");
        for (int box = 0; box < 4; ++box) {
            QTest::newRow(qPrintable(QString("insert, box %1").arg(box + 1))) << box << false;
            QTest::newRow(qPrintable(QString("edit, box %1").arg(box + 1))) << box << true;
        }
    }
    void barInADescriptionIsRefused()
    {
        QFETCH(int, box);
        QFETCH(bool, edit);
        Install in;
        auto w = in.workshop();
        QVERIFY(w->aabnObjekt("Mine"));
        const QByteArray before = readAll(in.file("Script/MineData.txt"));
        QStringList boxes{"def", "syntax", "tre", "fire"};
        boxes[box] = "x || y";
        bool done = false;
        if (edit) {
            pick(w->objekt(), "Document");
            done = w->redigerObjekt("Document", boxes);
        } else
            done = w->indsaetObjekt("Ny", boxes);
        QVERIFY(!done);
        QCOMPARE(in.script.messages.size(), 1);
        QVERIFY2(in.script.messages[0].contains("\"|\""), qPrintable(in.script.messages[0]));
        QCOMPARE(w->objekt().Count(), 2);
        QVERIFY(!w->objekt().Modified());
        QCOMPARE(readAll(in.file("Script/MineData.txt")), before);
        QCOMPARE(byText(w->objekt(), "Document")->payload(), QString("Dokumentet|document.body|a|b|femte|sjette"));
    }

    // Text without a "|" is stored and shown back field for field.
    void descriptionsComeBackWhole()
    {
        Install in;
        auto w = in.workshop();
        QVERIFY(w->aabnObjekt("Mine"));
        QVERIFY(w->indsaetObjekt("Ny", {"x / y", "a; b", "", "d"}));
        pick(w->objekt(), "Ny");
        QCOMPARE(TStrukturWorkshop::visFelter(w->objekt().SelectedData()), (QStringList{"x / y", "a; b", "d", ""}));
        QCOMPARE(in.script.messages, QStringList());
    }

    // Deleting a user object structure whose list file cannot be written is
    // reported and changes nothing: the structure stays listed and whole.
    void deleteWithAnUnwritableList()
    {
        Install in;
        auto w = in.workshop();
        const QString list = in.file("Script/_newStrukturliste.txt");
        QVERIFY(QFile::remove(list));
        QVERIFY(QDir().mkpath(list));  // a folder where the list file goes: no write can replace it
        in.script.answers = {A::Ja};
        QVERIFY(!w->sletObjekt("Mine"));
        QCOMPARE(in.script.asked.size(), 1);
        QCOMPARE(in.script.messages.size(), 1);
        QVERIFY2(in.script.messages[0].contains("kunne ikke gemmes"), qPrintable(in.script.messages[0]));
        QVERIFY(QFileInfo::exists(in.file("Script/MineStruktur.txt")));
        QVERIFY(QFileInfo::exists(in.file("Script/MineData.txt")));
        QVERIFY(w->newSL().contains("Mine"));
    }

    // A new information structure whose design files cannot be copied is
    // made all the same, and the user is told which files are missing.
    void missingDesignFilesAreReported_data()
    {
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("design.css") << QStringList{"design.css"};
        QTest::newRow("both") << QStringList{"design.css", "funktioner.js"};
        QTest::newRow("none") << QStringList{};
    }
    void missingDesignFilesAreReported()
    {
        QFETCH(QStringList, missing);
        Install in;
        for (const QString &f : missing)
            QVERIFY(QFile::remove(in.file("HTML/" + f)));
        auto w = in.workshop();
        QVERIFY(w->opretInfo("Ny"));
        QVERIFY(QFileInfo(in.file("Struktur/Ny/Billeder")).isDir());
        if (missing.isEmpty()) {
            QCOMPARE(in.script.messages, QStringList());
            return;
        }
        QCOMPARE(in.script.messages.size(), 1);
        const QString m = in.script.messages[0];
        QVERIFY2(m.startsWith("Designfilerne kunne ikke kopieres:"), qPrintable(m));
        for (const QString &f : {QString("design.css"), QString("funktioner.js")})
            QCOMPARE(m.contains(f), missing.contains(f));
    }

    // The name shown above the new structure's tree: its name alone after it
    // is made, with the entry count once it is opened for editing.
    void labelOfANewStructure()
    {
        Install in;
        auto w = in.workshop();
        QVERIFY(w->opretInfo("Minstruktur"));
        QCOMPARE(w->infoLabel(), QString("Strukturnavn: Minstruktur"));
        QVERIFY(w->indsaetInfo("En", "En"));
        QCOMPARE(w->infoLabel(), QString("Strukturnavn: Minstruktur"));
        QVERIFY(w->aabnInfo("Minstruktur"));
        QCOMPARE(w->infoLabel(), QString("Strukturnavn: Minstruktur. Antal items: 1"));
        QVERIFY(w->konverter("Mine"));
        QCOMPARE(w->infoLabel(), QString("Strukturnavn: Mine. Antal items: 2"));
    }
};

QTEST_MAIN(TestKonstruktoerRegler)
#include "tst_konstruktoerregler.moc"
