/*
 * Wires the code generators into the program host. The constructor registers this object as a
 * subsystem and registers its commands. It adds shutdown steps that save the table and list box
 * settings, then creates the link, media, character and music-and-film command objects as its
 * children. Each non-rich document window may get a TDokumentLinjer, kept in m_linjer by window
 * and dropped when the window is destroyed or closed. Every write goes through the one shared
 * Tinfotag, which is first bound to the active document's text and wrapped in a TFortrydTrin
 * scope. The table and list boxes are made on first use and read their settings file then; at
 * shutdown only a box that exists is saved.
 */
#include "generators/generatorkommandoer.h"
#include "core/commandregistry.h"
#include "core/docarea.h"
#include "core/model/mainoptions.h"
#include "core/model/programpaths.h"
#include "core/programhost.h"
#include "core/text/fortrydtrin.h"
#include "core/text/paths.h"
#include "core/winform.h"
#include "generators/dokumentlinjer.h"
#include "generators/kodelinjer.h"
#include "generators/linkkommandoer.h"
#include "generators/listeform.h"
#include "generators/mediekommandoer.h"
#include "generators/musikfilmkommandoer.h"
#include "generators/skemaform.h"
#include "generators/snippetcatalogue.h"
#include "generators/tegnkommandoer.h"
#include "html/infotag.h"
#include "ui/questions.h"

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QProgressDialog>

namespace taglund {

namespace {

// Message shown when a bar switch is used while the document shows the book instead of separate
// bars.
const QString bogAktiv = QStringLiteral("Funktionen har ingen virkning, når Html-bogen er aktiveret.");

} // namespace

TGeneratorKommandoer::TGeneratorKommandoer(TProgramHost *host, Tinfotag *taginf, QObject *parent)
    : QObject(parent), m_host(host), m_taginf(taginf)
{
    // Registration comes before the commands and shutdown steps, so the host knows this subsystem
    // before anything else is added.
    host->addSubsystem(this);
    registerCommands();
    // The shutdown lambdas capture this, so the host must run them while this object still exists;
    // each one returns at once if its box was never opened.
    host->addShutdownStep(TShutdownStep::TableGenerator, [this] { gemSkema(); });
    host->addShutdownStep(TShutdownStep::ListGenerator, [this] { gemListe(); });
    // The link box brings its own command, writes and settings file.
    new TLinkKommandoer(host, taginf, this);
    // So does the media box.
    new TMedieKommandoer(host, taginf, this);
    // And the character code box.
    new TTegnKommandoer(host, taginf, this);
    // And the music-and-film box, from the main menu and tool panel.
    new TMusikFilmKommandoer(host, this);
}

TGeneratorKommandoer::~TGeneratorKommandoer() = default;

void TGeneratorKommandoer::registerCommands()
{
    TCommandRegistry *c = m_host->commands();
    // Enable condition for commands that need an open document; the two box-opening commands pass
    // {} instead, so the boxes can be opened with no document.
    auto docOpen = [this] { return m_host->activeWin() != nullptr; };

    c->add(QStringLiteral("ARedskaber"), QStringLiteral("Redskaber"), {}, [this] { toggleBar(TDokumentLinjer::Redskaber); },
           docOpen);
    c->add(QStringLiteral("ABokse"), QStringLiteral("Bokse"), {}, [this] { toggleBar(TDokumentLinjer::Bokse); }, docOpen);
    c->add(QStringLiteral("AKoder"), QStringLiteral("Koder"), {}, [this] { toggleBar(TDokumentLinjer::Koder); }, docOpen);

    // The attribute items carry their shortcuts once for the whole program.
    for (const TSnippet &s : snippetMenu(QStringLiteral("Attributter"))->items) {
        // Items whose command string is empty get no command or shortcut.
        if (!*s.command)
            continue;
        // The lambda keeps a pointer into the menu's item list, not a copy, so that list must stay
        // unchanged for as long as the command exists.
        const TSnippet *item = &s;
        c->add(u8(s.command), u8(s.caption), QKeySequence(u8(s.shortcut)), [this, item] {
            if (Twinform *w = m_host->activeWin())
                skriv(w, *item);
        }, docOpen);
    }

    // The boxes write their tables and lists into the active document, or say
    // that none is open.
    c->add(QStringLiteral("ASkemaboks"), QStringLiteral("Skema"), {}, [this] {
        // The first call creates the box and reads its settings; after that, show and raise only
        // bring the existing box to the front.
        TSkemaform *f = skemaform();
        f->show();
        f->raise();
    }, {}, QStringLiteral("Skemaboksen"));
    c->add(QStringLiteral("AListeboks"), QStringLiteral("Liste"), {}, [this] {
        TListeform *f = listeform();
        f->show();
        f->raise();
    }, {}, QStringLiteral("Listeboksen"));
    // Like the list box's, the table box's commands wait for a document.
    c->add(QStringLiteral("AudskrivTabel"), QStringLiteral("Udskriv tabel"), {}, [this] { udskrivTabel(); }, docOpen);
    c->add(QStringLiteral("AudskrivTabelCSS"), QStringLiteral("Udskriv css"), {}, [this] { udskrivTabelCSS(); },
           docOpen);
    c->add(QStringLiteral("AudskrivListe"), QStringLiteral("Udskriv liste"), {}, [this] { udskrivListe(); }, docOpen);
    c->add(QStringLiteral("AudskrivOptgroup"), QStringLiteral("Udskriv optgroup"), {}, [this] { udskrivOptgroup(); },
           docOpen);
    c->add(QStringLiteral("AudskrivListeCSS"), QStringLiteral("Udskriv css"), {}, [this] { udskrivListeCSS(); },
           docOpen);

    // This is also called from decorateWindow, because the panel action may not be registered yet
    // at this point.
    watchMainPanel();
}

void TGeneratorKommandoer::watchMainPanel()
{
    // The page "Andet" follows the main tool panel, whose switch may be
    // registered after ours.
    if (m_panelWatched)
        return;
    QAction *panel = m_host->commands()->action(QStringLiteral("AHovedpanelet"));
    if (!panel || !panel->isCheckable())
        return;
    // The flag is set only once the action exists and is checkable, so earlier calls keep retrying
    // and the connection is made exactly once.
    m_panelWatched = true;
    // Checked means the main panel is shown, so every bar hides its page "Andet", and the reverse.
    connect(panel, &QAction::toggled, this, [this](bool shown) {
        for (TDokumentLinjer *l : std::as_const(m_linjer))
            l->setAndetShown(!shown);
    });
}

bool TGeneratorKommandoer::mainPanelHidden() const
{
    QAction *panel = m_host->commands()->action(QStringLiteral("AHovedpanelet"));
    if (panel && panel->isCheckable())
        return !panel->isChecked();
    // Used when the panel action is missing or not checkable: the option visHovedlinje decides
    // instead.
    return !m_host->options().visHovedlinje;
}

void TGeneratorKommandoer::decorateWindow(Twinform *w)
{
    watchMainPanel();
    // Rich documents never get bars.
    if (w->isRich())
        return;
    auto *l = new TDokumentLinjer(w, this);
    // Bars that have neither the book nor a kind bar are deleted, so m_linjer only holds windows
    // that show something of ours.
    if (!l->book() && !l->kindBar()) {
        delete l;
        return;
    }
    m_linjer.insert(w, l);
    // Removing the entry on destruction keeps a dead window from staying as a key even when
    // documentClosed is not called.
    connect(w, &QObject::destroyed, this, [this, w] { m_linjer.remove(w); });
}

void TGeneratorKommandoer::documentClosed(Twinform *w)
{
    m_linjer.remove(w);
}

TDokumentLinjer *TGeneratorKommandoer::linjer(Twinform *w) const
{
    // QHash::value gives null for a window with no bars.
    return m_linjer.value(w);
}

QLineEdit *TGeneratorKommandoer::andetSoegefelt(Twinform *w) const
{
    TDokumentLinjer *l = linjer(w);
    // The field is returned only while the book is shown and its page "Andet" is visible; in every
    // other case the caller gets null.
    if (!l || !l->showsBook() || !l->andetShown())
        return nullptr;
    return l->soegefelt();
}

void TGeneratorKommandoer::anvendHtmlLinjer()
{
    // One option applies to every open window with bars.
    const bool book = m_host->options().visHtmlbog;
    for (TDokumentLinjer *l : std::as_const(m_linjer))
        l->setBook(book);
}

void TGeneratorKommandoer::toggleBar(int which)
{
    Twinform *w = m_host->activeWin();
    TDokumentLinjer *l = w ? linjer(w) : nullptr;
    if (!l)
        return;
    // While the book is shown, the switches change nothing and only show the message.
    if (l->showsBook()) {
        ui::showInfo(m_host->mainWindow(), bogAktiv);
        return;
    }
    l->toggle(TDokumentLinjer::Linje(which));
}

void TGeneratorKommandoer::skriv(Twinform *w, const TSnippet &s)
{
    if (!w)
        return;
    // A bar writes into its own document, which is then the active one.
    if (m_host->activeWin() != w)
        m_host->documents()->activate(w);
    // If activation did not make w the active window, nothing is written.
    if (m_host->activeWin() != w)
        return;
    // The shared writer is rebound only when it points at another document's text.
    if (m_taginf->Editor() != &w->text())
        m_taginf->setEditor(&w->text());
    bool written = false;
    {
        // The braces end the undo scope before XYinfo runs.
        TFortrydTrin trin(w->text());
        written = writeSnippet(*m_taginf, s);
    }
    // writeSnippet answers false when there is no editor and for help, VBS, command and separator
    // items, so the caret info is then left alone.
    if (written)
        w->XYinfo();
}

TSnippetHandlers TGeneratorKommandoer::handlers(Twinform *w)
{
    TSnippetHandlers h;
    // A QPointer, so a handler that outlives its window passes null to skriv, which then returns
    // at once.
    QPointer<Twinform> win(w);
    h.write = [this, win](const TSnippet &s) { skriv(win, s); };
    h.help = [this](const QString &structure, const QString &entry) { m_host->HelpInfo(structure, entry); };
    h.vbsEntry = [this](const QString &entry) {
        // When vbsBoxEntry is unset or answers false, the entry is opened as VBS help.
        if (!vbsBoxEntry || !vbsBoxEntry(entry))
            m_host->HelpInfo(QStringLiteral("VBS"), entry);
    };
    h.commands = m_host->commands();
    return h;
}

Tinfotag *TGeneratorKommandoer::aktivSkriver()
{
    Twinform *w = m_host->activeWin();
    if (!w)
        return nullptr;
    // The same rebinding as in skriv, but without activating any window.
    if (m_taginf->Editor() != &w->text())
        m_taginf->setEditor(&w->text());
    return m_taginf;
}

void TGeneratorKommandoer::skrivLinjer(const QList<TKodeLinje> &lines)
{
    Tinfotag *skriver = aktivSkriver();
    if (!skriver)
        return;
    // Guarded because the progress dialog processes events during a long write, and the window may
    // close meanwhile.
    QPointer<Twinform> w = m_host->activeWin();
    const qsizetype antal = lines.size();
    // Example: 10 000 lines are written at once, while 10 001 lines first ask and then show
    // progress.
    if (antal <= kStorSkrivning) {
        TFortrydTrin trin(w->text());
        taglund::skrivLinjer(*skriver, lines);
    } else {
        // A large table freezes the window for a while and fills the
        // document: the user agrees first and sees how far it has come.
        QWidget *main = m_host->mainWindow();
        // The Danish locale groups digits in the count shown to the user.
        const QString tal = QLocale(QLocale::Danish).toString(antal);
        if (!ui::askYesNo(main, QStringLiteral("Udskriften fylder %1 linjer. Vil du udskrive den?").arg(tal)))
            return;
        QProgressDialog vis(QStringLiteral("Udskriver %1 linjer...").arg(tal), QStringLiteral("Stop"), 0, int(antal),
                            main);
        vis.setWindowTitle(QStringLiteral("Udskriver"));
        vis.setWindowModality(Qt::WindowModal);
        // A minimum duration of 0 shows the dialog at once instead of after Qt's default delay.
        vis.setMinimumDuration(0);
        vis.setValue(0);
        TFortrydTrin trin(w->text());
        // Called after each piece of at most kLinjerPrStykke lines. Answering false stops the
        // write when the window is gone or Stop was pressed; lines already written stay in the
        // document.
        taglund::skrivLinjer(*skriver, lines, [&vis, &w](qsizetype skrevet) {
            vis.setValue(int(skrevet));
            return w && !vis.wasCanceled();
        });
    }
    // The window may have closed during the write.
    if (w)
        w->XYinfo();
}

TSkemaform *TGeneratorKommandoer::skemaform()
{
    if (!m_skema) {
        m_skema = new TSkemaform(m_host, m_host->mainWindow());
        // The settings file is read once, when the box is created.
        m_skema->laes(joinPath(m_host->paths().optdir, QStringLiteral("skema.txt")));
    }
    return m_skema;
}

TListeform *TGeneratorKommandoer::listeform()
{
    if (!m_liste) {
        m_liste = new TListeform(m_host, m_host->mainWindow());
        m_liste->laes(joinPath(m_host->paths().optdir, QStringLiteral("liste.txt")));
    }
    return m_liste;
}

void TGeneratorKommandoer::udskrivTabel()
{
    // The box is created, and its file read, even when no document is open, because the choices
    // are read before the check.
    TSkemaValg v = skemaform()->valg();
    if (!m_host->activeWin())
        return;  // nothing visible: the buttons wait for a document
    const TKodeLinjer lines = skemaLinjer(v);
    m_skema->setValg(v);  // the counts as they were read
    skrivLinjer(lines);
}

void TGeneratorKommandoer::udskrivTabelCSS()
{
    // There is no document check here; skrivLinjer returns when aktivSkriver finds no active
    // window.
    skrivLinjer(skemaCssLinjer(skemaform()->valg()));
}

void TGeneratorKommandoer::udskrivListe()
{
    TListeValg v = listeform()->valg();
    if (!m_host->activeWin())
        return;  // nothing visible: the buttons wait for a document
    const TKodeLinjer lines = listeLinjer(v);
    m_liste->setValg(v);
    skrivLinjer(lines);
}

void TGeneratorKommandoer::udskrivOptgroup()
{
    TListeValg v = listeform()->valg();
    if (!m_host->activeWin())
        return;  // nothing visible: the buttons wait for a document
    const TKodeLinjer lines = optgroupLinjer(v);
    m_liste->setValg(v);
    skrivLinjer(lines);
}

void TGeneratorKommandoer::udskrivListeCSS()
{
    skrivLinjer(listeCssLinjer(listeform()->valg()));
}

void TGeneratorKommandoer::gemSkema()
{
    if (!m_skema)
        return;
    QString error;
    const QString path = joinPath(m_host->paths().optdir, QStringLiteral("skema.txt"));
    // On failure the message names the file and the reason, separated by a carriage return.
    if (!m_skema->gem(path, &error))
        ui::showError(m_host->mainWindow(), QStringLiteral("Filen %1 kunne ikke gemmes:\r%2").arg(path, error));
}

void TGeneratorKommandoer::gemListe()
{
    if (!m_liste)
        return;
    QString error;
    const QString path = joinPath(m_host->paths().optdir, QStringLiteral("liste.txt"));
    if (!m_liste->gem(path, &error))
        ui::showError(m_host->mainWindow(), QStringLiteral("Filen %1 kunne ikke gemmes:\r%2").arg(path, error));
}

} // namespace taglund
