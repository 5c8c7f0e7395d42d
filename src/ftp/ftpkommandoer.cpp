/*
 * Connects the FTP upload engine to the program's commands, document windows, settings box and
 * shutdown. Commands, FTP bar clicks and saves with upload-on-save all go through startJob or
 * startListe, which record the running job and hand it to the one TFtpUpload. Its status, arrived
 * and finished signals come back to onStatus, onArrived and onFinished. The job fields are kept so
 * that a run refused for an unknown fingerprint can start again once the user accepts the server,
 * and m_pendingSave holds one saved file that waits behind the running upload. m_egenskaber holds
 * the settings from start until the box is made; after that the box's settings are used.
 */
#include "ftp/ftpkommandoer.h"

#include "core/commandregistry.h"
#include "core/docarea.h"
#include "core/model/mainoptions.h"
#include "core/model/programpaths.h"
#include "core/programhost.h"
#include "core/winform.h"
#include "ftp/ftpbar.h"
#include "ftp/ftpegenskaberform.h"
#include "ftp/ftptillid.h"
#include "ftp/ftpupload.h"
#include "ui/questions.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QTime>

namespace taglund {

TFtpKommandoer::TFtpKommandoer(TProgramHost *host, QObject *parent)
    : QObject(parent), m_host(host), m_upload(new TFtpUpload(this))
{
    host->addSubsystem(this);
    TCommandRegistry *r = host->commands();
    // Enabled only with an active window and no upload running; updateButtons schedules a new
    // check of this whenever the busy state may have changed.
    r->add(QStringLiteral("AFtpUpload"), QStringLiteral("Upload fil til server"), {},
           [this] { uploadDocument(m_host->activeWin()); },
           [this] { return m_host->activeWin() != nullptr && !busy(); },
           QStringLiteral("Upload fil til FTP server: Anvender aktuelle forbindelse"));
    // The file box's "Upload fil til server": the box puts its current file
    // in the command's data and triggers it.
    r->add(QStringLiteral("AFtpUploadFil"), QStringLiteral("Upload fil til server"), {},
           [this] {
               QAction *fil = m_host->commands()->action(QStringLiteral("AFtpUploadFil"));
               const QString path = fil->data().toString();
               // The data is cleared once read, so a later trigger without fresh data gives an
               // empty path, which uploadFile rejects.
               fil->setData(QVariant());
               uploadFile(path);
           },
           [this] { return !busy(); }, QStringLiteral("Upload fil til FTP server: Anvender aktuelle forbindelse"));
    // The file box's "Upload mappe til server", reached the same way.
    r->add(QStringLiteral("AFtpUploadMappe"), QStringLiteral("Upload mappe til server"), {},
           [this] {
               QAction *mappe = m_host->commands()->action(QStringLiteral("AFtpUploadMappe"));
               const QString folder = mappe->data().toString();
               // Cleared as for the file command; uploadMappe rejects an empty path.
               mappe->setData(QVariant());
               uploadMappe(folder);
           },
           [this] { return !busy(); },
           QStringLiteral("Upload mappens filer, der er ændret siden sidste upload, til FTP server"));
    r->add(QStringLiteral("AFtpEgenskaber"), QStringLiteral("Sæt ftp egenskaber"), {}, [this] { saetEgenskaber(); });
    // gemEgenskaber skips the write when the box was never made and no placement was read.
    host->addShutdownStep(TShutdownStep::FtpSettings, [this] { gemEgenskaber(); });

    // Status lines reach a bar only while m_target is set; finished decides the messages, any
    // retry and the waiting save.
    connect(m_upload, &TFtpUpload::status, this, &TFtpKommandoer::onStatus);
    connect(m_upload, &TFtpUpload::arrived, this, &TFtpKommandoer::onArrived);
    connect(m_upload, &TFtpUpload::finished, this, [this](const TFtpResultat &r) { onFinished(r); });
    // The filter is what makes quitting during an upload ask first; without a main window there is
    // no such question.
    if (QMainWindow *main = host->mainWindow())
        main->installEventFilter(this);
}

TFtpKommandoer::~TFtpKommandoer() = default;

void TFtpKommandoer::start()
{
    m_egenskaber = TFtpEgenskaber::read(m_host->paths().optdir);
}

TFtpEgenskaberForm *TFtpKommandoer::egenskaberForm()
{
    if (!m_box) {
        // m_box is a QPointer, so if the box is destroyed it turns null and forbindelse falls back
        // to m_egenskaber.
        m_box = new TFtpEgenskaberForm(m_host->paths().optdir, m_host->mainWindow());
        // The current connection of this run, including a password typed
        // earlier and not stored.
        m_box->setForbindelse(m_egenskaber.forbindelse);
        connect(m_box, &TFtpEgenskaberForm::testRequested, this, &TFtpKommandoer::testForbindelse);
    }
    return m_box;
}

TFtpForbindelse TFtpKommandoer::forbindelse() const
{
    return m_box ? m_box->forbindelse() : m_egenskaber.forbindelse;
}

bool TFtpKommandoer::gemEgenskaber()
{
    // Once the box exists, its settings replace the stored ones before writing.
    if (m_box)
        m_egenskaber = m_box->egenskaber();
    else if (!m_egenskaber.harPlacering)
        return true;  // never shown and no file: the box stays centred next time
    QString error;
    if (m_egenskaber.write(m_host->paths().optdir, &error))
        return true;
    ui::showError(m_host->mainWindow(), QStringLiteral("Filen ftpegenskaber.txt kunne ikke gemmes.\r") + error);
    return false;
}

bool TFtpKommandoer::saetEgenskaber()
{
    TFtpEgenskaberForm *box = egenskaberForm();
    // forbindelse reads from the box, so this copy lets a cancelled box put back the connection it
    // had before the user edited it.
    const TFtpForbindelse before = box->forbindelse();
    if (box->exec() != QDialog::Accepted) {
        if (m_box)
            m_box->setForbindelse(before);
        return false;
    }
    // The box may have been destroyed while exec ran; m_box is then null and nothing is written.
    if (!m_box)
        return false;
    gemEgenskaber();
    return true;
}

bool TFtpKommandoer::askForSettings()
{
    // A complete connection goes straight on; otherwise the box is shown once, and a cancel or a
    // still incomplete connection stops the upload.
    if (forbindelse().komplet())
        return true;
    return saetEgenskaber() && forbindelse().komplet();
}

bool TFtpKommandoer::busy() const
{
    return m_upload->busy();
}

TFtpBar *TFtpKommandoer::barOf(Twinform *w) const
{
    for (const QPointer<TFtpBar> &b : m_bars)
        if (b && b->window() == w)
            return b;
    return nullptr;
}

void TFtpKommandoer::decorateWindow(Twinform *w)
{
    // Bars of closed windows are dropped so m_bars does not keep growing as windows open and
    // close.
    m_bars.removeAll(nullptr);
    auto *bar = new TFtpBar(w);
    bar->setVisible(m_host->options().visFtpFunktioner);
    // A window opened during an upload shows the running state at once.
    bar->setUploading(busy());
    connect(bar, &TFtpBar::uploadRequested, this, &TFtpKommandoer::uploadDocument);
    connect(bar, &TFtpBar::afbrydRequested, this, &TFtpKommandoer::afbryd);
    connect(bar, &TFtpBar::egenskaberRequested, this, &TFtpKommandoer::saetEgenskaber);
    m_bars << bar;
}

void TFtpKommandoer::documentActivated(Twinform *)
{
    // The options box may have switched the bars since the last activation.
    setBarsShown(m_host->options().visFtpFunktioner);
}

void TFtpKommandoer::setBarsShown(bool on)
{
    for (const QPointer<TFtpBar> &b : m_bars)
        if (b && b->isHidden() == on)
            b->setVisible(on);
}

void TFtpKommandoer::uploadDocument(Twinform *w)
{
    if (!w || busy())
        return;
    // The save and the question below run event loops in which the window may close; guard turns
    // null then.
    QPointer<Twinform> guard(w);
    if (TFtpBar *bar = barOf(w); bar && bar->infoShown())
        bar->clearInfo();
    if (w->Filnavn.isEmpty()) {
        // Saved now; the next click uploads it.
        m_host->documents()->Gem(w);
        return;
    }
    if (w->text().Modified()) {
        const ui::Answer a = ui::askYesNoAnswer(
            m_host->mainWindow(), QStringLiteral("Dokumentet er ændret. Skal det gemmes før upload til serveren?"));
        // An Ingen answer, or a window closed during the question, ends without uploading; a Nej
        // answer uploads the file as last saved on disk.
        if (a == ui::Answer::Ingen || !guard)
            return;
        if (a == ui::Answer::Ja && (!m_host->documents()->Gem(w) || !guard))
            return;
        if (busy())
            return;  // the save sent it up already ("Upload ved gem")
    }
    // The upload reads the file on disk, so a name that no longer names a file uploads nothing.
    if (QFileInfo(w->Filnavn).isFile())
        uploadTo(w->Filnavn, w);
}

void TFtpKommandoer::uploadFile(const QString &path)
{
    if (busy() || path.isEmpty() || !QFileInfo(path).isFile())
        return;
    uploadTo(path, m_host->activeWin());
}

void TFtpKommandoer::uploadTo(const QString &path, Twinform *target)
{
    // askForSettings may show the modal box, during which the target window can close.
    QPointer<Twinform> guard(target);
    if (!askForSettings())
        return;
    // A null m_target means status lines go nowhere.
    m_target = guard ? barOf(guard) : nullptr;
    startJob(forbindelse(), path);
}

QString TFtpKommandoer::kendtAftryk(const QString &server) const
{
    // An acceptance from this run wins over the stored fingerprint for the same server.
    const QString once = m_acceptedOnce.value(server);
    return once.isEmpty() ? FtpTillid::hent(m_host->paths().optdir, server) : once;
}

bool TFtpKommandoer::startJob(const TFtpForbindelse &c, const QString &path)
{
    // Kept so onFinished can repeat exactly this job after the user accepts an unknown server; the
    // cleared list marks it as no folder job.
    m_jobForbindelse = c;
    m_jobFile = path;
    m_jobListe.clear();
    const QString known = kendtAftryk(c.serverNavn());
    // An empty path starts the connection test instead of a file upload; buttons are refreshed
    // only when something really started.
    const bool started = path.isEmpty() ? m_upload->startTest(c, known) : m_upload->start(c, path, known);
    if (started)
        updateButtons();
    return started;
}

void TFtpKommandoer::testForbindelse(const TFtpForbindelse &c)
{
    if (busy()) {
        ui::showInfo(m_box ? static_cast<QWidget *>(m_box) : m_host->mainWindow(),
                     QStringLiteral("Der er en upload i gang. Prøv igen, når den er færdig."));
        return;
    }
    // A test reports in a box when it ends, so no bar gets its lines.
    m_target = nullptr;
    startJob(c, QString());
}

void TFtpKommandoer::afbryd()
{
    // Cleared first so the ending upload does not start the waiting save.
    m_pendingSave.clear();
    m_upload->cancel();
}

bool TFtpKommandoer::acceptIdentity(const TFtpResultat &r)
{
    QWidget *parent = m_box && m_box->isVisible() ? static_cast<QWidget *>(m_box) : m_host->mainWindow();
    // A fingerprint already known for this server means it now shows a different one, and the
    // question says so.
    const bool changed = !kendtAftryk(r.server).isEmpty();
    const QString first = changed
        ? QStringLiteral("Serveren %1 viser et andet fingeraftryk end det, der blev godkendt:").arg(r.server)
        : QStringLiteral("Serveren %1 er ukendt. Den viser fingeraftrykket:").arg(r.server);
    if (!ui::askQuestion(parent, {first, r.aftryk, QStringLiteral("Vil du stole på serveren?")}))
        return false;
    // Stored for this run before asking about keeping it, so the retry uses it even if the user
    // declines or the file cannot be written.
    m_acceptedOnce.insert(r.server, r.aftryk);
    if (ui::askYesNo(parent, QStringLiteral("Skal fingeraftrykket huskes til næste gang?"))) {
        QString error;
        if (!FtpTillid::gem(m_host->paths().optdir, r.server, r.aftryk, &error))
            ui::showError(parent, QStringLiteral("Fingeraftrykket kunne ikke gemmes i %1.\r%2")
                                      .arg(FtpTillid::fileName(m_host->paths().optdir), error));
    }
    return true;
}

void TFtpKommandoer::onStatus(const QString &line)
{
    if (m_target && m_target->infoShown())
        m_target->addInfo(line);
}

void TFtpKommandoer::onFinished(const TFtpResultat &r)
{
    // Taken before anything below changes the job fields: a test is told by an empty m_jobFile, a
    // folder job by files still listed.
    const bool noDocuments = m_host->documents()->windows().isEmpty();
    const bool test = m_jobFile.isEmpty();
    const bool mappe = !m_jobListe.isEmpty();
    updateButtons();
    // After a cancel for quitting, no message, retry or waiting save follows.
    if (m_lukker) {
        m_lukker = false;  // a document may have kept the program open after all
        return;
    }
    if (r.fejl == TFtpFejl::Ukendt && !r.aftryk.isEmpty()) {
        // A folder job goes on from m_jobOppe, so files the server already confirmed are not sent
        // again: with 10 files and 3 confirmed, the retry gets the last 7.
        if (acceptIdentity(r)
            && (mappe ? startListe(m_jobForbindelse, m_jobListe.mid(m_jobOppe)) : startJob(m_jobForbindelse, m_jobFile)))
            return;
        m_jobListe.clear();
        m_target = nullptr;
        m_host->setStatus(5, QStringLiteral("Serveren blev ikke godkendt; intet er uploaded."));
        return;
    }
    m_target = nullptr;
    QWidget *parent = test && m_box && m_box->isVisible() ? static_cast<QWidget *>(m_box) : m_host->mainWindow();
    if (mappe) {
        mappeFaerdig(r, noDocuments);
    } else if (!r.ok()) {
        // The status bar gets only the first line of the message, the box the whole text.
        m_host->setStatus(5, QStringLiteral("Upload mislykkedes: ") + r.besked.section(u'\r', 0, 0));
        ui::showError(parent, r.besked);
    } else if (test) {
        QString text = QStringLiteral("Forbindelsen virker.\r");
        if (r.fundet.isEmpty())
            text += QStringLiteral("Mappen %1 er tom.").arg(m_jobForbindelse.mappe);
        else
            text += QStringLiteral("Mappen %1 indeholder %2 filer og mapper:\r").arg(m_jobForbindelse.mappe).arg(r.fundet.size())
                    + QStringList(r.fundet.mid(0, 20)).join(u'\r') + (r.fundet.size() > 20 ? QStringLiteral("\r...") : QString());
        ui::showInfo(parent, text);
    } else {
        m_host->setStatus(5, QStringLiteral("%1 %2 kl. %3")
                                 .arg(ftpUploaded(), QFileInfo(m_jobFile).fileName(),
                                      QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
        if (noDocuments)
            ui::showInfo(m_host->mainWindow(), ftpUploaded());
    }
    // The waiting save goes up only if its file still exists and the connection is still complete.
    if (!m_pendingSave.isEmpty()) {
        const QString next = m_pendingSave;
        m_pendingSave.clear();
        if (QFileInfo(next).isFile() && forbindelse().komplet())
            startJob(forbindelse(), next);
    }
}

void TFtpKommandoer::uploadMappe(const QString &folder)
{
    if (busy() || folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    QPointer<Twinform> guard(m_host->activeWin());
    if (!askForSettings())
        return;
    const TFtpForbindelse c = forbindelse();
    QString error;
    // The record of earlier uploads decides which files count as changed.
    m_register = TFtpSpejlRegister::read(m_host->paths().optdir, &error);
    if (!error.isEmpty()) {
        // Without the record every file counts as changed: all of them go up again.
        ui::showError(m_host->mainWindow(), QStringLiteral("Filen %1 kunne ikke læses; alle mappens filer uploades.\r%2")
                                                .arg(TFtpSpejlRegister::fileName(m_host->paths().optdir), error));
    }
    const QList<TFtpSpejlFil> filer = m_register.aendrede(c, folder);
    if (filer.isEmpty()) {
        m_host->setStatus(5, QStringLiteral("Ingen filer i %1 er ændret siden sidste upload.").arg(folder));
        ui::showInfo(m_host->mainWindow(), QStringLiteral("Ingen filer i %1 er ændret siden sidste upload.").arg(folder));
        return;
    }
    // guard is used because askForSettings may have shown the modal box.
    m_target = guard ? barOf(guard) : nullptr;
    if (m_target && m_target->infoShown())
        m_target->clearInfo();
    m_jobMappe = folder;
    // Kept for the whole job, also across a retry with fewer files, so progress counts against the
    // starting number.
    m_jobAntal = int(filer.size());
    m_registerFejl.clear();
    startListe(c, filer);
}

bool TFtpKommandoer::startListe(const TFtpForbindelse &c, const QList<TFtpSpejlFil> &filer)
{
    m_jobForbindelse = c;
    // The first local file keeps m_jobFile non-empty, so onFinished does not take a folder job for
    // a connection test.
    m_jobFile = filer.isEmpty() ? QString() : filer.first().lokal;
    m_jobListe = filer;
    // The list may be the rest after a retry; onArrived's indices count from its start.
    m_jobOppe = 0;
    const bool started = m_upload->startListe(c, filer, kendtAftryk(c.serverNavn()));
    if (started) {
        m_host->setStatus(5, QStringLiteral("Upload af mappe: %1 filer skal op").arg(filer.size()));
        updateButtons();
    } else {
        // An empty list makes onFinished treat the result as no folder job.
        m_jobListe.clear();
    }
    return started;
}

void TFtpKommandoer::onArrived(int index)
{
    // Indices outside the current list are ignored.
    if (index < 0 || index >= m_jobListe.size())
        return;
    m_jobOppe = index + 1;
    m_register.uploaded(m_jobForbindelse, m_jobListe[index]);
    // Only the first write failure is kept, to be shown once when the job ends; a failure without
    // text becomes "Ukendt fejl".
    QString error;
    // Written at once, so a cancel or a crash later keeps what already arrived.
    if (!m_register.write(m_host->paths().optdir, &error) && m_registerFejl.isEmpty())
        m_registerFejl = error.isEmpty() ? QStringLiteral("Ukendt fejl") : error;
    // With 10 files and 3 confirmed before an accepted restart, 7 remain listed, so foer is 3 and
    // index 0 of the new list shows "4 af 10".
    const int foer = m_jobAntal - int(m_jobListe.size());  // arrived before an accepted server's restart
    m_host->setStatus(5, QStringLiteral("Upload af mappe: %1 af %2 filer er oppe (%3)")
                             .arg(foer + m_jobOppe)
                             .arg(m_jobAntal)
                             .arg(m_jobListe[index].relativ));
}

void TFtpKommandoer::mappeFaerdig(const TFtpResultat &r, bool noDocuments)
{
    // The same count as in onArrived: files confirmed before any restart plus those confirmed
    // since.
    const int oppe = m_jobAntal - int(m_jobListe.size()) + m_jobOppe;
    m_jobListe.clear();
    // A record write failure is shown even when every file arrived.
    if (!m_registerFejl.isEmpty())
        ui::showError(m_host->mainWindow(), QStringLiteral("Filen %1 kunne ikke gemmes.\r%2")
                                                .arg(TFtpSpejlRegister::fileName(m_host->paths().optdir), m_registerFejl));
    if (!r.ok()) {
        m_host->setStatus(5, QStringLiteral("Upload mislykkedes: ") + r.besked.section(u'\r', 0, 0));
        ui::showError(m_host->mainWindow(),
                      r.besked + QStringLiteral("\r%1 af %2 filer fra %3 nåede frem.").arg(oppe).arg(m_jobAntal).arg(m_jobMappe));
        return;
    }
    const QString text = QStringLiteral("%1 filer fra %2 er uploaded til server.").arg(oppe).arg(m_jobMappe);
    // chopped(1) drops the text's closing full stop before the time is added.
    m_host->setStatus(5, text.chopped(1) + QStringLiteral(" kl. ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    if (noDocuments)
        ui::showInfo(m_host->mainWindow(), text);
}

void TFtpKommandoer::documentSaved(Twinform *w)
{
    if (!w || w->Filnavn.isEmpty())
        return;
    const TFtpForbindelse c = forbindelse();
    if (!c.uploadVedGem)
        return;
    if (!c.komplet()) {
        // No box on every save: the user fills it in when ready.
        m_host->setStatus(5, QStringLiteral("Upload ved gem: forbindelsen mangler oplysninger (Sæt ftp egenskaber)."));
        return;
    }
    if (busy()) {
        // Only one file waits: a later save while busy replaces an earlier one.
        m_pendingSave = w->Filnavn;  // the newest save goes up once the running upload ends
        return;
    }
    m_target = barOf(w);
    if (m_target && m_target->infoShown())
        m_target->clearInfo();
    startJob(c, w->Filnavn);
}

bool TFtpKommandoer::eventFilter(QObject *watched, QEvent *event)
{
    // Only the main window's close while an upload runs, and only once while m_lukker is set.
    if (event->type() == QEvent::Close && watched == m_host->mainWindow() && busy() && !m_lukker) {
        if (!ui::askYesNo(m_host->mainWindow(),
                          QStringLiteral("En upload til serveren er i gang. Skal den afbrydes, så programmet kan lukke?"))) {
            event->ignore();
            // The ignored and swallowed event keeps the window open and the upload running.
            return true;
        }
        m_lukker = true;
        m_pendingSave.clear();
        // The close goes on through the base filter; onFinished then sees m_lukker and stays
        // silent.
        m_upload->cancel();
    }
    return QObject::eventFilter(watched, event);
}

void TFtpKommandoer::updateButtons()
{
    const bool running = busy();
    for (const QPointer<TFtpBar> &b : m_bars)
        if (b)
            b->setUploading(running);
    // Command enabled states depend on busy, so they are checked again too.
    m_host->commands()->scheduleUpdate();
}

} // namespace taglund
