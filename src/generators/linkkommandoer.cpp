/*
 * Registers the command "ALinkboks", which shows the link box and brings it to the front, and a
 * shutdown step that saves "links.txt". The box is made on first use by linkform(), which also
 * loads "links.txt" from the options folder and routes the box's two write signals to udskrivLinks
 * and udskrivCss. Both write through skrivIAktivtDokument into the active document.
 */
#include "generators/linkkommandoer.h"
#include "core/commandregistry.h"
#include "core/model/programpaths.h"
#include "core/programhost.h"
#include "core/text/fortrydtrin.h"
#include "core/text/paths.h"
#include "core/winform.h"
#include "generators/boksskrivning.h"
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
    // The shutdown step calls gem, which only passes on a save when a box exists at that point.
    host->addShutdownStep(TShutdownStep::LinkGenerator, [this] { gem(); });
}

TLinkform *TLinkKommandoer::linkform()
{
    // m_form is a QPointer, so it turns null if the box is destroyed; the next call then makes a
    // fresh box and reads "links.txt" again.
    if (!m_form) {
        m_form = new TLinkform(m_host, m_host->mainWindow());
        m_form->laes(joinPath(m_host->paths().optdir, QStringLiteral("links.txt")));
        connect(m_form, &TLinkform::udskrivLinks, this, &TLinkKommandoer::udskrivLinks);
        connect(m_form, &TLinkform::udskrivCss, this, &TLinkKommandoer::udskrivCss);
    }
    return m_form;
}

void TLinkKommandoer::udskrivLinks()
{
    skrivIAktivtDokument(m_host, *m_taginf, m_form, [this](Tinfotag &skriver) {
        TLinkValg v = linkform()->valg();
        const TTekstSkrivninger writes = linkSkrivninger(v);
        // linkSkrivninger has already cleaned v.antal, so the field shows the count that was used:
        // for example, "x12" becomes "12" and an empty field becomes "1".
        m_form->antalEdit->setText(v.antal);  // the count as it was read
        skrivTekster(skriver, writes);
    });
}

void TLinkKommandoer::udskrivCss()
{
    skrivIAktivtDokument(m_host, *m_taginf, m_form,
                         [this](Tinfotag &skriver) { skrivLinjer(skriver, linkCssLinjer(linkform()->valg())); });
}

void TLinkKommandoer::gem()
{
    // `m_form != nullptr` tells the helper whether there is a box whose position can be saved.
    gemBoksIndstillinger(m_host, m_form != nullptr, QStringLiteral("links.txt"),
                         [this](const QString &path, QString *error) { return m_form->gem(path, error); });
}

} // namespace taglund
