#include "generators/mediekommandoer.h"
#include "core/commandregistry.h"
#include "core/model/programpaths.h"
#include "core/programhost.h"
#include "core/text/fortrydtrin.h"
#include "core/text/paths.h"
#include "core/winform.h"
#include "generators/medieform.h"
#include "generators/medieskriver.h"
#include "html/infotag.h"
#include "ui/questions.h"

#include <QFileInfo>
#include <QMainWindow>

namespace taglund {

TMedieKommandoer::TMedieKommandoer(TProgramHost *host, Tinfotag *taginf, QObject *parent)
    : QObject(parent), m_host(host), m_taginf(taginf)
{
    host->commands()->add(QStringLiteral("AMedieboks"), QStringLiteral("Medie"), {}, [this] {
        Tmedieform *f = medieform();
        f->show();
        f->raise();
        f->activateWindow();
    }, {}, QStringLiteral("Multimedieboksen"));
    host->addShutdownStep(TShutdownStep::MediaBox, [this] { gem(); });
}

Tmedieform *TMedieKommandoer::medieform()
{
    if (!m_form) {
        m_form = new Tmedieform(m_host, m_host->mainWindow());
        m_form->laes(joinPath(m_host->paths().optdir, QStringLiteral("multimedie.txt")));
        connect(m_form, &Tmedieform::udskriv, this, &TMedieKommandoer::udskriv);
    }
    return m_form;
}

void TMedieKommandoer::udskriv()
{
    Twinform *w = m_host->activeWin();
    if (!w) {
        ui::showInfo(m_form ? static_cast<QWidget *>(m_form) : m_host->mainWindow(),
                     QStringLiteral("Der er ikke åbnet noget dokument."));
        return;
    }
    if (m_taginf->Editor() != &w->text())
        m_taginf->setEditor(&w->text());
    // A bare or relative name is looked up beside the document; an unsaved
    // document has no folder to look in.
    const QString grundmappe = w->Filnavn.isEmpty() ? QString() : QFileInfo(w->Filnavn).absolutePath();
    const TKodeLinjer lines = medieLinjer(medieform()->valg(), grundmappe);
    {
        TFortrydTrin trin(w->text());
        skrivLinjer(*m_taginf, lines);
    }
    w->XYinfo();
}

void TMedieKommandoer::gem()
{
    if (!m_form)
        return;  // a box never opened leaves its file as it was
    QString error;
    const QString path = joinPath(m_host->paths().optdir, QStringLiteral("multimedie.txt"));
    if (!m_form->gem(path, &error))
        ui::showError(m_host->mainWindow(), QStringLiteral("Filen %1 kunne ikke gemmes:\r%2").arg(path, error));
}

} // namespace taglund
