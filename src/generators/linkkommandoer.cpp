#include "generators/linkkommandoer.h"
#include "core/commandregistry.h"
#include "core/model/programpaths.h"
#include "core/programhost.h"
#include "core/text/fortrydtrin.h"
#include "core/text/paths.h"
#include "core/winform.h"
#include "generators/linkform.h"
#include "generators/linkskriver.h"
#include "html/infotag.h"
#include "ui/questions.h"

#include <QLineEdit>
#include <QMainWindow>

namespace taglund {

TLinkKommandoer::TLinkKommandoer(TProgramHost *host, Tinfotag *taginf, QObject *parent)
    : QObject(parent), m_host(host), m_taginf(taginf)
{
    host->commands()->add(QStringLiteral("ALinkboks"), QStringLiteral("Links"), {}, [this] {
        TLinkform *f = linkform();
        f->show();
        f->raise();
        f->activateWindow();
    }, {}, QStringLiteral("Linkboksen"));
    host->addShutdownStep(TShutdownStep::LinkGenerator, [this] { gem(); });
}

TLinkform *TLinkKommandoer::linkform()
{
    if (!m_form) {
        m_form = new TLinkform(m_host, m_host->mainWindow());
        m_form->laes(joinPath(m_host->paths().optdir, QStringLiteral("links.txt")));
        connect(m_form, &TLinkform::udskrivLinks, this, &TLinkKommandoer::udskrivLinks);
        connect(m_form, &TLinkform::udskrivCss, this, &TLinkKommandoer::udskrivCss);
    }
    return m_form;
}

Tinfotag *TLinkKommandoer::skriver()
{
    Twinform *w = m_host->activeWin();
    if (!w) {
        ui::showInfo(m_form ? static_cast<QWidget *>(m_form) : m_host->mainWindow(),
                     QStringLiteral("Der er ikke åbnet noget dokument."));
        return nullptr;
    }
    if (m_taginf->Editor() != &w->text())
        m_taginf->setEditor(&w->text());
    return m_taginf;
}

void TLinkKommandoer::udskrivLinks()
{
    Tinfotag *writer = skriver();
    if (!writer)
        return;
    TLinkValg v = linkform()->valg();
    const TTekstSkrivninger writes = linkSkrivninger(v);
    m_form->antalEdit->setText(v.antal);  // the count as it was read
    Twinform *w = m_host->activeWin();
    {
        TFortrydTrin trin(w->text());
        skrivTekster(*writer, writes);
    }
    w->XYinfo();
}

void TLinkKommandoer::udskrivCss()
{
    Tinfotag *writer = skriver();
    if (!writer)
        return;
    const TKodeLinjer lines = linkCssLinjer(linkform()->valg());
    Twinform *w = m_host->activeWin();
    {
        TFortrydTrin trin(w->text());
        skrivLinjer(*writer, lines);
    }
    w->XYinfo();
}

void TLinkKommandoer::gem()
{
    if (!m_form)
        return;  // a box never opened leaves its file as it was
    QString error;
    const QString path = joinPath(m_host->paths().optdir, QStringLiteral("links.txt"));
    if (!m_form->gem(path, &error))
        ui::showError(m_host->mainWindow(), QStringLiteral("Filen %1 kunne ikke gemmes:\r%2").arg(path, error));
}

} // namespace taglund
