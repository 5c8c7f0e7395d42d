/*
 * Connects the file box and the find box to the program host. It registers the commands that open
 * them and a shutdown step that saves their settings, and creates each box on first use. The file
 * box gets a TFilboksVaert of callbacks into the host, so its open, save, upload and insert
 * actions work on the active document and the host's commands. visFilboks either docks the box in
 * the main window or floats it as a tool window. Document activations and saves are passed on so
 * the box follows the active document's folder.
 */
#include "filebox/filbokskommandoer.h"
#include "core/commandregistry.h"
#include "core/model/filetypes.h"
#include "core/model/mainoptions.h"
#include "core/model/programpaths.h"
#include "core/programhost.h"
#include "core/text/textfile.h"
#include "core/docarea.h"
#include "core/text/doctext.h"
#include "core/text/fortrydtrin.h"
#include "core/winform.h"
#include "filebox/findform.h"
#include "filebox/openfilform.h"
#include "platform/desktopshell.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QMainWindow>
#include <QTimer>

namespace taglund {

namespace {

const QString kTypeBoksHint = QStringLiteral("Nye dokumenter er af valgte type");

} // namespace

TFilboksKommandoer::TFilboksKommandoer(TProgramHost *host, QObject *parent) : QObject(parent), m_host(host)
{
    host->addSubsystem(this);
    // F10 opens the find box. The file box command is enabled only while that box is not yet made
    // or is hidden.
    host->commands()->add(QStringLiteral("AFindFiler"), QStringLiteral("Find i dokumenter..."),
                          QKeySequence(Qt::Key_F10), [this] { visFindBoks(); }, {},
                          QStringLiteral("Find i dokumenter"));
    host->commands()->add(QStringLiteral("AFilboksen"), QStringLiteral("Filboksen"), {}, [this] { visFilboks(); },
                          [this] { return !m_filboks || !m_filboks->isVisible(); });
    host->addShutdownStep(TShutdownStep::FileBox, [this] { gemIndstillinger(); });
}

TFilboksKommandoer::~TFilboksKommandoer() = default;

QComboBox *TFilboksKommandoer::typeBoks() const
{
    if (!m_host->mainWindow())
        return nullptr;
    // The type box is found among the main window's combo boxes by its tooltip text, and the first
    // match is used. The result is nullptr when there is no main window or no such box.
    for (QComboBox *c : m_host->mainWindow()->findChildren<QComboBox *>())
        if (c->toolTip() == kTypeBoksHint)
            return c;
    return nullptr;
}

Tfindform *TFilboksKommandoer::findBoks()
{
    if (m_find)
        return m_find;
    m_find = new Tfindform(m_host, m_host->mainWindow());
    // The find box asks this for its folder: the file box's folder or, before one is known, the
    // document folder.
    m_find->filboksMappe = [this] {
        return m_bibmappe.isEmpty() ? m_host->paths().dokumentdir : m_bibmappe;
    };
    fyldFiltyper();
    if (QComboBox *typer = typeBoks()) {
        // Choosing a type in the type box chooses it here too; a rebuilt
        // type box (the file-type list changed) is copied again.
        connect(typer, &QComboBox::currentIndexChanged, m_find, &Tfindform::setFiltypeIndex);
        // The refill is queued with a zero timer, so it runs after the model change has finished
        // rather than during it. The connections use m_find as context and go away with it.
        auto refill = [this] { QTimer::singleShot(0, this, &TFilboksKommandoer::fyldFiltyper); };
        connect(typer->model(), &QAbstractItemModel::rowsInserted, m_find, refill);
        connect(typer->model(), &QAbstractItemModel::rowsRemoved, m_find, refill);
        connect(typer->model(), &QAbstractItemModel::modelReset, m_find, refill);
    }
    return m_find;
}

void TFilboksKommandoer::fyldFiltyper()
{
    if (!m_find)
        return;
    if (QComboBox *typer = typeBoks()) {
        // An empty type box leaves the find box's list as it is.
        if (typer->count() == 0)
            return;
        QStringList entries;
        for (int i = 0; i < typer->count(); ++i)
            entries << typer->itemText(i);
        // The find box gets the type box's texts, current index and visible-item count, so both
        // lists match.
        m_find->fyldFiltyper(entries, typer->currentIndex(), typer->maxVisibleItems());
        return;
    }
    // Without a type box (a program composed without the file types) the
    // list file gives the same entries.
    TFiltypeliste liste;
    QStringList flat;
    if (TextFile::readLines(m_host->paths().typelisteNavn, flat))
        liste.setFlatListe(flat);
    else
        liste.setTyper(TFiltypeliste::standardTyper());
    const QStringList entries = liste.typeBoxEntries();
    if (entries.isEmpty())
        return;
    // The stored index is used only when it is within the list: with 5 entries, an index of 7 or
    // -1 gives 0.
    const int index = m_host->options().filtypeBoxItemIndex;
    m_find->fyldFiltyper(entries, index >= 0 && index < entries.size() ? index : 0, int(entries.size()));
}

void TFilboksKommandoer::visFindBoks()
{
    findBoks()->vis();
}

void TFilboksKommandoer::filboksMappeSkiftet(const QString &bibmappe)
{
    m_bibmappe = bibmappe;
    // The folder is always recorded, but it is passed to the find box only once that box exists
    // and is past opstart.
    if (m_find && !m_find->opstart)
        m_find->setMappe(bibmappe);
}

void TFilboksKommandoer::gemIndstillinger()
{
    // The box's visibility is passed along, so whether it was open is saved with its settings.
    if (m_filboks)
        m_filboks->gemIndstillinger(m_filboks->isVisible());
    if (m_find)
        m_find->gemIndstillinger();
}

} // namespace taglund

namespace taglund {

Topenfilform *TFilboksKommandoer::filboks()
{
    if (m_filboks)
        return m_filboks;
    TFilboksVaert v;
    // The suffix is passed with its dot: "brev.txt" gives ".txt", and a name without a suffix
    // gives ".".
    v.openDokument = [this](const QString &path) { m_host->openwin(path, QFileInfo(path).suffix().prepend(u'.')); };
    v.koerIProgram = [](const QString &path) { DesktopShell::instance().openFile(path); };
    v.aabnIStifinder = [](const QString &folder) { DesktopShell::instance().openFolder(folder); };
    v.helpInfo = [this](const QString &s, const QString &e) { m_host->HelpInfo(s, e); };
    v.status = [this](const QString &t) { m_host->setStatus(5, t); };
    // Save mode saves the active document: the document area owns which
    // one that is, so switching tabs can never leave the box saving another.
    v.gemSom = [this](const QString &path) {
        Twinform *w = m_host->activeWin();
        // Only a successful save makes the box follow the new file through saveFulgt and then
        // calls aabenFunktion; a failed save leaves the box as it is.
        if (w && m_host->documents()->GemSom(path, w)) {
            saveFulgt(w);
            if (m_filboks)
                m_filboks->aabenFunktion();
        }
    };
    v.aktivtDokument = [this](QString *filnavn) {
        Twinform *w = m_host->activeWin();
        // The name is written only when a pointer is given; the result says whether any document
        // is active.
        if (w && filnavn)
            *filnavn = w->Filnavn;
        return w != nullptr;
    };
    // The upload is FTP's command; the box only names the file for it.
    v.uploadFil = [this](const QString &path) {
        if (QAction *a = m_host->commands()->action(QStringLiteral("AFtpUploadFil"))) {
            a->setData(path);
            a->trigger();
        }
    };
    v.uploadMappe = [this](const QString &folder) {
        if (QAction *a = m_host->commands()->action(QStringLiteral("AFtpUploadMappe"))) {
            a->setData(folder);
            a->trigger();
        }
    };
    v.udskrivFilnavn = [this](const QString &name) {
        Twinform *w = m_host->activeWin();
        if (!w)
            return;
        // The insertion runs while one TFortrydTrin on the document's text is alive. With a code
        // writer set, the writer gets the name; otherwise the name replaces the selection.
        TFortrydTrin trin(w->text());
        if (m_kodeskriver)
            m_kodeskriver(name);
        else
            w->text().setSelText(name);
        w->XYinfo();
    };
    // Until setSenesteMapper provides callbacks, the list is empty and inserting does nothing.
    v.senesteMapper = [this] { return m_senesteMapper ? m_senesteMapper() : QStringList(); };
    v.indsaetSenesteMappe = [this](const QString &f) {
        if (m_indsaetSenesteMappe)
            m_indsaetSenesteMappe(f);
    };
    v.filtyper = [this] {
        TFiltypeliste liste;
        QStringList flat;
        // The type list is read on every call, so changes to the list file show at once; each
        // document type becomes a name and pattern pair.
        if (TextFile::readLines(m_host->paths().typelisteNavn, flat))
            liste.setFlatListe(flat);
        else
            liste.setTyper(TFiltypeliste::standardTyper());
        QList<QPair<QString, QString>> out;
        for (const TFiltype &t : liste.dokumentTyper())
            out.append({t.navn, t.monster});
        return out;
    };
    v.vis = [this] { visFilboks(); };
    v.programdir = m_host->paths().programdir;
    v.dokumentdir = m_host->paths().dokumentdir;
    v.klichedir = m_host->paths().klichedir;
    m_filboks = new Topenfilform(v, m_host->paths().optdir, m_host->paths().brugernavn, m_host->mainWindow());
    connect(m_filboks, &Topenfilform::bibmappeSkiftet, this, &TFilboksKommandoer::filboksMappeSkiftet);
    connect(m_filboks, &Topenfilform::lukket, this, [this] {
        // The focus leaves the box for the active document, not for the
        // next widget in line (the first document's editor).
        QPointer<Twinform> aktiv = m_host->activeWin();
        if (aktiv)
            aktiv->text().SetFocus();
        if (m_dock)
            m_dock->hide();
        // If moving the focus or hiding the dock made another document active, the one active
        // before is activated again.
        if (aktiv && m_host->activeWin() != aktiv)
            m_host->documents()->activate(aktiv);
        m_host->commands()->scheduleUpdate();
    });
    // Starts with the box's own folder, so the find box has a folder before any bibmappeSkiftet
    // signal arrives.
    m_bibmappe = m_filboks->funk->Bibmappe;
    return m_filboks;
}

bool TFilboksKommandoer::indlejret()
{
    return filboks()->indlejret;
}

void TFilboksKommandoer::setIndlejret(bool on)
{
    Topenfilform *b = filboks();
    const bool shown = b->isVisible();
    b->indlejret = on;
    // A shown box is shown again in its new mode; a hidden box takes the mode when it is next
    // shown.
    if (shown)
        visFilboks();
}

void TFilboksKommandoer::visFilboks()
{
    Topenfilform *b = filboks();
    QMainWindow *main = m_host->mainWindow();
    if (b->indlejret && main) {
        if (!m_dock) {
            m_dock = new QDockWidget(b->windowTitle(), main);
            // The object name lets QMainWindow save and restore the dock's state.
            m_dock->setObjectName(QStringLiteral("FilboksDock"));
            // The docked box's mode ("Åben dokument", "Gem dokument") shows
            // in the panel's caption.
            connect(b, &QWidget::windowTitleChanged, m_dock, &QWidget::setWindowTitle);
        }
        // The box becomes a plain widget before it goes into the dock, and only when it is not
        // already there.
        if (m_dock->widget() != b) {
            b->setWindowFlags(Qt::Widget);
            m_dock->setWidget(b);
        }
        // filboksPlacering 1 docks on the right with the functions on the right; any other value
        // docks on the left.
        const bool hoejre = m_host->options().filboksPlacering == 1;
        main->addDockWidget(hoejre ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea, m_dock);
        b->setFunktionerTilHoejre(hoejre);
        m_dock->show();
    } else {
        // The box is taken out of the dock, if it is there, and becomes a tool window of the main
        // window.
        if (m_dock && m_dock->widget() == b) {
            m_dock->setWidget(nullptr);
            m_dock->hide();
        }
        b->setParent(main, Qt::Tool);
        b->setFunktionerTilHoejre(false);
    }
    b->foersteVisning();
    b->show();
    b->raise();
    b->opdaterHandlinger();
    m_host->commands()->scheduleUpdate();
}

void TFilboksKommandoer::foersteVisning()
{
    Topenfilform *b = filboks();
    // At startup the box is shown only when embedded or when synlig is set.
    if (b->indlejret || b->synlig)
        visFilboks();
}

void TFilboksKommandoer::skiftDir(const QString &path)
{
    // Only an existing file moves the box; an empty path, a folder or a missing file is ignored.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        filboks()->skiftDir(path);
}

bool TFilboksKommandoer::fileboxServesAsSaveBox() const
{
    // False when the box was never made; checking does not create it.
    return m_filboks && m_filboks->isVisible();
}

void TFilboksKommandoer::armFileboxSave(Twinform *w, bool showBox)
{
    Topenfilform *b = filboks();
    // The box saves the active document; the one asked for becomes it.
    if (w && w != m_host->activeWin())
        m_host->documents()->activate(w);
    if (showBox)
        visFilboks();
    // gemFunktion comes after the activation, so the gemSom callback, which saves activeWin, saves
    // w.
    b->gemFunktion();
}

QString TFilboksKommandoer::fileboxFolder() const
{
    // Empty until the box exists and is past opstart.
    return m_filboks && !m_filboks->opstart ? m_filboks->funk->Grundmappe : QString();
}

void TFilboksKommandoer::visSenesteMappe(const QString &folder)
{
    visFilboks();
    // visFilboks creates the box if needed, so m_filboks is set here.
    m_filboks->visMappe(folder);
}

void TFilboksKommandoer::visSenesteFilsMappe(const QString &path)
{
    if (m_filboks && !m_filboks->opstart)
        m_filboks->visFilsMappe(path);
}

void TFilboksKommandoer::setSenesteMapper(std::function<QStringList()> list, std::function<void(const QString &)> insert)
{
    m_senesteMapper = std::move(list);
    m_indsaetSenesteMappe = std::move(insert);
}

void TFilboksKommandoer::documentActivated(Twinform *w)
{
    // A named document moves the box to its file, and an unnamed one makes the box show its type
    // by DocExt. The box's actions are refreshed in both cases.
    if (w && !w->Filnavn.isEmpty())
        skiftDir(w->Filnavn);
    else if (w && m_filboks)
        m_filboks->visUnavngivet(w->DocExt);
    if (m_filboks)
        m_filboks->opdaterHandlinger();
}

void TFilboksKommandoer::documentSaved(Twinform *w)
{
    saveFulgt(w);
}

void TFilboksKommandoer::saveFulgt(Twinform *w)
{
    // Only once the file is written does the box follow it: the list is
    // read again, so the new file is there and selected.
    if (!m_filboks || m_filboks->opstart || !w || w->Filnavn.isEmpty() || !QFileInfo(w->Filnavn).isFile())
        return;
    // efterGemSom comes first, then skiftDir moves the box to the written file.
    m_filboks->efterGemSom();
    m_filboks->skiftDir(w->Filnavn);
}

} // namespace taglund
