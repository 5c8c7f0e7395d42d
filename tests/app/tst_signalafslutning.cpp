// The whole program ended from outside (`kill`, a desktop logging out,
// Ctrl+C in its terminal) while it waits for an answer: a child process runs
// the real main window, and this process signals it and looks at what it
// left on disk.
#include "app/mainform.h"
#include "core/commandregistry.h"
#include "core/text/textfile.h"
#include "structures/strukturform.h"
#include "structures/strukturkommandoer.h"
#include "support/testsupport.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <cstdio>

using namespace taglund;

namespace {

const char *const kBarn = "TAGLUND_SIGNAL_BARN";

// What the child sets up before it waits: three unsaved documents (one new,
// two named), an unsaved object structure in the constructor, and the
// command it then gives (none: it sits idle). It says "klar" and the user folder.
enum class Handling { Ingen, LukAlle, LukProgram };
struct Tilfaelde {
    bool dokumenter = false;
    bool struktur = false;
    Handling handling = Handling::Ingen;
    QString env() const { return QStringLiteral("%1%2%3").arg(int(dokumenter)).arg(int(struktur)).arg(int(handling)); }
    static Tilfaelde fra(const QString &e)
    {
        return {e.mid(0, 1) == u"1", e.mid(1, 1) == u"1", Handling(e.mid(2, 1).toInt())};
    }
};

const QString kStruktur = QStringLiteral("Signaltest");
const QString kElement = QStringLiteral("Ugemt element");
const QStringList kMaerker = {QStringLiteral("ugemtNy"), QStringLiteral("ugemtEn"), QStringLiteral("ugemtTo")};

void sig(const QByteArray &line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

// Counts the question boxes shown and says so when the first one is up.
class Spoergsmaal : public QObject {
public:
    int vist = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show) {
            auto *d = qobject_cast<QDialog *>(o);
            if (d && (d->windowTitle() == u"Spørgsmål" || d->windowTitle() == u"Spørgemål") && ++vist == 1)
                sig("spurgt");
        }
        return false;
    }
};

Twinform *nytDokument(Tmainform &main, const QString &fil, const QString &tekst)
{
    Twinform *w = main.openwin(fil, fil.isEmpty() ? QStringLiteral("*.html") : QString());
    if (w)
        QTest::keyClicks(w->editorWidget(), tekst);
    return w;
}

void ugemtStruktur(Tmainform &main)
{
    // The command object has no meta object of its own for findChild to match.
    TStrukturKommandoer *k = nullptr;
    for (QObject *c : main.children())
        if (!k)
            k = dynamic_cast<TStrukturKommandoer *>(c);
    TStrukturWorkshop &ws = k->form()->workshop();
    ws.opretObjekt(kStruktur);
    ws.valg1.autoGem = false;
    ws.indsaetObjekt(kElement, {QStringLiteral("x")});
    if (!ws.objekt().Modified())
        sig("strukturen er ikke ændret");
}

int barn(int argc, char **argv)
{
    QApplication app(argc, argv);
    const Tilfaelde tilfaelde = Tilfaelde::fra(qEnvironmentVariable(kBarn));
    Spoergsmaal spoergsmaal;
    app.installEventFilter(&spoergsmaal);
    int rc = 0;
    {
        Tmainform main(QStringLiteral("/opt/taglund"), {});
        main.show();
        if (!QTest::qWaitFor([&] { return !main.startFilesPending(); }, 30000))
            sig("startfilerne kom ikke");
        if (tilfaelde.dokumenter) {
            nytDokument(main, QString(), kMaerker[0]);
            for (int i = 1; i < kMaerker.size(); ++i) {
                const QString fil = QDir(main.paths().dokumentdir).filePath(QStringLiteral("side%1.html").arg(i));
                test::writeAll(fil, "<p></p>\r\n");
                nytDokument(main, fil, kMaerker[i]);
            }
        }
        if (tilfaelde.struktur)
            ugemtStruktur(main);
        sig("klar " + main.paths().brugerdir.toUtf8());
        // The question opens inside the event loop, as a click would open it.
        QTimer::singleShot(0, &main, [&] {
            if (tilfaelde.handling == Handling::LukAlle)
                main.commands()->action(QStringLiteral("ALukAlle"))->trigger();
            else if (tilfaelde.handling == Handling::LukProgram)
                main.commands()->action(QStringLiteral("ALukProgram"))->trigger();
        });
        rc = app.exec();
        sig("viste " + QByteArray::number(spoergsmaal.vist));
    }
    return rc;
}

struct Barn {
    QProcess p;
    QString brugerdir;
    int vist = -1;

    bool start(const Tilfaelde &t)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kBarn, t.env());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {});
        return p.waitForStarted(30000);
    }
    // The child's next line that begins with `word`, without the word.
    bool vent(const QByteArray &word, QByteArray *rest = nullptr, int ms = 60000)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            while (p.canReadLine()) {
                const QByteArray line = p.readLine().trimmed();
                if (line.startsWith(word)) {
                    if (rest)
                        *rest = line.mid(word.size()).trimmed();
                    return true;
                }
                qWarning("barnet: %s", line.constData());
            }
            if (!p.waitForReadyRead(200) && p.state() == QProcess::NotRunning)
                return false;
        }
        return false;
    }
    ~Barn()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
        }
    }
};

// The files below `folder` that hold `marker`.
int filerMed(const QString &folder, const QByteArray &marker)
{
    int n = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (test::readAll(it.next()).contains(marker))
            ++n;
    return n;
}

} // namespace

class TestSignalAfslutning : public QObject {
    Q_OBJECT
private slots:
    void endsWithoutAnswer_data();
    void endsWithoutAnswer();
};

void TestSignalAfslutning::endsWithoutAnswer_data()
{
    QTest::addColumn<bool>("dokumenter");
    QTest::addColumn<bool>("struktur");
    QTest::addColumn<int>("handling");
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("spoergsmaal");   // question boxes the child showed in all

    const int lukAlle = int(Handling::LukAlle), lukProgram = int(Handling::LukProgram), ingen = int(Handling::Ingen);
    QTest::newRow("Luk alle, SIGTERM") << true << false << lukAlle << SIGTERM << 1;
    QTest::newRow("Luk alle, SIGHUP") << true << false << lukAlle << SIGHUP << 1;
    QTest::newRow("Luk alle, Ctrl+C") << true << false << lukAlle << SIGINT << 1;
    QTest::newRow("Luk program, SIGTERM") << true << false << lukProgram << SIGTERM << 1;
    QTest::newRow("Luk program med struktur") << true << true << lukProgram << SIGTERM << 1;
    // The constructor's own question is the one open.
    QTest::newRow("strukturens spørgsmål ved Luk program") << false << true << lukProgram << SIGTERM << 1;
    QTest::newRow("struktur, uvirksom") << false << true << ingen << SIGTERM << 0;
    QTest::newRow("dokumenter, uvirksom, Ctrl+C") << true << false << ingen << SIGINT << 0;
}

void TestSignalAfslutning::endsWithoutAnswer()
{
    QFETCH(bool, dokumenter);
    QFETCH(bool, struktur);
    QFETCH(int, handling);
    QFETCH(int, signal);
    QFETCH(int, spoergsmaal);

    test::TempRoot root;
    // The shared program folders the constructor writes its structures in.
    QVERIFY(QDir().mkpath(root.file(QStringLiteral("Program/Script"))));
    QVERIFY(QDir().mkpath(root.file(QStringLiteral("Program/Struktur"))));
    Barn b;
    QVERIFY(b.start({dokumenter, struktur, Handling(handling)}));
    QByteArray brugerdir;
    QVERIFY(b.vent("klar", &brugerdir));
    const QString bruger = QString::fromUtf8(brugerdir);
    if (spoergsmaal > 0)
        QVERIFY(b.vent("spurgt"));
    else
        QTest::qWait(300);
    const QString optfil = QDir(bruger).filePath(QStringLiteral("options/mainoptions.txt"));
    QVERIFY(!QFileInfo::exists(optfil));

    ::kill(pid_t(b.p.processId()), signal);
    QElapsedTimer t;
    t.start();
    QByteArray vist;
    QVERIFY(b.vent("viste", &vist, 5000));
    QCOMPARE(vist.toInt(), spoergsmaal);
    QVERIFY2(b.p.waitForFinished(int(std::max<qint64>(100, 5000 - t.elapsed()))), "still running after 5 s");
    QCOMPARE(b.p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(b.p.exitCode(), 0);

    QStringList settings;
    QVERIFY(TextFile::readLines(optfil, settings));
    QCOMPARE(settings.size(), 37);
    if (dokumenter) {
        // One copy of each unsaved document stays, the new one's included,
        // and the named ones are listed for reopening.
        for (const QString &m : kMaerker)
            QVERIFY2(filerMed(QDir(bruger).filePath(QStringLiteral("gendan")), m.toUtf8()) == 1, qPrintable(m));
        QStringList liste;
        QVERIFY(TextFile::readLines(QDir(bruger).filePath(QStringLiteral("options/dokumenter.txt")), liste));
        QCOMPARE(liste.size(), 2);
    }
    if (struktur) {
        const QString fil = root.file(QStringLiteral("Program/Script/") + kStruktur + QStringLiteral("Struktur.txt"));
        QVERIFY2(test::readAll(fil).contains(kElement.toUtf8()), qPrintable(fil));
    }
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kBarn))
        return barn(argc, argv);
    QApplication app(argc, argv);
    TestSignalAfslutning t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_signalafslutning.moc"
