// "Udskriv som html" in the whole program: a file opened as a user opens
// it, converted through the menu command, and the file the output box saves
// compared with the golden HTML, line for line.
#include "app/commands/htmludskriftform.h"
#include "app/maincommands.h"
#include "app/mainform.h"
#include "appstart.h"
#include "core/commandregistry.h"
#include "core/text/paths.h"
#include "core/text/textfile.h"
#include "support/testsupport.h"
#include "ui/questions.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QtTest>
#include <memory>

using namespace taglund;

namespace {

QString rtfhtmlData(const QString &name)
{
    return QStringLiteral(TAGLUND_SOURCE_DIR "/tests/html/data/rtfhtml/") + name;
}

struct Start {
    test::TempRoot root;
    ui::Script script;
    std::unique_ptr<Tmainform> main;
    Start()
    {
        ui::setScript(&script);
        main = std::make_unique<Tmainform>(QStringLiteral("/opt/taglund"), QStringList{});
        main->show();
        test::waitForStartFiles(*main);
    }
    ~Start()
    {
        main.reset();
        ui::setScript(nullptr);
    }
    // The command as the menu "Filer" offers it.
    void udskriv()
    {
        main->commands()->updateAll();
        QAction *a = nullptr;
        for (QAction *m : main->menuBar()->actions())
            if (m->menu())
                for (QAction *x : m->menu()->actions())
                    if (x->text() == u"Udskriv som html")
                        a = x;
        QVERIFY(a);
        QVERIFY(a->isEnabled());
        a->trigger();
    }
    QString outputFile() const { return QDir(main->paths().brugerdir).filePath(QStringLiteral("htmlUdskrift.html")); }
    QStringList output() const
    {
        QByteArray bytes;
        if (!TextFile::readBytes(outputFile(), bytes))
            return {};
        return TextFile::splitLines(TextFile::decodeDocument(bytes).text);
    }
    THtmlUdskriftForm *box() const { return main->part<TMainKommandoer>()->htmlBox(); }
};

QStringList goldenLines(const QString &name)
{
    QString text = QString::fromUtf8(test::readAll(rtfhtmlData(name)));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

} // namespace

class TestHtmlUdskrift : public QObject {
    Q_OBJECT
private slots:
    void convertsTheOpenFile_data();
    void convertsTheOpenFile();
    void unsavedEditsAreOfferedForSaving_data();
    void unsavedEditsAreOfferedForSaving();
};

void TestHtmlUdskrift::convertsTheOpenFile_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("golden");
    QTest::addColumn<bool>("wraps");   // the box shows a line of it on several screen lines
    QTest::newRow("rtf: skift midt i ord, skriftnavne, indrykning") << "skift.rtf" << "skift.html" << false;
    QTest::newRow("tekstfil med lang linje") << "lang.txt" << "lang.html" << true;
    QTest::newRow("rtf fra et andet program") << "pandoc.rtf" << "pandoc.html" << false;
}

void TestHtmlUdskrift::convertsTheOpenFile()
{
    QFETCH(QString, source);
    QFETCH(QString, golden);
    QFETCH(bool, wraps);
    Start s;
    const QString fil = QDir(s.main->paths().dokumentdir).filePath(source);
    QVERIFY(QFile::copy(rtfhtmlData(source), fil));
    QVERIFY(s.main->openwin(fil, extensionOf(fil)));
    s.udskriv();
    QVERIFY(s.script.asked.isEmpty());
    QVERIFY2(s.script.messages.isEmpty(), qPrintable(s.script.messages.join(u'\n')));
    // The box shows the lines as it lays them out, and saves them as they are.
    THtmlUdskriftForm *box = s.box();
    QVERIFY(box->isVisible());
    QVERIFY(box->splitting());
    if (wraps)
        QVERIFY(box->text().LineCount() > goldenLines(golden).size());
    QCOMPARE(s.output(), goldenLines(golden));
    // Each user's own file: nothing is left in the shared program folder.
    QVERIFY(!QFileInfo::exists(QDir(s.main->paths().programdir).filePath(QStringLiteral("htmlUdskrift.html"))));
    // The box shows that file again when it is reloaded.
    QVERIFY(box->reload());
    QCOMPARE(box->text().Text(), goldenLines(golden).join(QStringLiteral("\r\n")));
}

void TestHtmlUdskrift::unsavedEditsAreOfferedForSaving_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");       // the edit reached the file
    QTest::addColumn<bool>("converted");   // the box's file was written
    QTest::newRow("Ja: gemt og omskrevet") << int(ui::Answer::Ja) << true << true;
    QTest::newRow("Nej: den gemte fil omskrives") << int(ui::Answer::Nej) << false << true;
    QTest::newRow("lukket: intet sker") << int(ui::Answer::Ingen) << false << false;
}

void TestHtmlUdskrift::unsavedEditsAreOfferedForSaving()
{
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(bool, converted);
    Start s;
    const QString fil = QDir(s.main->paths().dokumentdir).filePath(QStringLiteral("noter.txt"));
    test::writeAll(fil, "gemt tekst\r\n");
    Twinform *w = s.main->openwin(fil, QStringLiteral(".txt"));
    QVERIFY(w);
    QTest::keyClicks(w->editorWidget(), QStringLiteral("ny "));
    QVERIFY(w->text().Modified());
    s.script.answers = {ui::Answer(answer)};
    s.udskriv();
    QCOMPARE(s.script.asked, QStringList{"Dokumentet er ændret. Skal det gemmes før det udskrives som html?"});
    QCOMPARE(test::readAll(fil).contains("ny gemt tekst"), saved);
    QCOMPARE(QFileInfo::exists(s.outputFile()), converted);
    if (converted)
        QCOMPARE(s.output().value(1), saved ? QStringLiteral("ny gemt tekst") : QStringLiteral("gemt tekst"));
}

QTEST_MAIN(TestHtmlUdskrift)
#include "tst_htmludskrift.moc"
