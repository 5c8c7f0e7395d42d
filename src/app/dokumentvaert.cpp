/*
 * Passes document events from the main window to every registered subsystem, in the order of
 * m_subsystems. It also gives the subsystems the file box's services through the
 * TFilboksKommandoer part when that part exists; without it, the calls do nothing or return false
 * or empty. While the program ends on a signal, closing and closed events are not passed on, and
 * every document may close.
 */
#include "app/dokumentvaert.h"
#include "app/mainform.h"
#include "core/commandregistry.h"
#include "core/subsystem.h"
#include "filebox/filbokskommandoer.h"
#include "ui/afslutning.h"

namespace taglund {

const TProgramPaths &TDokumentVaert::paths() const { return m_main->paths(); }
TMainOptions &TDokumentVaert::options() { return m_main->options(); }
void TDokumentVaert::setStatus(int panel, const QString &text) { m_main->setStatus(panel, text); }

void TDokumentVaert::documentActivated(Twinform *w)
{
    for (TSubsystem *s : m_subsystems)
        s->documentActivated(w);
    // The refresh of command enabled states is scheduled only after every subsystem has been told
    // of the newly active document.
    m_main->commands()->scheduleUpdate();
}

// Once the program ends on a signal the parts have written what they keep;
// the documents the close-all still closes must not take their recovery
// copies or recent-list entries with them.
void TDokumentVaert::documentClosing(Twinform *w)
{
    if (ui::afsluttesPaaSignal())
        return;
    for (TSubsystem *s : m_subsystems)
        s->documentClosing(w);
}

void TDokumentVaert::documentClosed(Twinform *w)
{
    if (ui::afsluttesPaaSignal())
        return;
    for (TSubsystem *s : m_subsystems)
        s->documentClosed(w);
}

void TDokumentVaert::documentSaved(Twinform *w)
{
    for (TSubsystem *s : m_subsystems)
        s->documentSaved(w);
}

bool TDokumentVaert::mayCloseDocument(Twinform *w) const
{
    // A part still reading a document cannot hold an ending program open.
    if (ui::afsluttesPaaSignal())
        return true;
    // The first subsystem that refuses ends the loop, and later ones are not asked. With no
    // subsystems, the document may close.
    for (TSubsystem *s : m_subsystems)
        if (!s->mayCloseDocument(w))
            return false;
    return true;
}

void TDokumentVaert::decorateWindow(Twinform *w)
{
    for (TSubsystem *s : m_subsystems)
        s->decorateWindow(w);
    // Key and mouse releases both tell every subsystem that the caret may have moved. The
    // connections use m_main as their context, so they end when either the main window or the
    // document window is destroyed.
    auto released = [this](Twinform *x) {
        for (TSubsystem *s : m_subsystems)
            s->caretReleased(x);
    };
    QObject::connect(w, &Twinform::keyReleased, m_main, released);
    QObject::connect(w, &Twinform::mouseReleased, m_main, released);
}

void TDokumentVaert::skiftDir(const QString &path)
{
    if (auto *f = m_main->part<TFilboksKommandoer>())
        f->skiftDir(path);
}

bool TDokumentVaert::fileboxServesAsSaveBox() const
{
    auto *f = m_main->part<TFilboksKommandoer>();
    return f && f->fileboxServesAsSaveBox();
}

void TDokumentVaert::armFileboxSave(Twinform *w, bool showBox)
{
    if (auto *f = m_main->part<TFilboksKommandoer>())
        f->armFileboxSave(w, showBox);
}

QString TDokumentVaert::fileboxFolder() const
{
    auto *f = m_main->part<TFilboksKommandoer>();
    return f ? f->fileboxFolder() : QString();
}

} // namespace taglund
