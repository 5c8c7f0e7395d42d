// A save killed between writing its temporary copy and renaming it over the
// file leaves the copy beside the file. A child process opens a page, types
// and saves; it is killed by a signal at that moment. The next open or save
// of the page clears that copy away, and nothing else.
#include "core/docarea.h"
#include "core/text/paths.h"
#include "core/text/savetemp.h"
#include "support/testhost.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace taglund;

namespace {

const char *const kBarn = "TAGLUND_AFBRUDT_GEM";

// The child: opens the page, types, and saves; the signal comes once the new
// text is whole in the temporary copy.
int barn(int argc, char **argv)
{
    QApplication app(argc, argv);
    test::TestHost host;
    host.show();
    Twinform *w = host.openwin(qEnvironmentVariable(kBarn));
    if (!w)
        return 2;
    QTest::keyClicks(w->editorWidget(), "ny ");
    FileFacts::setBeforeRenameHook([](const QString &) { ::raise(SIGKILL); });
    host.documents()->Gem(w);
    return 3;   // never reached: the save does not finish
}

QStringList skjulte(const QString &mappe)
{
    return QDir(mappe).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestTextFileInterrupt : public QObject {
    Q_OBJECT
private slots:
    void leftoverOfAKilledSaveIsCleared_data()
    {
        QTest::addColumn<QString>("naeste");   // what the user does next
        QTest::newRow("open") << "open";
        QTest::newRow("save") << "save";
    }
    void leftoverOfAKilledSaveIsCleared()
    {
        QFETCH(QString, naeste);
        test::TempRoot root;
        const QString mappe = root.file(QStringLiteral("web"));
        QDir().mkpath(mappe);
        const QString side = joinPath(mappe, QStringLiteral("side.html"));
        const QByteArray gammel = "<p>gammel</p>\r\n";
        test::writeAll(side, gammel);

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kBarn, side);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);

        // The page is as it was; its new text lies in a hidden copy beside it.
        QCOMPARE(test::readAll(side), gammel);
        static const QRegularExpression navn(QStringLiteral("^\\.side\\.html\\.tgl-[0-9a-z]{8}$"));
        const QStringList efter = skjulte(mappe).filter(navn);
        QCOMPARE(efter.size(), 1);
        const QString rest = joinPath(mappe, efter[0]);
        QCOMPARE(test::readAll(rest), QByteArray("ny ") + gammel);

        // What is not surely a leftover of this page's saves stays.
        const QStringList fremmede = {".side.html.bak", ".side.html.tgl-abcdefgh.orig", ".side.html.tgl-ABCDEFGH",
                                      ".andet.html.tgl-abcdefgh", "side.html.tgl-abcdefgh"};
        for (const QString &f : fremmede)
            test::writeAll(joinPath(mappe, f), "bruger");
        QVERIFY(QFile::link(side, joinPath(mappe, ".side.html.tgl-linklink")));
        // A save going on in another program holds its copy locked.
        const QString igang = joinPath(mappe, QStringLiteral(".side.html.tgl-igang123"));
        test::writeAll(igang, "skrives");
        const int laast = ::open(QFile::encodeName(igang).constData(), O_RDONLY);
        QVERIFY(laast >= 0);
        QCOMPARE(::flock(laast, LOCK_EX | LOCK_NB), 0);

        ui::Script script;
        ui::setScript(&script);
        {
            test::TestHost host;
            Twinform *w = host.openwin(side);
            QVERIFY(w);
            if (naeste == u"save") {
                QTest::keyClicks(w->editorWidget(), "x");
                QVERIFY(host.documents()->Gem(w));
                QCOMPARE(test::readAll(side), QByteArray("x") + gammel);
            }
        }
        ui::setScript(nullptr);
        ::close(laast);
        QVERIFY(!QFileInfo::exists(rest));
        QStringList forventet = fremmede;
        forventet << ".side.html.tgl-linklink" << ".side.html.tgl-igang123" << "side.html";
        forventet.sort();
        QCOMPARE(skjulte(mappe), forventet);
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kBarn))
        return barn(argc, argv);
    QApplication app(argc, argv);
    TestTextFileInterrupt t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_textfileinterrupt.moc"
