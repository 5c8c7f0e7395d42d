/*
 * Keeps the open document windows in an MDI area under a tab strip. makeWindow loads a file or
 * template into a Twinform and adds it to m_windows, a subwindow and a tab. It also installs
 * askOnClose as the window's closeRequest and connects its closed, caret and modified signals.
 * Tabs are found by the caption stored as tab data, so CapNavn ties a window to its tab,
 * findByCaption and tcChange. Saving runs from Gem, GemSomDokument or GemSom through saveAsTo to
 * writeDocument. LukDokument and LukAlle close subwindows and pump events to see the outcome, with
 * ProgramLukkes and m_saveFailedInClose carrying it.
 */
#include "core/docarea.h"
#include "core/gemtekst.h"
#include "core/model/mainoptions.h"
#include "core/model/programpaths.h"
#include "core/text/charsetdecision.h"
#include "core/text/filefacts.h"
#include "core/text/fortrydtrin.h"
#include "core/text/paths.h"
#include "ui/dokumentikon.h"
#include "ui/questions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QVBoxLayout>

namespace taglund {

namespace {

// A '&' in a tab text would turn into a keyboard mnemonic.
QString tabLabel(const QString &cap)
{
    // The copy is needed because replace works in place. For example, "A&B" becomes "A&&B", which
    // the tab shows as "A&B".
    QString t = cap;
    return t.replace(u'&', QStringLiteral("&&"));
}

QMdiSubWindow *subWindowOf(Twinform *w)
{
    // A document widget's parent is its QMdiSubWindow; a null window gives null.
    return w ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr;
}

// A page read in another encoding than it declares says so once it is open.
void tellDisagreement(TDokumentHost *host, Twinform *w)
{
    // Rich documents, and documents without the kCharsetDisagrees flag, say nothing; the notice
    // goes to status field 5.
    if (w->isRich() || !w->text().document()->property(kCharsetDisagrees).toBool())
        return;
    const TCharsetReading reading{w->encoding, w->text().document()->property(kReadDeclaration).toString(), true};
    host->setStatus(5, disagreementText(fileNameOf(w->Filnavn), reading, w->DocExt));
}

} // namespace

TDokumentOmraade::TDokumentOmraade(TDokumentHost *host, QWidget *parent) : QWidget(parent), m_host(host)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("Dokumentfaner"));
    m_tabs->setAccessibleName(QStringLiteral("Dokumenter"));
    m_tabs->setExpanding(false);
    m_tabs->setDocumentMode(true);
    m_tabs->setUsesScrollButtons(true);
    m_tabs->setElideMode(Qt::ElideNone);
    layout->addWidget(m_tabs);
    m_mdi = new QMdiArea(this);
    m_mdi->setAccessibleName(QStringLiteral("Dokumentområde"));
    m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    layout->addWidget(m_mdi, 1);

    // A click makes the tab current at once and activates the window its caption names; -1 is a
    // click outside every tab.
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0) {
            m_tabs->setCurrentIndex(i);
            tcChange();
        }
    });
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *s) {
        auto *w = s ? qobject_cast<Twinform *>(s->widget()) : nullptr;
        // An activation of no subwindow reaches the host only when no documents are left.
        if (w)
            activated(w);
        else if (m_windows.isEmpty())
            m_host->documentActivated(nullptr);
    });
}

Twinform *TDokumentOmraade::activeWin() const
{
    // QMdiArea reports no active subwindow while the main window is inactive, so the current one
    // is taken then. A widget no longer in m_windows is never returned.
    QMdiSubWindow *s = m_mdi->activeSubWindow();
    if (!s)
        s = m_mdi->currentSubWindow();
    auto *w = s ? qobject_cast<Twinform *>(s->widget()) : nullptr;
    return m_windows.contains(w) ? w : nullptr;
}

Twinform *TDokumentOmraade::findByPath(const QString &path) const
{
    for (Twinform *w : m_windows)
        if (!w->Filnavn.isEmpty() && samePath(w->Filnavn, path))
            return w;
    return nullptr;
}

Twinform *TDokumentOmraade::findByCaption(const QString &capNavn) const
{
    for (Twinform *w : m_windows)
        if (w->CapNavn == capNavn)
            return w;
    return nullptr;
}

void TDokumentOmraade::processEvents()
{
    QCoreApplication::processEvents();
}

Twinform *TDokumentOmraade::makeWindow(const QString &filnavn, const QString &newExt)
{
    // For a named file docExt is not changed here, so o.DocExt gets whatever docExt already held.
    docFilnavn = filnavn;
    if (filnavn.isEmpty())
        docExt = newExt;
    Twinform::Oprettelse o;
    // Every window takes a number of its own, whichever way it was opened.
    o.DocNo = ++NewCount;
    o.Filnavn = filnavn.isEmpty() ? QString() : QFileInfo(filnavn).absoluteFilePath();
    o.DocExt = docExt;
    o.fontName = m_host->options().bogstavName;
    o.fontSize = m_host->options().bogstavSize;
    auto *w = new Twinform(o);

    QString error;
    // Only regular files are read: a pipe would wait for ever, a device never end.
    if (!o.Filnavn.isEmpty() && !(error = FileFacts::notRegularReason(o.Filnavn)).isEmpty()) {
        ui::showError(window(), tr("Filen %1 kunne ikke åbnes:\r%2").arg(o.Filnavn, error));
        delete w;
        return nullptr;
    }
    if (!o.Filnavn.isEmpty() && QFileInfo::exists(o.Filnavn)) {
        bool progressShown = false;
        // progressShown is captured by reference, so the callback must not outlive this call; it
        // is cleared once loading returns with the window alive.
        w->loadProgress = [this, &progressShown, name = fileNameOf(o.Filnavn)](int percent) {
            progressShown = true;
            m_host->setStatus(5, tr("Indlæser %1 ... %2%").arg(name).arg(percent));
        };
        // The QPointer turns null if the window is deleted while loadFile runs, and w must not be
        // touched after that.
        QPointer<Twinform> alive(w);
        const bool loaded = w->loadFile(o.Filnavn, &error);
        // The progress text is removed from the status line only if it was ever written.
        if (progressShown)
            m_host->setStatus(5, QString());
        if (!alive)
            return nullptr;   // gone while it loaded: nothing more to say
        w->loadProgress = nullptr;
        if (!loaded) {
            ui::showError(window(), tr("Filen %1 kunne ikke åbnes:\r%2").arg(o.Filnavn, error));
            delete w;
            return nullptr;
        }
        tellDisagreement(m_host, w);
    } else if (o.Filnavn.isEmpty() && !klicheName.isEmpty() && QFileInfo::exists(klicheName)) {
        if (!w->loadTemplate(klicheName, &error))
            ui::showError(window(), tr("Klicheen %1 kunne ikke åbnes:\r%2").arg(klicheName, error));
        klicheName.clear();
    }

    m_host->decorateWindow(w);
    m_windows.append(w);
    w->closeRequest = [this](Twinform *win) { return askOnClose(win); };
    connect(w, &Twinform::closed, this, &TDokumentOmraade::windowClosed);
    // Only the active window updates the status line: field 2 gets the line count and field 4 gets
    // "x,y+1". For example, posX 5 and posY 0 show as "5,1".
    connect(w, &Twinform::caretMeasured, this, [this](Twinform *win) {
        if (win == activeWin()) {
            m_host->setStatus(2, QString::number(win->LinieAntal));
            m_host->setStatus(4, QString::number(win->posX) + u',' + QString::number(win->posY + 1));
        }
    });
    connect(w, &Twinform::modifiedChanged, this, [this] { emit documentsChanged(); });

    QMdiSubWindow *sub = m_mdi->addSubWindow(w);
    // Closing the subwindow deletes it together with the document widget inside it.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(w->windowTitle());
    // Each document shows the icon of its kind, in its window and its tab.
    const QIcon icon = ui::documentIcon(w->Filnavn.isEmpty() ? w->DocExt : extensionOf(w->Filnavn));
    w->setWindowIcon(icon);
    sub->setWindowIcon(icon);
    InsertTab(w->CapNavn);
    // InsertTab appends, so the last index is the tab just added.
    m_tabs->setTabIcon(m_tabs->count() - 1, icon);
    sub->showMaximized();
    m_mdi->setActiveSubWindow(sub);
    w->opstart = false;
    activated(w);
    w->editorWidget()->setFocus();
    emit documentsChanged();
    return w;
}

void TDokumentOmraade::activate(Twinform *w)
{
    if (QMdiSubWindow *s = subWindowOf(w)) {
        // A minimised window is maximised again before it is made active.
        if (s->isMinimized())
            s->showMaximized();
        m_mdi->setActiveSubWindow(s);
    }
}

void TDokumentOmraade::activated(Twinform *w)
{
    m_host->documentActivated(w);
    w->XYinfo();
    if (!w->Filnavn.isEmpty())
        m_host->skiftDir(w->Filnavn);
    // The tab strip follows the window without the tab click handler running again.
    fokusTab(w->CapNavn);
    emit documentsChanged();
}

Twinform *TDokumentOmraade::newFromType(const QString &pattern, bool fromTemplate)
{
    // The pattern's first character is dropped: "*.html" gives ".html".
    const QString ext = pattern.mid(1);
    if (!fromTemplate) {
        klicheName.clear();
        return makeWindow(QString(), ext);
    }
    // The template file name is "kliche" plus the extension inside klichedir; for example, ".html"
    // gives "kliche.html".
    const QString tpl = joinPath(m_host->paths().klichedir, QStringLiteral("\\kliche") + ext);
    klicheName = tpl;
    if (QFileInfo::exists(tpl))
        return makeWindow(QString(), ext);

    // No template yet: make an empty one and open it for writing.
    klicheName.clear();
    QDir().mkpath(m_host->paths().klichedir);
    QFile f(tpl);
    // NewOnly fails if the file exists by now, so a template that appeared after the exists check
    // is not emptied.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        ui::showError(window(), tr("Klicheen %1 kunne ikke oprettes:\r%2").arg(tpl, f.errorString()));
        return nullptr;
    }
    f.close();
    Twinform *w = makeWindow(tpl, ext);
    if (w)
        m_host->skiftDir(tpl);
    ui::showInfo(window(), QStringLiteral("Der fandtes ikke nogen kliche til filtypen.\rDen er nu oprettet.\r"
                                          "Skriv klicheen og gem filen."));
    return w;
}

bool TDokumentOmraade::mayOverwrite(Twinform *w, const QString &path)
{
    const FileFacts::Stamp now = FileFacts::stampOf(path);
    const QString name = fileNameOf(path);
    // A stamp that differs from the one taken at load or the last save means another program wrote
    // the file. The question is asked only when saving to the window's own file.
    if (now.exists && samePath(path, w->Filnavn) && now != w->diskStamp
        && !ui::askYesNo(window(), QStringLiteral("Filen ") + name
                                       + QStringLiteral(" er ændret af et andet program, efter at den blev hentet.\r"
                                                        "Skal den overskrives?")))
        return false;
    // Even a user the system lets write anything is asked first.
    if (FileFacts::isWriteProtected(path)
        && !ui::askYesNo(window(), QStringLiteral("Filen ") + name
                                       + QStringLiteral(" er skrivebeskyttet.\rSkal den overskrives alligevel?")))
        return false;
    return true;
}

bool TDokumentOmraade::writeDocument(Twinform *w, const QString &path)
{
    // Pictures and tables the RTF reader could not keep are lost by a save:
    // the user hears of it once, before the first save, and may say no.
    if (w->isRich() && !w->rtfTab.isEmpty() && !w->rtfTabGodkendt) {
        if (!ui::askYesNo(window(), QStringLiteral("Dokumentet ") + w->CapNavn + QStringLiteral(" indeholder ")
                                        + w->rtfTab.join(QStringLiteral(" og "))
                                        + QStringLiteral(", som ikke kan gemmes.\rDe går tabt, hvis dokumentet gemmes."
                                                         "\rSkal det gemmes alligevel?")))
            return false;
        w->rtfTabGodkendt = true;
    }
    // mayOverwrite runs after the RTF question, so a "no" there asks nothing more.
    if (!mayOverwrite(w, path))
        return false;
    // Every charset question below goes through this one yes/no box; a "no" or a cancel stops the
    // save before anything is written.
    const auto ask = [this](const QString &q) { return ui::askYesNo(window(), q); };
    QString written;
    std::vector<TCharsetEdit> edits;
    bool repaired = false;
    if (!w->isRich()) {
        QTextDocument *doc = w->text().document();
        written = saveText(*w);
        // A page whose bytes were not what it declares keeps them, unless
        // the user chooses the declared UTF-8 now: then what was meant as
        // UTF-8 is read as such.
        if (doc->property(kCharsetDisagrees).toBool()) {
            const TCharsetReading reading{w->encoding, doc->property(kReadDeclaration).toString(), true};
            TextEncoding chosen = w->encoding;
            if (!settleDisagreement(fileNameOf(path), reading, w->DocExt, &chosen, ask))
                return false;
            doc->setProperty(kCharsetDisagrees, false);
            if (chosen != w->encoding) {
                w->encoding = chosen;
                written = asUtf8WhereValid(written);
                repaired = true;
            }
        }
        // Kept in Windows-1252, it may since have been given a character
        // that code page lacks.
        bool toUtf8 = false;
        // A text already repaired to UTF-8 above skips the Windows-1252 check.
        if (!repaired
            && !settleOutgrownCp1252(fileNameOf(path), written, w->DocExt, w->encoding, readDeclarationOf(*w), &toUtf8,
                                     ask))
            return false;
        if (toUtf8) {
            w->encoding = TextEncoding::Utf8;
            written = asUtf8WhereValid(written);
            repaired = true;
        }
        // A page declaring a charset too small for its text is not written unasked.
        TCharsetPlan plan = planDeclaredCharset(written, w->DocExt, w->encoding, readDeclarationOf(*w), ask);
        if (!plan.write)
            return false;
        edits = std::move(plan.edits);
        written = withEdits(std::move(written), edits);
    }
    TextEncoding used = TextEncoding::Cp1252;
    // used starts as Cp1252 and is set by whichever function builds the bytes; it becomes the
    // window's encoding after a write succeeds.
    const QByteArray bytes = w->isRich() ? w->contentBytes(&used) : plainBytes(*w, written, &used);
    QString error;
    if (!TextFile::writeBytes(path, bytes, &error)) {
        ui::showError(window(), tr("Filen %1 kunne ikke gemmes:\r%2").arg(path, error));
        return false;
    }
    // Only now, with the file written, does the document show what it holds.
    if (repaired) {
        // Only a repaired text is put back whole, with the caret clamped to the new length.
        // Otherwise only the declaration edits are applied to the editor.
        TFortrydTrin trin(w->text());
        const int caret = w->text().SelStart();
        w->text().setText(maskSeparators(written));
        w->text().setSelStart(std::min(caret, w->text().Length()));
    } else {
        applyEdits(w->text(), edits);
    }
    // The stored declaration is read again from the written text, so later saves compare against
    // what is now on disk.
    if (!w->isRich())
        w->text().document()->setProperty(kReadDeclaration,
                                          findCharsetDeclaration(written, charsetKindFor(w->DocExt)).name);
    w->encoding = used;
    // The fresh stamp keeps mayOverwrite and checkFilesOnDisk from taking this write for another
    // program's.
    w->diskStamp = FileFacts::stampOf(path);
    return true;
}

bool TDokumentOmraade::Gem(Twinform *w)
{
    if (!w)
        w = activeWin();
    if (!w)
        return false;
    // An untitled window has nowhere to go yet, so the save becomes a save-as.
    if (w->Filnavn.isEmpty())
        return GemSomDokument(w);
    if (!writeDocument(w, w->Filnavn))
        return false;
    w->text().setModified(false);
    // DocExt follows the file's own extension once it is saved.
    w->DocExt = extensionOf(w->Filnavn);
    m_host->setStatus(5, QStringLiteral("Filen: ") + w->Filnavn + QStringLiteral(" er gemt!"));
    m_host->documentSaved(w);
    emit documentsChanged();
    return true;
}

bool TDokumentOmraade::GemSomDokument(Twinform *w)
{
    if (!w)
        w = activeWin();
    if (!w)
        return false;
    if (m_host->fileboxServesAsSaveBox()) {
        // The user confirms in the file box; nothing is written now.
        m_host->armFileboxSave(w, true);
        // False, because nothing has been written yet.
        return false;
    }
    const QString title = QStringLiteral("Gem dokument som");
    QString folder = m_host->fileboxFolder();
    // The folder comes from the file box if it has one, then the document's folder, then
    // dokumentdir for an untitled document.
    if (folder.isEmpty())
        folder = w->Filnavn.isEmpty() ? m_host->paths().dokumentdir : folderOf(w->Filnavn);
    // For an untitled ".html" page, the proposed name is "IkkeNavngivet.html" and the filter is
    // "Filtype (*.html)".
    const QString proposed = w->Filnavn.isEmpty() ? QStringLiteral("IkkeNavngivet") + w->DocExt : w->Filnavn;
    const QString filter = w->DocExt.isEmpty() ? QStringLiteral("Alle filer (*.*)")
                                               : QStringLiteral("Filtype (*") + w->DocExt + u')';
    QString name;
    if (ui::Script *s = ui::script()) {
        // When a script is running, its saveFileName supplies the name; a script without one gives
        // an empty name, which cancels.
        name = s->saveFileName ? s->saveFileName(title, proposed) : QString();
    } else {
        name = QFileDialog::getSaveFileName(window(), title, joinPath(folder, fileNameOf(proposed)), filter,
                                            nullptr, QFileDialog::DontConfirmOverwrite);
    }
    if (name.isEmpty())
        return false;
    return saveAsTo(w, name);
}

bool TDokumentOmraade::GemSom(const QString &chosen, Twinform *w)
{
    if (!w)
        w = activeWin();
    if (!w || chosen.isEmpty())
        return false;
    return saveAsTo(w, chosen);
}

bool TDokumentOmraade::saveAsTo(Twinform *w, QString name)
{
    // A name without an extension gets the document's, so "side" becomes "side.html" for DocExt
    // ".html".
    if (extensionOf(name).isEmpty())
        name += w->DocExt;
    name = QFileInfo(name).absoluteFilePath();
    // Saving under its own name is a plain save, with no overwrite question and no closing of
    // itself.
    if (!w->Filnavn.isEmpty() && samePath(name, w->Filnavn))
        return Gem(w);
    if (QFileInfo::exists(name)) {
        if (!ui::askQuestion(window(), {QStringLiteral("Filen ") + fileNameOf(name) + QStringLiteral(" eksisterer allerede!"),
                                        QStringLiteral("Skal den overskrives?")}))
            return false;
        // Another window showing that file would go on showing stale text.
        if (!lukDokument(name, w))
            return false;
    }
    if (!writeDocument(w, name))
        return false;
    const QString old = w->CapNavn;
    // The old caption is kept first, because the tab is still labelled by it.
    w->skiftNavn(name);
    RenameTab(old, w->CapNavn);
    if (QMdiSubWindow *s = subWindowOf(w))
        s->setWindowTitle(w->windowTitle());
    w->text().setModified(false);
    // The window named by the current tab is activated, and the folder follows it.
    tcChange();
    w->text().SetFocus();
    emit documentsChanged();
    return true;
}

bool TDokumentOmraade::lukDokument(const QString &path, Twinform *except)
{
    // Only the first other window showing that path is closed. The close is let run with
    // processEvents, and true means the window is gone.
    for (Twinform *w : std::as_const(m_windows)) {
        if (w != except && !w->Filnavn.isEmpty() && samePath(w->Filnavn, path)) {
            QPointer<Twinform> guard(w);
            subWindowOf(w)->close();
            processEvents();
            return guard.isNull() || !m_windows.contains(w);
        }
    }
    return true;
}

bool TDokumentOmraade::askOnClose(Twinform *w)
{
    // The host may veto the close before any question is asked.
    if (!m_host->mayCloseDocument(w))
        return false;
    bool accept = true;
    if (w->text().Modified()) {
        activate(w);
        switch (ui::askYesNoAnswer(window(), QStringLiteral("Skal documentet ") + w->CapNavn + QStringLiteral(" gemmes?"))) {
        case ui::Answer::Ja:
            // A "Ja" never loses the document: if the save did not happen
            // (cancelled, refused, failed) the window stays open.
            accept = Gem(w);
            // ProgramLukkes is cleared on every "Ja", whatever the save did. LukAlle reads it
            // after each untitled window and in its result.
            ProgramLukkes = false;
            if (!accept)
                m_saveFailedInClose = true;
            break;
        case ui::Answer::Nej:
            break;
        case ui::Answer::Ingen:
            // An unanswered question keeps the document open and minimises its window; LukDokument
            // then brings another one forward.
            accept = false;
            if (QMdiSubWindow *s = subWindowOf(w))
                s->showMinimized();
            break;
        }
    }
    // A named document is passed to documentClosing when autoSenesteFM is on, even when the close
    // is refused.
    if (m_host->options().autoSenesteFM && !w->Filnavn.isEmpty())
        m_host->documentClosing(w);
    return accept;
}

void TDokumentOmraade::showAnotherThan(Twinform *w)
{
    // A minimised maximised window takes the others out of their maximised
    // state; the most recently used other one comes forward maximised, and
    // the tab strip marks the window the caption names.
    const QList<QMdiSubWindow *> order = m_mdi->subWindowList(QMdiArea::ActivationHistoryOrder);
    // Walking from the end of the activation history finds the most recently used other window
    // first.
    for (auto it = order.crbegin(); it != order.crend(); ++it) {
        auto *other = qobject_cast<Twinform *>((*it)->widget());
        if (other && other != w && m_windows.contains(other)) {
            (*it)->showMaximized();
            m_mdi->setActiveSubWindow(*it);
            fokusTab(other->CapNavn);
            return;
        }
    }
}

void TDokumentOmraade::windowClosed(Twinform *w)
{
    // The window leaves the list before the host hears of it, so activeWin no longer returns it.
    m_windows.removeAll(w);
    m_host->setStatus(2, QString());
    m_host->setStatus(4, QString());
    CloseTab(w->CapNavn);
    m_host->documentClosed(w);
    if (m_windows.isEmpty())
        m_host->documentActivated(nullptr);
    emit documentsChanged();
}

void TDokumentOmraade::LukDokument()
{
    Twinform *w = activeWin();
    if (!w)
        return;
    subWindowOf(w)->close();
    processEvents();
    // A window whose question went unanswered stays minimised where it is,
    // and another one takes its place.
    if (m_windows.contains(w)) {
        // Still listed and minimised means the question went unanswered.
        if (QMdiSubWindow *s = subWindowOf(w); s && s->isMinimized())
            showAnotherThan(w);
        return;
    }
    // While the program is closing, the tab strip is not synchronised.
    if (!ProgramLukkes) {
        SetTCindex();
        tcChange();
    }
}

bool TDokumentOmraade::LukAlle()
{
    // A close-all started from inside another (a question box's event loop) is refused.
    if (m_lukAlleRunning)
        return false;
    // Every window is checked before any is closed, so a veto leaves all of them open.
    for (Twinform *w : std::as_const(m_windows))
        if (!m_host->mayCloseDocument(w))
            return false;   // an engine is still reading it; the user can close again after
    m_lukAlleRunning = true;
    ProgramLukkes = true;
    m_saveFailedInClose = false;
    const QString listFile = m_host->paths().dokumentfil;

    // Untitled documents first, the last made first.
    const QList<Twinform *> all = m_windows;
    // Windows are appended as they are made, so walking backwards closes the last made one first.
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        Twinform *w = *it;
        if (!m_windows.contains(w) || !w->Filnavn.isEmpty())
            continue;
        subWindowOf(w)->close();
        processEvents();
        if (!ProgramLukkes) {
            m_lukAlleRunning = false;
            return false;
        }
    }
    // When only untitled windows were open, no reopen list is kept and any old one is removed.
    if (m_windows.isEmpty()) {
        QFile::remove(listFile);
        m_lukAlleRunning = false;
        return ProgramLukkes;
    }
    QStringList reopen;
    // The active window is listed and closed each time round. The loop stops early when a save
    // asked for during closing failed, and the windows left stay open.
    while (!m_windows.isEmpty() && !m_saveFailedInClose) {
        Twinform *w = activeWin();
        if (!w)
            w = m_windows.last();
        // One path a line: a name holding a line break cannot be listed.
        if (!w->Filnavn.isEmpty() && !w->Filnavn.contains(u'\n') && !w->Filnavn.contains(u'\r'))
            reopen.append(w->Filnavn);
        subWindowOf(w)->close();
        processEvents();
    }
    QString error;
    // The list is written even after an early stop, holding the names gathered until then.
    if (!TextFile::writeLines(listFile, reopen, &error))
        ui::showError(window(), tr("Listen over åbne dokumenter %1 kunne ikke gemmes:\r%2").arg(listFile, error));
    m_lukAlleRunning = false;
    return ProgramLukkes && !m_saveFailedInClose;
}

void TDokumentOmraade::checkFilesOnDisk()
{
    // The questions below activate the main window again when they close.
    if (m_checkingDisk || m_lukAlleRunning)
        return;
    m_checkingDisk = true;
    const QList<Twinform *> all = m_windows;
    for (Twinform *w : all) {
        if (!m_windows.contains(w) || w->Filnavn.isEmpty())
            continue;
        const FileFacts::Stamp now = FileFacts::stampOf(w->Filnavn);
        // The question is skipped when the file is gone, unchanged since load or save, or at a
        // stamp the user already declined, so each outside change is asked about once.
        if (!now.exists || now == w->diskStamp || now == w->reloadDeclined)
            continue;
        QString q = QStringLiteral("Filen ") + fileNameOf(w->Filnavn)
                    + QStringLiteral(" er ændret af et andet program.\rSkal den hentes igen?");
        if (w->text().Modified())
            q += QStringLiteral("\rDine ændringer i dokumentet går da tabt.");
        activate(w);
        const bool ja = ui::askYesNo(window(), q);
        // The window may have been closed while the question was open.
        if (!m_windows.contains(w))
            continue;
        if (ja)
            reload(w);
        else
            w->reloadDeclined = now;
    }
    m_checkingDisk = false;
}

bool TDokumentOmraade::reload(Twinform *w)
{
    // The caret position is kept and clamped to the reloaded text's length.
    const int caret = w->text().SelStart();
    QString error;
    if (!w->loadFile(w->Filnavn, &error)) {
        ui::showError(window(), tr("Filen %1 kunne ikke hentes igen:\r%2").arg(w->Filnavn, error));
        return false;
    }
    // A reload clears the declined stamp, so a later outside change is asked about again.
    w->reloadDeclined = {};
    tellDisagreement(m_host, w);
    w->text().setSelStart(std::min(caret, w->text().Length()));
    w->XYinfo();
    emit documentsChanged();
    return true;
}

void TDokumentOmraade::InsertTab(const QString &cap)
{
    const int i = m_tabs->addTab(tabLabel(cap));
    // The tab text holds the escaped label and the tab data holds the raw caption; lookups use
    // only the data.
    m_tabs->setTabData(i, cap);
    m_tabs->setAccessibleTabName(i, cap);
    m_tabs->setCurrentIndex(i);
}

static int tabIndexOf(QTabBar *tabs, const QString &cap)
{
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabData(i).toString() == cap)
            return i;
    return -1;
}

void TDokumentOmraade::RenameTab(const QString &oldText, const QString &newText)
{
    const int i = tabIndexOf(m_tabs, oldText);
    if (i < 0)
        return;
    m_tabs->setTabText(i, tabLabel(newText));
    m_tabs->setTabData(i, newText);
    m_tabs->setAccessibleTabName(i, newText);
}

void TDokumentOmraade::SetTCindex()
{
    if (Twinform *w = activeWin())
        fokusTab(w->CapNavn);
}

void TDokumentOmraade::CloseTab(const QString &cap)
{
    const int i = tabIndexOf(m_tabs, cap);
    if (i >= 0)
        m_tabs->removeTab(i);
}

void TDokumentOmraade::fokusTab(const QString &cap)
{
    const int i = tabIndexOf(m_tabs, cap);
    if (i >= 0 && i != m_tabs->currentIndex()) {
        // Blocking signals keeps currentChanged from firing while the strip is brought in line
        // with the window.
        QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(i);
    }
}

void TDokumentOmraade::tcChange()
{
    const int i = m_tabs->currentIndex();
    if (i < 0)
        return;
    // A tab whose caption no longer names a window does nothing.
    Twinform *w = findByCaption(m_tabs->tabData(i).toString());
    if (!w)
        return;
    if (!w->Filnavn.isEmpty())
        m_host->skiftDir(w->Filnavn);
    activate(w);
}

} // namespace taglund
