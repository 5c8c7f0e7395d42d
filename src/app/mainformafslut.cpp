// The main window's shutdown: "Luk program" (with its questions) and the end
// the desktop session or `kill` forces on it (without any).
#include "app/mainform.h"
#include "core/recovery/gendanner.h"
#include "core/text/textfile.h"
#include "ui/afslutning.h"
#include "ui/questions.h"

#include <QApplication>
#include <QCloseEvent>

namespace taglund {

bool Tmainform::lukProgram()
{
    if (m_shutdownDone)
        return true;
    openStartFiles();   // so the document list written at the end keeps them
    if (!m_docs->LukAlle())
        return false;
    // A signal that came while a question of the close-all was open has
    // already ended the program: its copies of the unsaved documents stay.
    if (m_shutdownDone)
        return true;
    m_documentsClosed = true;
    if (auto *g = part<TGendanner>())
        g->afslutNormalt();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    runShutdownSteps();
    QApplication::restoreOverrideCursor();
    m_shutdownDone = true;
    return true;
}

void Tmainform::runShutdownSteps()
{
    // The recent lists, then the windows that own settings files, in their fixed order.
    for (auto &[step, save] : m_shutdownSteps)
        save();
    saveMainSettings();
}

void Tmainform::afslutUdefra()
{
    if (m_shutdownDone)
        return;
    m_shutdownDone = true;
    // Nobody answers from here on: the open question boxes end, later ones
    // answer "Nej" unshown, and failures go to standard error.
    ui::afslutPaaSignal();
    // Every unsaved document gets a fresh copy; the open ones are listed
    // for reopening as a close-all would; then the settings as at "Luk
    // program". A close-all that already ran wrote its own list.
    if (auto *g = part<TGendanner>())
        g->kopierAlleNu();
    if (!m_documentsClosed) {
        QStringList open;
        for (Twinform *w : m_docs->windows())
            // One path a line: a name holding a line break cannot be listed.
            if (!w->Filnavn.isEmpty() && !w->Filnavn.contains(u'\n') && !w->Filnavn.contains(u'\r'))
                open << w->Filnavn;
        QString error;
        if (!TextFile::writeLines(m_paths.dokumentfil, open, &error))
            ui::showError(this, QStringLiteral("Listen over åbne dokumenter %1 kunne ikke gemmes:\r%2")
                                    .arg(m_paths.dokumentfil, error));
    }
    runShutdownSteps();
    // Every event loop ends, the ones of boxes open below this call too.
    QCoreApplication::exit(0);
}

void Tmainform::saveMainSettings()
{
    const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
    m_options.pWidth = g.width();
    m_options.pHeight = g.height();
    m_options.pTop = frameGeometry().top();
    m_options.pLeft = frameGeometry().left();
    QString error;
    if (!m_options.save(m_paths.optfil, &error))
        ui::showError(this, QStringLiteral("Indstillingerne kunne ikke gemmes i %1:\r%2").arg(m_paths.optfil, error));
}

void Tmainform::closeEvent(QCloseEvent *e)
{
    if (lukProgram())
        e->accept();
    else
        e->ignore();
}

} // namespace taglund
