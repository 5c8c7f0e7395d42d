/*
 * Shows a tool window that reads the HTML structure of the host's active document through the
 * Tinfotag engine into a tree, runs checks against that tree, and jumps to a tag in the document
 * when a tree row is clicked or activated. The window keeps in m_strukturNo the number of the
 * document the tree came from. Checks and jumps use that number, not the active document, and do
 * nothing once the host no longer has that document. Every reading, check and jump returns at once
 * while the engine is busy. Position and size are read from the settings file at construction and
 * written back on close, in the same order.
 */
#include "html/kontrolform.h"

#include "core/text/doctext.h"
#include "core/text/textfile.h"
#include "html/checks.h"
#include "ui/skaermplads.h"
#include "html/infotag.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace taglund {

Tkontrolform::Tkontrolform(Tinfotag &engine, TKontrolHost &host, const QString &settingsFile, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_engine(engine), m_host(host),
      m_settingsFile(settingsFile)
{
    setWindowTitle(QStringLiteral("Kontrolboksen"));
    setAccessibleName(windowTitle());
    setMinimumSize(285, 361);

    auto *bar = new QToolBar(this);
    // All nine buttons within the window's least width.
    bar->setIconSize(QSize(16, 16));
    // The action has no visible text, so each button gets its hint as tooltip, status tip and icon
    // text, and also as the accessible name of its tool button.
    auto add = [&](const char *name, QStyle::StandardPixmap icon, const QString &hint, auto slot) {
        QAction *a = bar->addAction(style()->standardIcon(icon), QString());
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(hint);
        a->setStatusTip(hint);
        a->setIconText(hint);
        connect(a, &QAction::triggered, this, slot);
        if (QWidget *w = bar->widgetForAction(a))
            w->setAccessibleName(hint);
    };
    add("infoKnap", QStyle::SP_MessageBoxInformation, QStringLiteral("Information: Kontrolboksen"),
        [this] { m_host.HelpInfo(QStringLiteral("Information"), QStringLiteral("Kontrolboksen")); });
    add("readHtmlKnap", QStyle::SP_BrowserReload,
        QStringLiteral("Indlæs aktuelle side: Genindlæs struktur efter forandringer"), [this] { ReadHtmlStruktur(); });
    add("treeUdfoldKnap", QStyle::SP_ArrowDown, QStringLiteral("Udfold struktur"), [this] { m_tree->expandAll(); });
    add("treeSammenfoldKnap", QStyle::SP_ArrowUp, QStringLiteral("Sammenfold struktur"),
        [this] { m_tree->collapseAll(); });
    add("readAttributterKnap", QStyle::SP_FileDialogDetailedView,
        QStringLiteral("Vis kodernes attributter: Genindlæs struktur efter forandringer"), [this] { visAttributter(); });
    add("msKnap", QStyle::SP_DialogApplyButton,
        QStringLiteral("Kontroller manglende slutkoder: Genindlæs struktur efter forandringer"),
        [this] { kontrolMSlutkoder(); });
    add("fmSlutkoderKnap", QStyle::SP_DialogDiscardButton,
        QStringLiteral("Kontroller for for mange slutkoder: Genindlæs struktur efter forandringer "),
        [this] { kontrolFmSlutkoder(); });
    add("ukendteKoderKnap", QStyle::SP_MessageBoxQuestion,
        QStringLiteral("Kontroller for ukendte koder: Genindlæs struktur efter forandringer"), [this] { kontrolKoder(); });
    add("ukendteAttributterKnap", QStyle::SP_MessageBoxWarning,
        QStringLiteral("Kontroller for ukendte attributter: Genindlæs struktur efter forandringer"),
        [this] { kontrolAttributter(); });

    m_tree = new QTreeView(this);
    m_tree->setAccessibleName(QStringLiteral("Struktur"));
    m_tree->setHeaderHidden(true);
    m_tree->setUniformRowHeights(true);  // many thousand rows stay quick to scroll
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setModel(m_engine.tree());
    // Clicks and keyboard activation take the same path; a row that nodeOf maps to a negative node
    // is ignored by KontrolGotoTag.
    auto go = [this](const QModelIndex &index) { KontrolGotoTag(m_engine.tree()->nodeOf(index)); };
    connect(m_tree, &QTreeView::clicked, this, go);
    connect(m_tree, &QTreeView::activated, this, go);

    m_progress = new QProgressBar(this);
    m_progress->setAccessibleName(QStringLiteral("Fremdrift"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    auto *status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    m_status = new QLabel(status);
    status->addWidget(m_status, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_tree, 1);
    layout->addWidget(m_progress);
    layout->addWidget(status);
    loadSettings();
}

void Tkontrolform::loadSettings()
{
    // These are the defaults when the file is missing. The width of 260 is below the minimum of
    // 285, so the window then opens 285 wide and 370 high.
    int top = 100, left = 100, width = 260, height = 370;
    SettingsReader r = SettingsReader::fromFile(m_settingsFile);
    // Stops at the first missing or non-numeric line; what was read stays.
    r.number(top) && r.number(left) && r.number(width) && r.number(height);
    // The saved top-left corner, the saved size and the point 100,100 go to ui::gemtPlads, and its
    // result is where the window is placed.
    move(ui::gemtPlads(QPoint(left, top), QSize(width, height), QPoint(100, 100)));
    // A stored size below the minimum is raised to it; for example, a width of 200 becomes 285.
    resize(std::max(width, minimumWidth()), std::max(height, minimumHeight()));
}

void Tkontrolform::saveSettings() const
{
    SettingsWriter w;
    // This is the order loadSettings reads: top (y), left (x), width, height. Changing either
    // order swaps the values on the next start.
    w.number(y()).number(x()).number(width()).number(height());
    w.save(m_settingsFile);
}

void Tkontrolform::closeEvent(QCloseEvent *event)
{
    // Saving in closeEvent keeps the place whenever the window closes, by its close button or by
    // close().
    saveSettings();
    QWidget::closeEvent(event);
}

QString Tkontrolform::statusText() const
{
    return m_status->text();
}

void Tkontrolform::setStatus(const QString &text)
{
    m_status->setText(text);
}

void Tkontrolform::aKodeKontrol()
{
    // Nothing opens while a reading or check is in progress, or when no document is active.
    if (m_engine.busy() || m_host.activeDocNo() < 0)
        return;
    m_strukturNo = m_host.activeDocNo();
    show();
    raise();
    ReadHtmlStruktur();
}

void Tkontrolform::ReadHtmlStruktur()
{
    if (m_engine.busy())
        return;
    // The tree is always that of the document it was asked for first; a
    // re-read takes the active document and remembers it.
    const int docNo = m_host.activeDocNo();
    if (docNo < 0) {
        setStatus(kontrolSaetning(0, kIngenStruktur));
        return;
    }
    m_strukturNo = docNo;
    setStatus(QString());
    m_engine.KontrolMode = 0;
    // The progress callback updates the bar and status text. It captures this and is cleared as
    // soon as ReadStructure returns.
    m_engine.OnProgress = [this](int percent) {
        m_progress->setValue(percent);
        setStatus(QString::number(percent) + u'%');
        // Let the window repaint; keys and clicks wait for the reading.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // The cursor override is a stack in Qt, so each "on" from the engine needs a matching "off" to
    // restore the normal cursor.
    m_engine.OnBusy = [](bool on) {
        if (on)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    };
    m_engine.ReadStructure(docNo);
    m_engine.OnProgress = nullptr;
    // Only the row for node 0 is expanded; an empty structure leaves the view as it is.
    if (m_engine.tree()->count() > 0)
        m_tree->expand(m_engine.tree()->indexOf(0));
}

void Tkontrolform::runCheck(int mode)
{
    if (m_engine.busy())
        return;
    // Checks annotate the tree already read; they never need the document,
    // but when the document it came from is gone there is nothing to check.
    int count = kIngenStruktur;
    // Both must hold: the host still has the document, and the engine's tree was read from that
    // document. Otherwise Kontrol is not run, and the status reports kIngenStruktur for this mode.
    if (m_host.hasDocument(m_strukturNo) && m_engine.tree()->strukturNo() == m_strukturNo)
        count = m_engine.Kontrol(mode);
    setStatus(kontrolSaetning(mode, count));
}

void Tkontrolform::KontrolGotoTag(int node)
{
    if (node < 0 || m_engine.busy() || !m_host.hasDocument(m_strukturNo))
        return;  // the document the tree was read from is closed
    // When another document is active, the tree's document is activated first; if that fails,
    // nothing moves.
    if (m_host.activeDocNo() != m_strukturNo && !m_host.activateDocument(m_strukturNo))
        return;
    // Focus goes to the document so that the editor, not this tool window, holds the keyboard when
    // the tag is reached.
    m_host.focusDocument();
    m_engine.GotoTag(node);
}

} // namespace taglund
