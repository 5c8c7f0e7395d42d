/*
 * Wires the media box into the program host. The constructor registers the "AMedieboks" command,
 * which shows the box and brings it to the front, and a shutdown step that saves the box's
 * settings. The box is created lazily by medieform, which loads "multimedie.txt" from the option
 * folder and connects the box's print signal to udskriv. udskriv passes the box's choices and the
 * active document's folder to medieLinjer, and writes the result through the shared
 * write-into-document helper.
 */
#include "generators/mediekommandoer.h"
#include "core/commandregistry.h"
#include "core/model/programpaths.h"
#include "core/programhost.h"
#include "core/text/fortrydtrin.h"
#include "core/text/paths.h"
#include "core/winform.h"
#include "generators/boksskrivning.h"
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
    // m_form is a QPointer, so gem can tell from m_form != nullptr whether the box was ever made
    // or has since been destroyed.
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
    skrivIAktivtDokument(m_host, *m_taginf, m_form, [this](Tinfotag &skriver) {
        // A bare or relative name is looked up beside the document; an unsaved
        // document has no folder to look in.
        const QString filnavn = m_host->activeWin()->Filnavn;
        // absolutePath gives the saved file's folder: for example, /home/x/site/index.html gives
        // /home/x/site, against which relative media names are resolved.
        const QString grundmappe = filnavn.isEmpty() ? QString() : QFileInfo(filnavn).absolutePath();
        skrivLinjer(skriver, medieLinjer(medieform()->valg(), grundmappe));
    });
}

void TMedieKommandoer::gem()
{
    gemBoksIndstillinger(m_host, m_form != nullptr, QStringLiteral("multimedie.txt"),
                         [this](const QString &path, QString *error) { return m_form->gem(path, error); });
}

} // namespace taglund
