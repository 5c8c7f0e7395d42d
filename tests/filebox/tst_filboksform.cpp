// "Filboksen" in a program with real document windows: opening by
// double-click, the box as the save-as panel of an untitled document,
// copying into a sub-folder, keys that act only inside the box, and the
// settings file. The host forwards the main window's file box calls to the
// command object exactly as the main window does.
#include "core/docarea.h"
#include "core/text/textfile.h"
#include "core/winform.h"
#include "filboks_test.h"
#include "filebox/filbokskommandoer.h"
#include "filebox/openfilform.h"
#include "support/testhost.h"
#include "support/testsupport.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace taglund;
using namespace taglund::test;

namespace {

// Forwards the main window's four file box calls to the command object. fb must be set before any
// of these overrides runs.
class FilboksHost : public TestHost {
public:
    TFilboksKommandoer *fb = nullptr;
    void skiftDir(const QString &path) override { fb->skiftDir(path); }
    bool fileboxServesAsSaveBox() const override { return fb->fileboxServesAsSaveBox(); }
    void armFileboxSave(Twinform *w, bool showBox) override { fb->armFileboxSave(w, showBox); }
    QString fileboxFolder() const override { return fb->fileboxFolder(); }
};

} // namespace

class TstFilboksForm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStartDefaults();
    void doubleClickOpensTheDocument();
    void untitledDocumentSavedThroughTheBox();
    void copyIntoASubFolder();
    void deleteKeyActsOnlyInsideTheBox();

private:
    int entry(const QString &name) const;
    // If the name is missing, QVERIFY fails the test and returns from this helper only, so the
    // caller goes on running. On success the row is selected on its own and infoStruktur2 is
    // called after it.
    void select(const QString &name);

    std::unique_ptr<TempRoot> m_root;
    // Points XDG_DATA_HOME into the temporary root while the test runs and restores it when reset.
    std::unique_ptr<ScopedEnv> m_home;
    std::unique_ptr<FilboksHost> m_host;
    TFilboksKommandoer *m_cmd = nullptr;
    Topenfilform *m_box = nullptr;
    // Quiet dialogs and progress for the box's engine. bekraeftelser records each confirmation it
    // was asked for.
    TStilleDialoger m_stille;
    ui::Script m_script;
    QString m_dir;
};

void TstFilboksForm::init()
{
    // The environment and the script are set up before the host exists, so anything the host reads
    // or asks while starting goes to the temporary root and the scripted answers.
    m_root = std::make_unique<TempRoot>();
    m_home = std::make_unique<ScopedEnv>("XDG_DATA_HOME", m_root->file("share"));
    m_script = {};
    ui::setScript(&m_script);
    m_stille = {};
    m_host = std::make_unique<FilboksHost>();
    m_cmd = new TFilboksKommandoer(m_host.get(), m_host.get());
    // Set before show(), since showing may already reach the forwarded calls.
    m_host->fb = m_cmd;
    m_host->show();
    m_box = m_cmd->filboks();
    // The box's engine is given the quiet dialogs, so copy, paste and delete neither block nor
    // show real windows.
    m_box->funk->setDialoger(&m_stille);
    m_box->funk->setFremdriftsVindue(&m_stille);
    m_dir = m_root->file("mappe");
    makeTree(m_dir, {"a.txt=alfa", "under/", "b.html=<p>"});
}

void TstFilboksForm::cleanup()
{
    // The host is destroyed first, while the script and environment are still in place, and the
    // temporary root is removed last.
    m_host.reset();
    ui::setScript(nullptr);
    m_home.reset();
    m_root.reset();
}

int TstFilboksForm::entry(const QString &name) const
{
    for (int i = 0; i < m_box->liste()->topLevelItemCount(); ++i)
        if (m_box->liste()->topLevelItem(i)->text(0) == name)
            return i;
    return -1;
}

void TstFilboksForm::select(const QString &name)
{
    const int i = entry(name);
    QVERIFY(i >= 0);
    m_box->funk->Struktur2->selectOnly(i);
    m_box->funk->infoStruktur2();
}

void TstFilboksForm::firstStartDefaults()
{
    // Without a settings file in the temporary root, the box starts with these defaults and is
    // embedded in the host.
    QCOMPARE(m_box->size(), QSize(400, 508));
    QCOMPARE(m_box->pos(), QPoint(20, 20));
    QCOMPARE(m_box->funk->Grundmappe, QString("C:"));
    QVERIFY(m_box->indlejret);
    QCOMPARE(m_box->windowTitle(), QString("Åben dokument"));
    // Checked separately so that a missing action fails here rather than through a null pointer on
    // the next line.
    QVERIFY(m_host->commands()->action("AFilboksen"));
    m_host->commands()->action("AFilboksen")->trigger();
    QVERIFY(m_box->isVisible());
    m_cmd->visSenesteMappe(m_dir);
    m_host->runShutdownSteps();
    QStringList lines;
    QVERIFY(TextFile::readLines(m_host->paths().optdir + "/opentekstfil.txt", lines));
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[4], m_dir);
    QCOMPARE(lines.mid(5), QStringList({"1", "1"}));
}

void TstFilboksForm::doubleClickOpensTheDocument()
{
    m_cmd->visSenesteMappe(m_dir);
    QCOMPARE(m_box->funk->Grundmappe, m_dir);
    // The last tab is named after the folder shown, here "mappe".
    QCOMPARE(m_box->faner()->tabText(m_box->faner()->count() - 1), QString("mappe"));
    QTreeWidgetItem *it = m_box->liste()->topLevelItem(entry("a.txt"));
    const QRect r = m_box->liste()->visualItemRect(it);
    QTest::mouseClick(m_box->liste()->viewport(), Qt::LeftButton, {}, r.center());
    // A single click only copies the name into the name field; the double click is what opens the
    // file as the active document.
    QCOMPARE(m_box->navnFelt()->text(), QString("a.txt"));
    QTest::mouseDClick(m_box->liste()->viewport(), Qt::LeftButton, {}, r.center());
    QVERIFY(m_host->activeWin());
    QCOMPARE(m_host->activeWin()->Filnavn, m_dir + "/a.txt");
    QCOMPARE(m_host->activeWin()->text().Text(), QString("alfa"));
    // Double-clicking a folder enters it.
    const QRect f = m_box->liste()->visualItemRect(m_box->liste()->topLevelItem(entry("under")));
    QTest::mouseClick(m_box->liste()->viewport(), Qt::LeftButton, {}, f.center());
    QTest::mouseDClick(m_box->liste()->viewport(), Qt::LeftButton, {}, f.center());
    // Double-clicking a folder enters it instead of opening anything.
    QCOMPARE(m_box->funk->Grundmappe, m_dir + "/under");
}

void TstFilboksForm::untitledDocumentSavedThroughTheBox()
{
    m_cmd->visSenesteMappe(m_dir);
    // An untitled HTML document. Its filter "*.html" supplies the extension when it is saved.
    Twinform *w = m_host->openwin(QString(), "*.html");
    w->text().setText("<p>ny</p>");
    QVERIFY(m_cmd->fileboxServesAsSaveBox());
    // Returns false because saving goes through the box, which is armed as a save panel instead of
    // writing at once.
    QVERIFY(!m_host->documents()->GemSomDokument(w));   // nothing written yet
    QCOMPARE(m_box->windowTitle(), QString("Gem dokument"));
    QCOMPARE(m_box->gemFelt()->text(), QString("IkkeNavngivet"));
    QVERIFY(!QFile::exists(m_dir + "/IkkeNavngivet.html"));
    // Enter with an empty field does nothing.
    m_box->gemFelt()->clear();
    // Enter with an empty field leaves the document untitled.
    QTest::keyClick(m_box->gemFelt(), Qt::Key_Return);
    QVERIFY(w->Filnavn.isEmpty());
    m_box->gemFelt()->setText("side");
    QTest::keyClick(m_box->gemFelt(), Qt::Key_Return);
    // The name "side" is given the extension from the document's filter: side.html in the folder
    // the box shows.
    QCOMPARE(w->Filnavn, m_dir + "/side.html");
    QCOMPARE(readAll(w->Filnavn), QByteArray("<p>ny</p>"));
    // After the save the box is an open box again; its list holds the new file.
    QCOMPARE(m_box->windowTitle(), QString("Åben dokument"));
    QVERIFY(entry("side.html") >= 0);
    QCOMPARE(m_box->funk->Filnavn, w->Filnavn);
}

void TstFilboksForm::copyIntoASubFolder()
{
    m_cmd->visSenesteMappe(m_dir);
    const int before = m_box->liste()->topLevelItemCount();
    select("a.txt");
    m_box->handling("Kopier")->trigger();
    // Slot 4 of the host's status texts holds the box's report.
    QCOMPARE(m_host->status[4], QString("Der blev kopieret 1 element."));
    QVERIFY(m_box->handling("Sæt ind")->isEnabled());
    // The selected folder becomes the paste target, so the file goes into under/ rather than next
    // to the original.
    select("under");
    m_script.answers = {ui::Answer::Ja};
    m_box->handling("Sæt ind")->trigger();
    QCOMPARE(readAll(m_dir + "/under/a.txt"), QByteArray("alfa"));
    QCOMPARE(m_host->status[4], QString("Der blev indsat 1 element."));
    // The "Ja" answer and the single recorded confirmation show that the paste asked once.
    QCOMPARE(m_stille.bekraeftelser.size(), 1);
    // The list is read again from the disk and still shows the folder.
    QCOMPARE(m_box->funk->Grundmappe, m_dir);
    // The listed folder is read again from disk but gains no entry, because the copy went into the
    // sub-folder.
    QCOMPARE(m_box->liste()->topLevelItemCount(), before);
    QVERIFY(QFile::exists(m_dir + "/a.txt"));
}

void TstFilboksForm::deleteKeyActsOnlyInsideTheBox()
{
    m_cmd->visSenesteMappe(m_dir);
    Twinform *w = m_host->openwin(m_dir + "/b.html", ".html");
    select("a.txt");
    // The host window must be active and the editor must have focus, so the keys below reach the
    // document and not the box.
    m_host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    w->editorWidget()->setFocus();
    QTRY_VERIFY(w->editorWidget()->hasFocus());
    // Delete, Shift+Delete, Ctrl+D and Ctrl+M are sent to the editor. None of them may delete
    // a.txt, create "Ny mappe" or ask for a confirmation.
    for (auto key : {QKeyCombination(Qt::Key_Delete), QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete),
                     QKeyCombination(Qt::ControlModifier, Qt::Key_D), QKeyCombination(Qt::ControlModifier, Qt::Key_M)})
        QTest::keyClick(w->editorWidget(), key.key(), key.keyboardModifiers());
    QVERIFY(QFile::exists(m_dir + "/a.txt"));
    QVERIFY(!QFileInfo::exists(m_dir + "/Ny mappe"));
    QVERIFY(m_stille.bekraeftelser.isEmpty());

    // Inside the box the same key deletes (permanently, after "Ja").
    m_box->activateWindow();
    m_box->liste()->setFocus();
    QTRY_VERIFY(m_box->liste()->hasFocus());
    select("a.txt");
    m_script.answers = {ui::Answer::Ja};
    // With focus in the box's list, the same Shift+Delete deletes the selected file once the
    // scripted "Ja" is given.
    QTest::keyClick(m_box->liste(), Qt::Key_Delete, Qt::ShiftModifier);
    QVERIFY(!QFile::exists(m_dir + "/a.txt"));
    QCOMPARE(m_host->status[4], QString("Der blev slettet 1 element."));
}

QTEST_MAIN(TstFilboksForm)
#include "tst_filboksform.moc"
