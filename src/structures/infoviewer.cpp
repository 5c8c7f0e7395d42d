/*
 * Widget-free logic behind the information viewer: loads a named information structure, selects
 * its entries and asks for their pages, keeps a history of entries visited, and searches. It talks
 * to the window only through signals and hears back through pageShown, navigationStarted,
 * linkHovered and newWindowRequested. HelpInfo is the entry point: it loads the structure if
 * needed, then goToInfo selects an entry and showPageOf requests its page. History rows are added
 * in pageShown once a page appears. m_naviKlikket marks a page change caused by the history
 * buttons, which must not touch the history.
 */
#include "structures/infoviewer.h"

#include "core/text/paths.h"
#include "core/text/textfile.h"
#include "structures/structurehost.h"
#include "structures/strukturlib.h"
#include "ui/questions.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace taglund {

// Built once. Each row gives the button caption and hint, then the structure name and the entry
// HelpInfo opens; an empty entry opens the structure's first node.
const QList<TStrukturKnap> &infoStrukturKnapper()
{
    static const QList<TStrukturKnap> knapper{
        {QStringLiteral("Program"), QStringLiteral("Vis program informations struktur"),
         QStringLiteral("Information"), QStringLiteral("Taglund")},
        {QStringLiteral("HTML"), QStringLiteral("Vis HTML informations struktur"), QStringLiteral("Html5"),
         QStringLiteral("Html5")},
        {QStringLiteral("Eksempler"), QStringLiteral("Vis struktur med eksempler"), QStringLiteral("Eksempler"),
         QString()},
        {QStringLiteral("ASP"), QStringLiteral("Vis ASP informationsstruktur"), QStringLiteral("ASP"),
         QStringLiteral("ASP")},
        {QStringLiteral("CSS"), QStringLiteral("Vis CSS informations struktur"), QStringLiteral("CSS"),
         QStringLiteral("CSS")},
        {QStringLiteral("JavaScript"), QStringLiteral("Vis JavaScript informations struktur"),
         QStringLiteral("JavaScript"), QStringLiteral("Information")},
        {QStringLiteral("VbScript"), QStringLiteral("Vis VbScript informationsstruktur"), QStringLiteral("VBS"),
         QStringLiteral("Information")},
    };
    return knapper;
}

namespace {
// Empty paths never match. Otherwise the paths are compared case-insensitively after normalising
// separators, with samePath as a second test.
bool sameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return normalSeparators(a).compare(normalSeparators(b), Qt::CaseInsensitive) == 0
           || samePath(normalSeparators(a), normalSeparators(b));
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Finds word as a whole word, case-insensitively, stepping one character past each rejected hit.
// For "if" in "elif if(": the hit at 2 follows 'l' and is rejected, and the hit at 5 has a space
// before it and '(' after it, so it matches. An edge test is skipped when the word itself begins
// or ends with a non-word character, so "<p>" matches inside "a<p>b".
bool containsWholeWord(const QString &hay, const QString &word)
{
    qsizetype from = 0;
    while ((from = hay.indexOf(word, from, Qt::CaseInsensitive)) >= 0) {
        const qsizetype end = from + word.size();
        const bool startOk = from == 0 || !isWordChar(hay[from - 1]) || !isWordChar(word.front());
        const bool endOk = end >= hay.size() || !isWordChar(hay[end]) || !isWordChar(word.back());
        if (startOk && endOk)
            return true;
        ++from;
    }
    return false;
}
} // namespace

TInfoViewer::TInfoViewer(TStructureHost *host, QObject *parent) : QObject(parent), m_host(host)
{
    m_struktur.DataOn = true;
}

void TInfoViewer::message(const QString &text) const
{
    // The viewer stays on top: its messages open over it, not behind it.
    ui::showInfo(qobject_cast<QWidget *>(parent()), text);
}

// The search text is stored and emitted even when the name is refused. On refusal the history flag
// is cleared, so a later page change is treated as ordinary. Loading happens only when the name
// differs, case-insensitively, from the structure last loaded, or when no structure file is set.
void TInfoViewer::HelpInfo(const QString &sName, const QString &S)
{
    m_searchText = S;
    emit searchTextChanged(S);
    if (!StrukturLib::isValidName(sName)) {
        message(StrukturLib::invalidNameMessage(sName));
        m_naviKlikket = false;
        return;
    }
    m_strukturnavn = sName;
    if (m_newNavn.compare(m_strukturnavn, Qt::CaseInsensitive) != 0 || m_struktur.Strukturfile.isEmpty())
        LoadStruktur();
    goToInfo(S);
    emit focusPageRequested();
}

void TInfoViewer::LoadStruktur()
{
    // The VBS structure shows the object icon set, and every other structure the information
    // icons.
    m_objectIcons = m_strukturnavn.compare(QStringLiteral("VBS"), Qt::CaseInsensitive) == 0;
    emit iconSetChanged(m_objectIcons);
    const QString infodir = m_host ? m_host->infodir() : QString();
    // When setup fails, the folder, file and nodes are all cleared, so the count emitted below is
    // 0 and goToInfo finds nothing.
    if (StrukturLib::setupInformation(m_struktur, infodir, m_strukturnavn)) {
        m_mappe = StrukturLib::informationPaths(infodir, m_strukturnavn).mappe;
        m_struktur.HentStruktur();
    } else {
        m_mappe.clear();
        m_struktur.Strukturfile.clear();
        m_struktur.Clear();
    }
    // Remember what is loaded, whoever asked for it, so the next HelpInfo
    // knows whether it must load.
    m_newNavn = m_strukturnavn;
    emit captionChanged(m_strukturnavn);
    emit countChanged(m_struktur.Count());
}

void TInfoViewer::selectNode(TStrukturNode *node)
{
    m_struktur.select(node);
    m_struktur.makeVisible(node);
    m_struktur.setExpanded(node, true);
}

// showRequested is emitted first, even for an empty structure. An empty text means the first node.
// The first node in preorder whose text matches case-insensitively is selected and shown. With no
// match the first node is shown, and the result is false.
bool TInfoViewer::goToInfo(const QString &openNodetekst)
{
    emit showRequested();
    if (m_struktur.Count() == 0)
        return false;
    const QString wanted = openNodetekst.isEmpty() ? m_struktur.Node(0)->text : openNodetekst;
    for (TStrukturNode *n : m_struktur.tree().preorder()) {
        if (n->text.compare(wanted, Qt::CaseInsensitive) == 0) {
            selectNode(n);
            showPageOf(n);
            return true;
        }
    }
    selectNode(m_struktur.Node(0));
    showPageOf(m_struktur.Node(0));
    return false;
}

void TInfoViewer::showSelectedPage()
{
    showPageOf(m_struktur.Selected());
}

// No request goes out when the node has no page or its page is the one already shown, so
// reselecting an entry does not reload it.
void TInfoViewer::showPageOf(TStrukturNode *node)
{
    const QString page = m_struktur.pageOf(node);
    if (page.isEmpty() || sameFile(page, m_hjemmeside))
        return;  // nothing new will be shown
    navigate(QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath()));
}

// m_navigated lets goToStruktur learn whether HelpInfo actually sent a request.
void TInfoViewer::navigate(const QUrl &url)
{
    if (!url.isValid())
        return;
    m_navigated = true;
    emit navigateRequested(url);
}

QString TInfoViewer::localPath(const QUrl &url) const
{
    return url.isLocalFile() ? normalSeparators(url.toLocalFile()) : QString();
}

// The address shows the file name for local pages and the full URL otherwise. A page equal to the
// last one handled stops here. With auto-edit on, the editor's document is closed when it is the
// page being left, and the new page is opened in the editor at the end if it is a file.
void TInfoViewer::pageShown(const QUrl &url)
{
    const QString local = localPath(url);
    emit addressChanged(local.isEmpty() ? url.toString() : fileNameOf(local));
    // Pages of different structures often share a file name: the full path
    // tells whether this page is already handled.
    const QString key = local.isEmpty() ? url.toString() : local;
    if (key.isEmpty() || key.compare(m_oldUrl, Qt::CaseInsensitive) == 0 || sameFile(key, m_oldUrl))
        return;
    m_oldUrl = key;
    if (m_autoEdit && m_host && sameFile(m_host->activeDocumentPath(), m_hjemmeside))
        m_host->closeActiveDocument();
    m_hjemmeside = local;

    if (m_naviKlikket) {
        m_naviKlikket = false;
    } else {
        // Only a page of the loaded structure can name an entry of it.
        const bool ours = !local.isEmpty() && sameFile(folderOf(local), m_struktur.Infomappe);
        // The entry asked for keeps the selection when it names this page;
        // otherwise the first entry naming it is chosen.
        QString entry;
        TStrukturNode *sel = m_struktur.Selected();
        // Example: a selected entry whose payload is "forside" keeps the selection for
        // ".../forside.html". Otherwise getNodeTekst names the entry for the page.
        if (ours && sel && sel->hasData && sel->payload() == QFileInfo(local).completeBaseName())
            entry = sel->text;
        else if (ours)
            entry = m_struktur.getNodeTekst(local);
        if (!entry.isEmpty()) {
            // The last matching row is reused, because the loop does not break. A new entry is
            // appended, and the index moves to that row without reordering the history.
            int row = -1;
            for (int i = 0; i < m_history.size(); ++i)
                if (m_history[i].entry.compare(entry, Qt::CaseInsensitive) == 0
                    && m_history[i].structure.compare(m_strukturnavn, Qt::CaseInsensitive) == 0)
                    row = i;
            if (row < 0) {
                m_history.append({entry, m_strukturnavn});
                row = int(m_history.size()) - 1;
            }
            m_urlIndex = row;
        }
    }
    emit historyChanged();
    if (m_autoEdit && m_host && QFileInfo(m_hjemmeside).isFile())
        m_host->openDocument(m_hjemmeside);
}

void TInfoViewer::navigationStarted()
{
    m_globalUrl.clear();
}

// Only text that parses as a URL with a scheme is kept. The status bar shows it, or an empty text
// otherwise.
void TInfoViewer::linkHovered(const QString &url)
{
    m_globalUrl.clear();
    const QUrl u(url, QUrl::TolerantMode);
    if (!url.isEmpty() && u.isValid() && !u.scheme().isEmpty())
        m_globalUrl = url;
    emit statusTextChanged(m_globalUrl);
}

// A new-window request opens in the same view. When it carries no usable URL, the last hovered
// link is used instead.
void TInfoViewer::newWindowRequested(const QUrl &requested)
{
    if (requested.isValid() && !requested.isEmpty())
        navigate(requested);
    else if (!m_globalUrl.isEmpty())
        navigate(QUrl(m_globalUrl));
}

// The row is copied so that its values survive any change to m_history while HelpInfo runs.
void TInfoViewer::goToStruktur(int aIndex)
{
    if (aIndex < 0 || aIndex >= m_history.size())
        return;
    m_urlIndex = aIndex;
    const THistorikRaekke row = m_history[aIndex];
    m_naviKlikket = true;
    m_navigated = false;
    HelpInfo(row.structure, row.entry);
    // No page change will come to consume the flag when the page was already
    // shown (or the entry has none): the next change is not history navigation.
    if (!m_navigated)
        m_naviKlikket = false;
    emit historyChanged();
}

// With history size 3 and index 1, all four commands apply. After clearHistory the index is -1 and
// none do.
bool TInfoViewer::canFirst() const
{
    return m_history.size() >= 2 && m_urlIndex > 0;
}
bool TInfoViewer::canBack() const
{
    return m_urlIndex > 0;
}
bool TInfoViewer::canForward() const
{
    return m_urlIndex < m_history.size() - 1;
}
bool TInfoViewer::canLast() const
{
    return m_history.size() >= 2 && m_urlIndex < m_history.size() - 1;
}
void TInfoViewer::first()
{
    if (canFirst())
        goToStruktur(0);
}
void TInfoViewer::back()
{
    if (canBack())
        goToStruktur(std::max(m_urlIndex - 1, 0));
}
void TInfoViewer::forward()
{
    if (canForward())
        goToStruktur(std::min(m_urlIndex + 1, int(m_history.size()) - 1));
}
void TInfoViewer::last()
{
    if (canLast())
        goToStruktur(int(m_history.size()) - 1);
}

// Index -1 leaves no row current, which disables all four navigation commands.
void TInfoViewer::clearHistory()
{
    m_history.clear();
    m_urlIndex = -1;
    emit historyChanged();
}

// The term is percent-encoded into a Google search address.
QUrl TInfoViewer::searchUrl(const QString &term)
{
    return QUrl::fromEncoded(QByteArrayLiteral("https://www.google.com/search?q=") + QUrl::toPercentEncoding(term),
                             QUrl::StrictMode);
}

// A safe file name that exists in the structure's info folder opens as a local page. Any other
// text becomes a web search.
QUrl TInfoViewer::addressTarget(const QString &text) const
{
    if (text.isEmpty())
        return {};
    if (isSafeFileName(text) && !m_struktur.Infomappe.isEmpty()) {
        const QString page = joinPath(m_struktur.Infomappe, text);
        if (QFileInfo(page).isFile())
            return QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath());
    }
    return searchUrl(text);
}

// Gives an invalid URL when the name is unsafe or no info folder is set, and the window's navigate
// ignores it.
QUrl TInfoViewer::resultTarget(const QString &name) const
{
    if (!isSafeFileName(name) || m_struktur.Infomappe.isEmpty())
        return {};
    return QUrl::fromLocalFile(QFileInfo(joinPath(m_struktur.Infomappe, name + QStringLiteral(".html"))).absoluteFilePath());
}

// Reads every file in m_mappe in case-insensitive name order, skips files that cannot be read, and
// reports the base name of each file that contains text as a whole word. A missing folder or an
// empty text gives a message and no names.
TInfoViewer::SearchResult TInfoViewer::search(const QString &text) const
{
    SearchResult r;
    if (m_mappe.isEmpty() || !QFileInfo(m_mappe).isDir()) {
        r.message = QStringLiteral("Filerne blev ikke fundet.");
        return r;
    }
    if (text.isEmpty()) {
        r.message = QStringLiteral("Der mangler en søgetekst.");
        return r;
    }
    const QFileInfoList files = QDir(m_mappe).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &fi : files) {
        QByteArray bytes;
        if (!TextFile::readBytes(fi.filePath(), bytes))
            continue;
        if (containsWholeWord(TextFile::decodeDocument(bytes).text, text))
            r.names << fi.completeBaseName();
    }
    return r;
}

// Searches from the node after the selection and wraps, comparing whole node texts
// case-insensitively. With 5 nodes and index 3 selected, the order is 4, 0, 1, 2, 3; with no
// selection it starts at 0.
bool TInfoViewer::searchNext(const QString &text)
{
    const int count = m_struktur.Count();
    if (text.isEmpty() || count == 0)
        return false;
    const int selected = m_struktur.getTheSelectedIndex();
    const int start = selected < 0 ? 0 : (selected + 1) % count;
    for (int k = 0; k < count; ++k) {
        TStrukturNode *n = m_struktur.Node((start + k) % count);
        if (n->text.compare(text, Qt::CaseInsensitive) == 0) {
            selectNode(n);
            showPageOf(n);
            return true;
        }
    }
    return false;
}

// Editing the page reports a missing file. For the style sheet or script, a missing page or
// "Design og funktioner" folder ends silently, and a message appears only when that folder exists
// but lacks the file.
void TInfoViewer::rediger(TRedigerValg valg)
{
    const bool pageExists = !m_hjemmeside.isEmpty() && QFileInfo(m_hjemmeside).isFile();
    if (valg == TRedigerValg::Hjemmeside) {
        if (!pageExists) {
            message(QStringLiteral("Filen blev ikke fundet."));
            return;
        }
        if (m_host)
            m_host->openDocument(m_hjemmeside);
        return;
    }
    if (!pageExists)
        return;
    const QString design = joinPath(folderOf(m_hjemmeside), QStringLiteral("Design og funktioner"));
    if (!QFileInfo(design).isDir())
        return;
    const QString file =
        joinPath(design, valg == TRedigerValg::Stylesheet ? QStringLiteral("design.css") : QStringLiteral("funktioner.js"));
    if (!QFileInfo(file).isFile()) {
        message(QStringLiteral("Filen blev ikke fundet."));
        return;
    }
    if (m_host)
        m_host->openDocument(file);
}

} // namespace taglund
