/*
 * Registers the structure constructor with the program host: one command shows a single
 * constructor window made on first use, and a shutdown step deals with its two trees. The other
 * methods pass structure changes on to the information viewers and structure panels found under
 * the main window. An event filter on the window and its destroyed signal make the command
 * registry recompute the command's enabled state. That state is true only while no window exists
 * or the window is hidden.
 */
#include "structures/strukturkommandoer.h"

#include "core/commandregistry.h"
#include "core/model/programpaths.h"
#include "core/programhost.h"
#include "structures/infoform.h"
#include "structures/strukturlib.h"
#include "structures/strukturpanel.h"
#include "ui/afslutning.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenu>

namespace taglund {

TStrukturKommandoer::TStrukturKommandoer(TProgramHost *host, QObject *parent) : QObject(parent), m_host(host)
{
    host->addSubsystem(this);
    host->commands()->add(
        QStringLiteral("AStrukturkonstruktoeren"), QStringLiteral("Strukturkonstruktøren"), QKeySequence(),
        [this] {
            // form() makes the window when none exists yet, so show, raise and activate always act
            // on a live window.
            Tstrukturform *f = form();
            f->show();
            f->raise();
            f->activateWindow();
        },
        [this] { return !m_form || m_form->isHidden(); });
    // A tree left modified when the program ends is offered for saving.
    // When the session ends it (a signal) nobody can answer: the tree is
    // saved as "Gem" saves it, and a failure goes to standard error.
    host->addShutdownStep(TShutdownStep::StructureViewer, [this] {
        // Without a window no structure was ever opened here, so there is nothing to save.
        if (!m_form)
            return;
        TStrukturWorkshop &ws = m_form->workshop();
        // The information tree is handled before the object tree; outside a session-end signal
        // maaForlade may ask about each, and its answer is not used here.
        for (TStruktur *t : {&ws.info(), &ws.objekt()}) {
            if (!ui::afsluttesPaaSignal())
                ws.maaForlade(*t);
            else if (t->Modified() && !t->Strukturfile.isEmpty())
                ws.gem(*t);
        }
    });
}

Tstrukturform *TStrukturKommandoer::form()
{
    if (!m_form) {
        m_form = new Tstrukturform(this, m_host->mainWindow());
        // Hiding the window must re-enable the command that shows it.
        m_form->installEventFilter(this);
        // Connecting destroyed lets the command's enabled check see the window go away.
        connect(m_form, &QObject::destroyed, m_host->commands(), &TCommandRegistry::scheduleUpdate);
    }
    // An update is scheduled on every call, not only when the window is made.
    m_host->commands()->scheduleUpdate();
    return m_form;
}

bool TStrukturKommandoer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        m_host->commands()->scheduleUpdate();
    return QObject::eventFilter(watched, event);
}

QString TStrukturKommandoer::programdir() const { return m_host->paths().programdir; }
QString TStrukturKommandoer::infodir() const { return m_host->paths().infodir; }
QString TStrukturKommandoer::strukturdir() const { return m_host->paths().strukturdir; }

void TStrukturKommandoer::visIInformation(const QString &structure, const QString &entry)
{
    // The viewer may hold an older copy of the structure: it reloads first.
    for (Tinfoform *viewer : m_host->mainWindow()->findChildren<Tinfoform *>()) {
        viewer->setStrukturnavn(structure);
        viewer->LoadStruktur();
    }
    m_host->HelpInfo(structure, entry);
}

void TStrukturKommandoer::helpInfo(const QString &structure, const QString &entry)
{
    m_host->HelpInfo(structure, entry);
}

void TStrukturKommandoer::informationsstrukturerAendret()
{
    // Each open viewer rebuilds its structure popup from the current folders.
    for (Tinfoform *viewer : m_host->mainWindow()->findChildren<Tinfoform *>())
        viewer->createStrukturPU();
}

void TStrukturKommandoer::objektstrukturerAendret()
{
    // The menu items are worked out once and shared by every panel.
    const QList<StrukturLib::MenuItem> items =
        StrukturLib::userObjectMenu(StrukturLib::userObjectStructures(strukturdir()));
    for (TStrukturPanel *panel : m_host->mainWindow()->findChildren<TStrukturPanel *>()) {
        QMenu *menu = panel->userMenu();
        menu->clear();
        for (const StrukturLib::MenuItem &item : items) {
            QAction *a = menu->addAction(item.caption);
            a->setToolTip(item.hint);
            a->setStatusTip(item.hint);
            // An inactive item is still listed with its hint, but choosing it does nothing.
            if (!item.active)
                continue;
            // The action's text is read when it fires and its leading accelerator is removed; a
            // hidden panel ignores the choice.
            connect(a, &QAction::triggered, panel, [panel, a] {
                if (panel->isVisible())
                    panel->loadObjectStructure(StrukturLib::withoutLeadingAccelerator(a->text()));
            });
        }
    }
}

} // namespace taglund
