/*
 * Connects the music-and-film box to the program's command registry and documents. form() is the
 * only way to reach the box. Its first call builds the box, loads musikFilm.txt from the options
 * folder, and hooks up the box's udskriv signal and its close. udskriv and gem both rely on that
 * wiring having been done.
 */
#include "generators/musikfilmkommandoer.h"
#include "core/commandregistry.h"
#include "core/model/programpaths.h"
#include "core/programhost.h"
#include "core/text/doctext.h"
#include "core/text/fortrydtrin.h"
#include "core/text/paths.h"
#include "core/winform.h"
#include "generators/musikfilm.h"
#include "generators/musikfilmform.h"
#include "ui/questions.h"

#include <QMainWindow>

namespace taglund {

TMusikFilmKommandoer::TMusikFilmKommandoer(TProgramHost *host, QObject *parent) : QObject(parent), m_host(host)
{
    // The enabled test is true while the box is missing or hidden, so showing the box changes its
    // answer; scheduleUpdate asks the registry to check again.
    host->commands()->add(QStringLiteral("AMusikFilm"), QStringLiteral("Musik og film"), {}, [this] {
        TMusikFilmForm *f = form();
        f->show();
        f->raise();
        f->activateWindow();
        m_host->commands()->scheduleUpdate();
    }, [this] { return !m_form || !m_form->isVisible(); },
        QStringLiteral("Åbner boksen hvorfra musik og filmlister kan fremstilles"));
}

TMusikFilmForm *TMusikFilmKommandoer::form()
{
    // m_form is a QPointer, so it reads null again once the box is deleted, and the next call
    // builds and loads a fresh one.
    if (!m_form) {
        m_form = new TMusikFilmForm(m_host, m_host->mainWindow());
        m_form->laes(joinPath(m_host->paths().optdir, QStringLiteral("musikFilm.txt")));
        connect(m_form, &TMusikFilmForm::udskriv, this, &TMusikFilmKommandoer::udskriv);
        // finished fires however the dialog is closed, so the settings are saved on every close
        // and the command's enabled test is run again.
        connect(m_form, &QDialog::finished, this, [this] {
            gem();
            m_host->commands()->scheduleUpdate();
        });
    }
    return m_form;
}

void TMusikFilmKommandoer::udskriv()
{
    const TMusikFilmListe &liste = form()->liste();
    // With no files chosen, no window is opened and nothing is written.
    if (liste.urls.isEmpty()) {
        ui::showInfo(m_form, QStringLiteral("Vælg filer til afspilning!"));
        return;
    }
    const QStringList side = musikFilmHjemmeside(m_form->video(), m_form->listeNavn(), m_form->grundmappe(), liste);
    Twinform *w = m_host->openwin(QString(), QStringLiteral("*.html"));
    if (!w)
        return;
    {
        // The braces end the undo step before XYinfo runs. Each line goes in at LineCount(), after
        // the current last line, so the page keeps its order.
        TFortrydTrin trin(w->text());
        for (const QString &linje : side)
            w->text().insertLine(w->text().LineCount(), linje);
    }
    w->XYinfo();
}

void TMusikFilmKommandoer::gem()
{
    // There is nothing to save when the box was never made or has been deleted.
    if (!m_form)
        return;
    QString error;
    const QString path = joinPath(m_host->paths().optdir, QStringLiteral("musikFilm.txt"));
    if (!m_form->gem(path, &error))
        ui::showError(m_host->mainWindow(), QStringLiteral("Filen %1 kunne ikke gemmes:\r%2").arg(path, error));
}

} // namespace taglund
