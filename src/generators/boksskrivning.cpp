/*
 * Shared helpers for generator boxes: one writes through a box's Tinfotag into the active document
 * window, and the other saves a box's settings through a function the caller supplies and reports
 * a failure.
 */
#include "generators/boksskrivning.h"
#include "core/model/programpaths.h"
#include "core/programhost.h"
#include "core/text/fortrydtrin.h"
#include "core/text/paths.h"
#include "core/winform.h"
#include "html/infotag.h"
#include "ui/questions.h"

#include <QMainWindow>

namespace taglund {

bool skrivIAktivtDokument(TProgramHost *host, Tinfotag &taginf, QWidget *boks,
                          const std::function<void(Tinfotag &)> &skriv)
{
    Twinform *w = host->activeWin();
    if (!w) {
        ui::showInfo(boks ? boks : host->mainWindow(), QStringLiteral("Der er ikke åbnet noget dokument."));
        return false;
    }
    // The writer is rebound only when it points at another window's editor.
    if (taginf.Editor() != &w->text())
        taginf.setEditor(&w->text());
    {
        // The scope ends the undo step before XYinfo runs, so all of skriv's edits undo together.
        TFortrydTrin trin(w->text());
        skriv(taginf);
    }
    w->XYinfo();
    return true;
}

void gemBoksIndstillinger(TProgramHost *host, bool lavet, const QString &filnavn,
                          const std::function<bool(const QString &path, QString *error)> &gem)
{
    if (!lavet)
        return;
    QString error;
    const QString path = joinPath(host->paths().optdir, filnavn);
    if (!gem(path, &error))
        ui::showError(host->mainWindow(), QStringLiteral("Filen %1 kunne ikke gemmes:\r%2").arg(path, error));
}

} // namespace taglund
