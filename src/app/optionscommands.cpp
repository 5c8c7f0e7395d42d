/*
 * Implements the options box's host on the main window. The "AEgenskaber" command makes the box on
 * first use and shows it. Each host method forwards to the main window's paths or options, or to
 * one of its command parts fetched with part<...>(). For the file box, generator and FTP parts, a
 * missing part is skipped.
 */
#include "app/optionscommands.h"
#include "core/commandregistry.h"
#include "filebox/filbokskommandoer.h"
#include "ftp/ftpkommandoer.h"
#include "generators/generatorkommandoer.h"
#include "html/htmlcommands.h"
#include "structures/infocommands.h"
#include "app/mainform.h"
#include "app/mainpanel.h"
#include "app/options/egenskabsform.h"
#include "core/text/paths.h"

namespace taglund {

TEgenskabsKommandoer::TEgenskabsKommandoer(Tmainform *main) : QObject(main), m_main(main)
{
    main->commands()->add(QStringLiteral("AEgenskaber"), QStringLiteral("Egenskaber..."), {}, [this] { box()->vis(); });
}

TEgenskabsform *TEgenskabsKommandoer::box()
{
    // m_box is a QPointer, so it reads null once the box is destroyed, and the next call makes a
    // new one. The box gets this object as its host and the main window as its parent.
    if (!m_box)
        m_box = new TEgenskabsform(*this, m_main);
    return m_box;
}

TMainOptions &TEgenskabsKommandoer::egenskaber() { return m_main->options(); }

QString TEgenskabsKommandoer::filtypeFil() const
{
    return joinPath(m_main->paths().optdir, QStringLiteral("\\standardFiltyper.txt"));
}

QString TEgenskabsKommandoer::dokumentFil() const { return m_main->paths().dokumentfil; }
QString TEgenskabsKommandoer::programFolder() const { return m_main->paths().Dir; }
// A document counts as open when the main window has an active document window.
bool TEgenskabsKommandoer::documentOpen() const { return m_main->activeWin() != nullptr; }
void TEgenskabsKommandoer::placeHtmlPanel(bool right) { m_main->part<THtmlKommandoer>()->placePanel(right); }

bool TEgenskabsKommandoer::filboksIndlejret()
{
    auto *f = m_main->part<TFilboksKommandoer>();
    // Without a file box part, the file box is reported as not embedded.
    return f && f->indlejret();
}

void TEgenskabsKommandoer::placeFilboks(bool indlejret)
{
    auto *f = m_main->part<TFilboksKommandoer>();
    if (!f)
        return;
    f->setIndlejret(indlejret);
    // Only embedding shows the file box at once; turning it off only stores the setting.
    if (indlejret)
        f->visFilboks();
}

void TEgenskabsKommandoer::applyShownElements()
{
    // The web panel and the projects notebook read the same settings once
    // they are part of the program.
    if (TMainPanel *p = m_main->mainPanel())
        p->setVisible(m_main->options().visHovedlinje);
    // The generator and FTP parts are each optional. The command registry is asked for an update
    // in every case.
    if (auto *g = m_main->part<TGeneratorKommandoer>())
        g->anvendHtmlLinjer();
    if (auto *f = m_main->part<TFtpKommandoer>())
        f->setBarsShown(m_main->options().visFtpFunktioner);
    m_main->commands()->scheduleUpdate();
}

bool TEgenskabsKommandoer::structureAutoFold() const { return m_main->part<TInfoKommandoer>()->autoFold(); }
void TEgenskabsKommandoer::setStructureAutoFold(bool on) { m_main->part<TInfoKommandoer>()->setAutoFold(on); }

void TEgenskabsKommandoer::HelpInfo(const QString &structure, const QString &entry)
{
    m_main->HelpInfo(structure, entry);
}

} // namespace taglund
