/*
 * Wires the character code box into the program. It registers ATegnkoder, makes the box on demand
 * at its saved position, writes the box's text into the active document when the box emits
 * udskriv, and saves the position in a shutdown step.
 */
#include "generators/tegnkommandoer.h"
#include "core/commandregistry.h"
#include "core/model/programpaths.h"
#include "core/programhost.h"
#include "core/text/fortrydtrin.h"
#include "core/text/paths.h"
#include "core/winform.h"
#include "generators/boksskrivning.h"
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
    // The position is saved once at shutdown, not on every close of the box.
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
    skrivIAktivtDokument(m_host, *m_taginf, m_form, [this](Tinfotag &skriver) {
        Ttegnform *f = tegnform();
        // The text written is the code field's current text, which the user may have edited, not
        // one recomputed from the list; the new-line choice is read at the same moment.
        skrivTegn(skriver, f->tekstFelt->toPlainText(), f->nyLinjeCheck->isChecked());
    });
}

void TTegnKommandoer::gem()
{
    // m_form != nullptr tells whether a box exists; the QPointer also reads null after the box has
    // been deleted.
    gemBoksIndstillinger(m_host, m_form != nullptr, QStringLiteral("tegnkoder.txt"),
                         [this](const QString &path, QString *error) { return m_form->gem(path, error); });
}

} // namespace taglund
