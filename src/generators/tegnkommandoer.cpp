#include "generators/tegnkommandoer.h"
#include "core/commandregistry.h"
#include "core/model/programpaths.h"
#include "core/programhost.h"
#include "core/text/fortrydtrin.h"
#include "core/text/paths.h"
#include "core/winform.h"
#include "generators/tegnform.h"
#include "generators/tegnkoder.h"
#include "html/infotag.h"
#include "ui/questions.h"

#include <QMainWindow>
#include <QPlainTextEdit>
#include <QCheckBox>

namespace taglund {

TTegnKommandoer::TTegnKommandoer(TProgramHost *host, Tinfotag *taginf, QObject *parent)
    : QObject(parent), m_host(host), m_taginf(taginf)
{
    host->commands()->add(QStringLiteral("ATegnkoder"), QStringLiteral("Tegnkoder"), {}, [this] {
        Ttegnform *f = tegnform();
        f->show();
        f->raise();
        f->activateWindow();
    }, {}, QStringLiteral("Tegnkoder"));
    host->addShutdownStep(TShutdownStep::CharacterCodes, [this] { gem(); });
}

Ttegnform *TTegnKommandoer::tegnform()
{
    if (!m_form) {
        m_form = new Ttegnform(m_host, m_host->mainWindow());
        m_form->laes(joinPath(m_host->paths().optdir, QStringLiteral("tegnkoder.txt")));
        connect(m_form, &Ttegnform::udskriv, this, &TTegnKommandoer::udskriv);
    }
    return m_form;
}

void TTegnKommandoer::udskriv()
{
    Twinform *w = m_host->activeWin();
    if (!w) {
        ui::showInfo(m_form ? static_cast<QWidget *>(m_form) : m_host->mainWindow(),
                     QStringLiteral("Der er ikke åbnet noget dokument."));
        return;
    }
    if (m_taginf->Editor() != &w->text())
        m_taginf->setEditor(&w->text());
    Ttegnform *f = tegnform();
    {
        TFortrydTrin trin(w->text());
        skrivTegn(*m_taginf, f->tekstFelt->toPlainText(), f->nyLinjeCheck->isChecked());
    }
    w->XYinfo();
}

void TTegnKommandoer::gem()
{
    if (!m_form)
        return;  // a box never opened leaves its file as it was
    QString error;
    const QString path = joinPath(m_host->paths().optdir, QStringLiteral("tegnkoder.txt"));
    if (!m_form->gem(path, &error))
        ui::showError(m_host->mainWindow(), QStringLiteral("Filen %1 kunne ikke gemmes:\r%2").arg(path, error));
}

} // namespace taglund
