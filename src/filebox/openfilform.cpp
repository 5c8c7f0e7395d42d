/*
 * Implements the file box window: a tree list that reports user selection changes and drags, a tab
 * bar of path parts that accepts drops, and the window that joins the engine (funk), the list
 * controller (m_kontrol), commands, keys, settings and the host's callbacks. User input in the
 * list reaches the engine through brugerInput and listeValgSkiftet. The engine's folder changes
 * come back through onDirectoryChange, which bumps m_mappeSkift, rebuilds the tabs and refreshes
 * the name field and the action states. A drag records sourceDir and copies the selection into the
 * engine's register; a drop pastes from that register and moves only when source and target share
 * a file system.
 */
#include "filebox/openfilform.h"
#include "core/text/paths.h"
#include "core/text/textfile.h"
#include "filebox/billedform.h"
#include "filebox/treeliste.h"
#include "ui/questions.h"
#include "ui/skaermplads.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QStorageInfo>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>

namespace taglund {

namespace {

// Marks a drag that began in this box's list. Its data carries no paths: the elements travel
// through the engine's register, which startTraek fills.
const char *const kTraekMime = "application/x-taglund-filboks";

// The list image of an entry by its image index: folders, pictures, sound,
// film, programs, links and pages each look their own; the desktop's icon
// theme is used where it has the picture, the style's icons otherwise.
QIcon listeBillede(const QStyle *style, int image)
{
    // The theme icon is used when the theme has the name; otherwise the given style pixmap is
    // used.
    auto tema = [style](const char *navn, QStyle::StandardPixmap ellers) {
        return QIcon::fromTheme(QString::fromLatin1(navn), style->standardIcon(ellers));
    };
    switch (image) {
    case 1: return style->standardIcon(QStyle::SP_DirIcon);
    case 3: return tema("image-x-generic", QStyle::SP_FileIcon);
    case 4: case 10: case 13: return tema("audio-x-generic", QStyle::SP_MediaVolume);
    case 5: case 8: case 9: case 12: return tema("video-x-generic", QStyle::SP_MediaPlay);
    case 7: return tema("application-x-executable", QStyle::SP_ComputerIcon);
    case 11: return style->standardIcon(QStyle::SP_FileLinkIcon);
    case 23: return tema("text-html", QStyle::SP_FileIcon);
    case 6: case 20: case 21: case 22: case 24: case 25: case 26: return tema("text-x-generic", QStyle::SP_FileIcon);
    default: return style->standardIcon(QStyle::SP_FileIcon);
    }
}

// Where a folder lies: two folders on one file system are "the same drive".
QString drevAf(const QString &folder)
{
    // The root path of the volume holding the folder, so two folders on one volume compare equal.
    return QStorageInfo(folder).rootPath();
}

} // namespace

// --- the list and the tabs -------------------------------------------------

TFilListe::TFilListe(Topenfilform *box, QWidget *parent) : QTreeWidget(parent), m_box(box)
{
    // Item views receive drag events on their viewport, so the viewport must accept drops too.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setAccessibleName(QStringLiteral("Filer og mapper"));
}

bool TFilListe::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // The text is read before editing starts, so a cancelled rename can restore it in
    // omdoebAfsluttet; it is stored only if the edit really began.
    const QString before = index.data().toString();
    if (!QTreeWidget::edit(index, trigger, event))
        return false;
    m_box->OldNodeTekst = before;
    m_redigeret = index;
    return true;
}

// Takes both counters, runs the base handler, then tells the box only if the selection moved while
// the folder did not. Example: a click on another row raises m_valgSkift from 3 to 5 (current and
// selection both change) with mappeSkift unchanged, so listeValgSkiftet runs once.
template <typename F> void TFilListe::brugerInput(F base)
{
    const int valg = m_valgSkift;
    const int mapper = m_box->mappeSkift();
    base();
    // A folder shown meanwhile (a double-click, Enter) brought the engine
    // in line already.
    if (m_valgSkift != valg && m_box->mappeSkift() == mapper)
        m_box->listeValgSkiftet();
}

void TFilListe::keyPressEvent(QKeyEvent *e)
{
    const int key = e->key();
    // Outside an edit, Enter opens or enters through dobbeltklik; during an edit it falls through
    // to the base handler.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && state() != EditingState) {
        e->accept();
        m_box->dobbeltklik();
        return;
    }
    // Enter that ends an in-place edit comes here unhandled by the editor;
    // it only commits the name.
    brugerInput([&] { QTreeWidget::keyPressEvent(e); });
}

void TFilListe::mousePressEvent(QMouseEvent *e)
{
    brugerInput([&] { QTreeWidget::mousePressEvent(e); });
}

void TFilListe::mouseMoveEvent(QMouseEvent *e)
{
    brugerInput([&] { QTreeWidget::mouseMoveEvent(e); });
}

void TFilListe::mouseReleaseEvent(QMouseEvent *e)
{
    brugerInput([&] { QTreeWidget::mouseReleaseEvent(e); });
}

void TFilListe::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    // Only counted here. The engine's own selections raise the counter too, but they happen
    // outside brugerInput and so trigger nothing.
    ++m_valgSkift;
    QTreeWidget::selectionChanged(selected, deselected);
}

void TFilListe::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    ++m_valgSkift;
    QTreeWidget::currentChanged(current, previous);
}

void TFilListe::startDrag(Qt::DropActions)
{
    // Without a selection there is nothing to drag.
    if (selectedItems().isEmpty())
        return;
    // The register and sourceDir are set before exec, because the drop handlers run inside exec
    // and read them.
    m_box->startTraek();
    auto *drag = new QDrag(this);
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(kTraekMime), QByteArray("1"));
    drag->setMimeData(data);
    drag->setPixmap(style()->standardIcon(selectedItems().size() > 1 ? QStyle::SP_FileDialogListView
                                                                   : QStyle::SP_FileIcon).pixmap(24));
    // exec blocks until the drop is over. Clearing the folders afterwards makes accepterTraek
    // refuse a late or repeated internal drag.
    drag->exec(Qt::CopyAction | Qt::MoveAction);
    m_box->sourceDir.clear();
    m_box->destDir.clear();
}

void TFilListe::dragEnterEvent(QDragEnterEvent *e)
{
    // Accepts the box's own drags while they are valid, or URL drags from outside.
    if (m_box->accepterTraek(e) || e->mimeData()->hasUrls())
        e->acceptProposedAction();
    else
        e->ignore();
}

void TFilListe::dragMoveEvent(QDragMoveEvent *e)
{
    if (m_box->accepterTraek(e) || e->mimeData()->hasUrls())
        e->acceptProposedAction();
    else
        e->ignore();
}

void TFilListe::dropEvent(QDropEvent *e)
{
    if (m_box->accepterTraek(e)) {
        e->acceptProposedAction();
        // List drop positions are in viewport coordinates, which is what the engine's focus lookup
        // is given.
        m_box->slipPaaListe(e->position().toPoint(), e->mimeData());
    } else if (e->mimeData()->hasUrls()) {
        // Only local files are kept; if none remain, slipUdefra gets an empty list and pastes
        // nothing.
        QStringList paths;
        for (const QUrl &u : e->mimeData()->urls())
            if (u.isLocalFile())
                paths << u.toLocalFile();
        e->acceptProposedAction();
        // Deferred to the event loop with the paths captured by value, so the paste runs after the
        // drop event has returned.
        QTimer::singleShot(0, m_box, [box = m_box, paths] { box->slipUdefra(paths); });
    }
}

TStiFaner::TStiFaner(Topenfilform *box, QWidget *parent) : QTabBar(parent), m_box(box)
{
    setAcceptDrops(true);
    setAccessibleName(QStringLiteral("Sti"));
}

void TStiFaner::dragEnterEvent(QDragEnterEvent *e)
{
    // The tabs take only the box's own drags, not URLs.
    m_box->accepterTraek(e) ? e->acceptProposedAction() : e->ignore();
}

void TStiFaner::dragMoveEvent(QDragMoveEvent *e)
{
    // While a drag moves, it is accepted only over a real tab, not over the empty space beside the
    // tabs.
    m_box->accepterTraek(e) && tabAt(e->position().toPoint()) >= 0 ? e->acceptProposedAction() : e->ignore();
}

void TStiFaner::dropEvent(QDropEvent *e)
{
    const int tab = tabAt(e->position().toPoint());
    // Refused when the point is off every tab or the drag is not the box's.
    if (!m_box->accepterTraek(e) || tab < 0)
        return e->ignore();
    e->acceptProposedAction();
    m_box->slipPaaFane(tab, e->mimeData());
}

void TStiFaner::mousePressEvent(QMouseEvent *e)
{
    // A press on the tabs clears the list's selection, so that a paste
    // afterwards goes into the folder shown.
    if (e->button() == Qt::LeftButton && m_box->funk->Struktur2 && m_box->funk->Struktur2->selectedCount() > 0) {
        m_box->funk->SelectMapperFiler(2);
        // The engine then reads the now-empty selection, so its file and folder follow it.
        m_box->funk->infoStruktur2();
    }
    // The base handler still runs, so the press also switches tabs.
    QTabBar::mousePressEvent(e);
}

// --- the window -------------------------------------------------------------

Topenfilform::Topenfilform(const TFilboksVaert &vaert, const QString &optdir, const QString &brugernavn, QWidget *parent)
    : QWidget(parent, Qt::Tool), m_vaert(vaert)
{
    setObjectName(QStringLiteral("Filboksen"));
    optFilnavn = joinPath(optdir, QStringLiteral("\\opentekstfil.txt"));
    funk = new THandlinger(this);
    funk->Brugernavn = brugernavn;
    funk->setAabner([this](const QString &path) { openDokument(path); });
    byg();
    // The controller wraps the list that byg created, so byg must run first.
    m_kontrol = new TTreeListe(m_liste);
    m_kontrol->setIconProvider([this](int image) { return listeBillede(style(), image); });
    // Renaming starts only through "Omdøb" and "Ny mappe"; a double-click opens.
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    funk->Struktur2 = m_kontrol;
    // The counter is raised before the tabs and fields are refreshed, so brugerInput sees that a
    // folder change happened during its input.
    connect(funk, &TVarProp::onDirectoryChange, this, [this](const QString &, const QString &, const QString &gDir, const QString &) {
        ++m_mappeSkift;
        mappeSkiftet(gDir);
    });
    connect(funk, &TVarProp::historyButtons, this, [this](bool a, bool b, bool c, bool d) {
        // The signal's four flags enable the four history buttons in order.
        const bool on[] = {a, b, c, d};
        for (int i = 0; i < 4; ++i)
            m_historik[i]->setEnabled(on[i]);
    });
    // Settings are read before resize and move, so the saved size and place apply.
    laesIndstillinger();
    setWindowTitle(QStringLiteral("Åben dokument"));
    gemMode(false);
    setAcceptDrops(true);
    resize(gemtStoerrelse);
    // The place is worked out from the saved point and size.
    move(ui::gemtPlads(gemtPlacering, gemtStoerrelse, QPoint(20, 20)));
    opdaterHandlinger();
}

QAction *Topenfilform::tastHandling(const QKeyEvent *k) const
{
    // While a name is edited in place the keys are the editor's.
    if (m_liste->redigerer() || k->key() == 0 || k->key() == Qt::Key_unknown)
        return nullptr;
    // The keypad modifier is dropped, so a keypad key matches the same shortcut as its
    // main-keyboard twin.
    const QKeySequence tast(QKeyCombination(k->modifiers() & ~Qt::KeypadModifier, Qt::Key(k->key())));
    // The first action with a matching shortcut wins. m_handlinger is a hash, so the order among
    // duplicate keys is not fixed.
    for (QAction *a : m_handlinger)
        for (const QKeySequence &s : a->shortcuts())
            if (s == tast)
                return a;
    return nullptr;
}

bool Topenfilform::boksTast(QKeyEvent *k)
{
    QAction *a = tastHandling(k);
    if (!a)
        return false;
    // Claiming the key before the shortcut map is asked keeps a main
    // window command with the same key from making it ambiguous.
    k->accept();
    // A ShortcutOverride only claims the key; the action fires on KeyPress, so it runs once. Its
    // enabled state is refreshed first because it may be stale.
    if (k->type() == QEvent::KeyPress) {
        opdaterHandlinger();
        if (a->isEnabled())
            a->trigger();
    }
    return true;
}

bool Topenfilform::event(QEvent *e)
{
    // Catches keys when the focus is on the box itself; the list's keys come through eventFilter.
    if ((e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) && boksTast(static_cast<QKeyEvent *>(e)))
        return true;
    return QWidget::event(e);
}

bool Topenfilform::eventFilter(QObject *o, QEvent *e)
{
    // The list answers some of these keys itself (Ctrl+C copies a label,
    // Ctrl+A selects), so the box takes them before it does.
    if (o == m_liste && (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress)
        && boksTast(static_cast<QKeyEvent *>(e)))
        return true;
    // A name cut short to fit shows whole on hover.
    if (o == m_liste->viewport() && e->type() == QEvent::ToolTip) {
        // Returning true keeps the default tooltip away; off any item, the tooltip is hidden.
        const auto *h = static_cast<QHelpEvent *>(e);
        if (QTreeWidgetItem *it = m_liste->itemAt(h->pos()))
            QToolTip::showText(h->globalPos(), it->text(0), m_liste->viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void Topenfilform::closeEvent(QCloseEvent *e)
{
    // lukket is emitted on every close, after the base handling.
    QWidget::closeEvent(e);
    // A closed box is an open box the next time it shows.
    if (boxType != 0)
        gemMode(false);
    emit lukket();
}

Topenfilform::~Topenfilform()
{
    // funk is a child of this window and is deleted only after this body runs. Clearing its
    // pointer first keeps it from reaching the freed controller.
    funk->Struktur2 = nullptr;
    delete m_kontrol;
}

void Topenfilform::laesIndstillinger()
{
    // This default stays when the file has no folder entry.
    funk->Grundmappe = QStringLiteral("C:");
    // The fields are read in the order gemIndstillinger writes them: width, height, x, y, base
    // folder, docked flag, visible flag. A pair that fails to read leaves its default.
    SettingsReader r = SettingsReader::fromFile(optFilnavn);
    int w = 0, h = 0, x = 0, y = 0;
    QString grund;
    if (r.number(w) && r.number(h))
        gemtStoerrelse = QSize(w, h);
    if (r.number(x) && r.number(y))
        gemtPlacering = QPoint(x, y);
    if (r.text(grund))
        funk->Grundmappe = grund;
    // The visible flag is read only if the docked flag was read.
    r.flag(indlejret) && r.flag(synlig);
}

bool Topenfilform::gemIndstillinger(bool erSynlig)
{
    // synlig is updated even if saving fails.
    synlig = erSynlig;
    return SettingsWriter()
        .number(width())
        .number(height())
        .number(pos().x())
        .number(pos().y())
        .text(funk->Grundmappe)
        .flag(indlejret)
        .flag(synlig)
        .save(optFilnavn);
}

void Topenfilform::foersteVisning()
{
    // Runs once; opstart is cleared after the first listing.
    if (!opstart)
        return;
    // "C:" from a first start stands for the root of the system here.
    QString start = funk->Grundmappe;
    // A base folder that is not a directory falls back to the home folder.
    if (!QFileInfo(start).isDir())
        start = QDir::homePath();
    funk->makeStruktur2(start, true, true);
    opstart = false;
}

void Topenfilform::mappeSkiftet(const QString &gDir)
{
    // The process's working folder stays where it was: every path is
    // absolute, and a folder shown here (a USB stick) can still be ejected.
    Q_UNUSED(gDir);
    opdaterFaner();
    valgSkiftet();
}

void Topenfilform::opdaterFaner()
{
    // Blocks signals so removing and adding tabs emits no tab changes.
    const QSignalBlocker block(m_faner);
    while (m_faner->count())
        m_faner->removeTab(0);
    // Example: "/home/a" splits to "", "home", "a"; the first part becomes "/", giving the tabs
    // "/", "home", "a". "C:/x" gives "C:", "x". Empty parts from doubled or trailing slashes get
    // no tab.
    stiArray = funk->Grundmappe.split(u'/');
    if (funk->Grundmappe.startsWith(u'/'))
        stiArray[0] = QStringLiteral("/");
    for (const QString &part : stiArray)
        if (!part.isEmpty())
            m_faner->addTab(part);
    // The deepest tab becomes current; with no tabs the index is -1.
    m_faner->setCurrentIndex(m_faner->count() - 1);
    emit bibmappeSkiftet(funk->Bibmappe);
}

// Rebuilds the path up to a tab, skipping empties as opdaterFaner does. With stiArray "/", "home",
// "a": tab 1 gives "/home" and tab 0 gives "/".
QString Topenfilform::faneMappe(int tab) const
{
    QStringList parts;
    for (const QString &p : stiArray)
        if (!p.isEmpty())
            parts << p;
    parts = parts.mid(0, tab + 1);
    if (!parts.isEmpty() && parts[0] == QStringLiteral("/"))
        return QDir::cleanPath(QStringLiteral("/") + parts.mid(1).join(u'/'));
    return parts.join(u'/');
}

void Topenfilform::listeValgSkiftet()
{
    funk->infoStruktur2();
}

void Topenfilform::valgSkiftet()
{
    // Empty when the engine has no file. The save field is filled in save mode, the name field
    // otherwise.
    const QString navn = funk->Filnavn.isEmpty() ? QString() : fileNameOf(funk->Filnavn);
    (boxType == 1 ? m_gemFelt : m_navnFelt)->setText(navn);
    opdaterHandlinger();
}

void Topenfilform::dobbeltklik()
{
    // A selected file opens; otherwise the selected folder is entered.
    if (!funk->Filnavn.isEmpty())
        rediger();
    else
        funk->udfoldFilDirectory();
}

void Topenfilform::rediger()
{
    if (funk->Filnavn.isEmpty())
        return;
    // A single selection opens through the host; several go through the engine's OpenElementer.
    if (m_kontrol->selectedCount() == 1)
        openDokument(funk->Filnavn);
    else
        funk->OpenElementer();
}

void Topenfilform::openDokument(const QString &path)
{
    // Only existing regular files are passed on, and only when the host gave the callback.
    if (QFileInfo(path).isFile() && m_vaert.openDokument)
        m_vaert.openDokument(path);
}

void Topenfilform::rapport(const QString &prefix, int antal)
{
    // Nothing is reported for a count of zero or less, or without a status callback. Example: 3
    // gives "Der blev kopieret 3 elementer."
    if (antal <= 0 || !m_vaert.status)
        return;
    m_vaert.status(prefix + (antal == 1 ? QStringLiteral("1 element.") : QString::number(antal) + QStringLiteral(" elementer.")));
}

void Topenfilform::kopier(bool klip)
{
    const int n = funk->CopyElementer(klip);
    rapport(klip ? QStringLiteral("Der blev klippet ") : QStringLiteral("Der blev kopieret "), n);
    opdaterHandlinger();
}

void Topenfilform::saetInd()
{
    // Whether this paste moves is the register's own: only "Klip" makes it a cut.
    const bool flyt = funk->klipAfterCopy();
    const int n = funk->PasteElementer(flyt);
    rapport(flyt ? QStringLiteral("Der blev flyttet ") : QStringLiteral("Der blev indsat "), n);
    opdaterHandlinger();
}

void Topenfilform::slet(bool tilPapirkurv)
{
    const int n = funk->DeleteElementer(tilPapirkurv);
    // The tabs are rebuilt only when something was deleted; the fields are always refreshed.
    if (n > 0)
        opdaterFaner();
    valgSkiftet();
    rapport(QStringLiteral("Der blev slettet "), n);
}

// --- calls from the main window --------------------------------------------

void Topenfilform::skiftDir(const QString &path)
{
    const QFileInfo fi(path);
    // Only existing files count; folders and empty paths are ignored.
    if (path.isEmpty() || !fi.isFile())
        return;
    // The first listing runs before this one, so the file's folder is listed after the start
    // folder.
    if (opstart)
        foersteVisning();
    funk->makeStruktur2(fi.absolutePath(), true, false);
    Filnavnet = fi.fileName();
    funk->selectFile(fi.absoluteFilePath());
    m_navnFelt->setText(Filnavnet);
    m_gemFelt->setText(Filnavnet);
    valgSkiftet();
}

void Topenfilform::visMappe(const QString &folder)
{
    funk->makeStruktur2(QDir::cleanPath(folder), true, false);
}

void Topenfilform::visFilsMappe(const QString &path)
{
    funk->makeStruktur2(QFileInfo(path).absolutePath(), false, false);
}

void Topenfilform::efterGemSom()
{
    funk->makeStruktur2(funk->Grundmappe, false, true);
}

void Topenfilform::visUnavngivet(const QString &docExt)
{
    // Example: ".txt" gives "IkkeNavngivet.txt" in both fields.
    const QString navn = QStringLiteral("IkkeNavngivet") + docExt;
    m_navnFelt->setText(navn);
    m_gemFelt->setText(navn);
}

void Topenfilform::gemMode(bool gem)
{
    // 1 is save mode and 0 is open mode; the bottom stack's page index equals boxType.
    boxType = gem ? 1 : 0;
    setWindowTitle(gem ? QStringLiteral("Gem dokument") : QStringLiteral("Åben dokument"));
    m_bund->setCurrentIndex(boxType);
    opdaterHandlinger();
}

void Topenfilform::gemFunktion()
{
    QString filnavn;
    // Does nothing without the callback or without an active document.
    if (!m_vaert.aktivtDokument || !m_vaert.aktivtDokument(&filnavn))
        return;
    Filnavnet = filnavn.isEmpty() ? QStringLiteral("IkkeNavngivet") : filnavn;
    gemMode(true);
    const QString navn = fileNameOf(Filnavnet);
    m_gemFelt->setText(navn);
    m_gemFelt->setFocus();
    // Typing replaces the name and keeps the extension.
    const int punkt = navn.lastIndexOf(u'.');
    // Example: "brev.txt" has its dot at 4, so "brev" is selected. ".bashrc" (dot at 0) and names
    // without a dot are selected whole.
    m_gemFelt->setSelection(0, punkt > 0 ? punkt : int(navn.size()));
}

void Topenfilform::aabenFunktion()
{
    gemMode(false);
}

void Topenfilform::gem()
{
    // A blank name is ignored; the name is joined to the listed folder.
    const QString name = m_gemFelt->text().trimmed();
    if (name.isEmpty())
        return;
    Filnavnet = TVarProp::join(funk->Grundmappe, name);
    if (m_vaert.gemSom)
        m_vaert.gemSom(Filnavnet);
}

// --- drags ------------------------------------------------------------------

void Topenfilform::startTraek()
{
    // The selection is copied into the register, not cut; whether it moves is decided at the drop.
    sourceDir = funk->Bibmappe;
    funk->CopyElementer(false);
}

bool Topenfilform::accepterTraek(const QDropEvent *e) const
{
    // Valid only while sourceDir is set (it is cleared after exec) and is still a directory.
    return e->mimeData()->hasFormat(QString::fromLatin1(kTraekMime)) && !sourceDir.isEmpty()
        && QFileInfo(sourceDir).isDir();
}

void Topenfilform::slipPaaListe(const QPoint &viewportPos, const QMimeData *)
{
    // The engine picks the target folder under the drop point.
    destDir = funk->getFocusFilDirectory(viewportPos.x(), viewportPos.y());
    // The same file system moves and different ones copy, decided by comparing volume roots.
    const bool flyt = drevAf(sourceDir) == drevAf(destDir);
    const int n = funk->PasteElementer(flyt);
    rapport(flyt ? QStringLiteral("Der blev flyttet ") : QStringLiteral("Der blev indsat "), n);
    valgSkiftet();
}

void Topenfilform::slipPaaFane(int tab, const QMimeData *)
{
    destDir = faneMappe(tab);
    // The target folder is listed first so the paste lands in it; if nothing is pasted, the box
    // returns to the previous folder.
    funk->makeStruktur2(destDir, false, true);
    const bool flyt = drevAf(sourceDir) == drevAf(destDir);
    const int n = funk->PasteElementer(flyt);
    if (n <= 0)
        funk->makeStruktur2(funk->OldGrundmappe, false, true);
    rapport(flyt ? QStringLiteral("Der blev flyttet ") : QStringLiteral("Der blev indsat "), n);
    valgSkiftet();
}

void Topenfilform::slipUdefra(const QStringList &paths)
{
    // The register is reset first. Putting `any` after || makes every path register even once one
    // has succeeded; outside drops always copy.
    funk->InitRegister();
    bool any = false;
    for (const QString &p : paths)
        any = funk->RegisterElements(p) || any;
    if (any)
        funk->PasteElementer(false);
    valgSkiftet();
}

// --- commands ---------------------------------------------------------------

QAction *Topenfilform::handling(const QString &caption) const
{
    // Null for an unknown caption.
    return m_handlinger.value(caption);
}

void Topenfilform::opdaterHandlinger()
{
    // Before the actions are built there is nothing to update.
    if (m_handlinger.isEmpty())
        return;
    // Without a controller both counts are zero.
    const int n = m_kontrol ? m_kontrol->count() : 0;
    const int valgte = m_kontrol ? m_kontrol->selectedCount() : 0;
    const bool fil = !funk->Filnavn.isEmpty();
    auto set = [this](const char *c, bool on) {
        if (QAction *a = m_handlinger.value(QString::fromUtf8(c)))
            a->setEnabled(on);
    };
    set("Rediger", fil);
    set("Marker alt", valgte < n);
    set("Marker ingen", valgte > 0);
    set("Inverter", n > 0);
    set("Åben i Stifinder", !funk->Grundmappe.isEmpty());
    const bool kanGoere = mayDoIt();
    set("Omdøb", kanGoere);
    set("Slet", kanGoere);
    set("Slet permanent", kanGoere);
    set("Mappeegenskaber", !fil && valgte > 0);
    set("Filegenskaber", fil);
    set("Vis egenskaber", valgte > 0);
    set("Kopier", mayCopy());
    set("Klip", kanGoere);
    set("Sæt ind", !funk->registerTomt());
    set("Kør i program", fil);
    set("Vis billede", fil);
    set("Upload fil til server", fil && m_vaert.uploadFil && QFileInfo(funk->Filnavn).isFile());
    set("Upload mappe til server", m_vaert.uploadMappe && funk->IsSelectedDirectory());
    set("Åben funktion", boxType == 1);
    // Called with nullptr only to ask whether a document is open.
    const bool dokument = m_vaert.aktivtDokument && m_vaert.aktivtDokument(nullptr);
    set("Gem funktion", boxType == 0 && isVisible() && dokument);
    set("Udskriv filnavn", dokument);
    set("Html filmliste", fil);
    set("Html musikliste", fil);
    set("Html billedliste", fil);
}

void Topenfilform::omdoebAfsluttet(QTreeWidgetItem *item, bool annulleret)
{
    // The flag is reset even when the item is not a top-level row (-1) and the function returns.
    const int i = m_liste->indexOfTopLevelItem(item);
    const bool nyMappe = nyMappeErOprettet;
    nyMappeErOprettet = false;
    if (i < 0)
        return;
    const StrukturRec rec = m_kontrol->rec(i);
    // The element's path is taken before the rename, which may rebuild the records.
    const QString element = rec.erMappe() ? rec.mappe : rec.filnavn;
    if (annulleret) {
        item->setText(0, OldNodeTekst);
        return;
    }
    const QString ny = item->text(0);
    // The engine rebuilds the list, so it runs once the editor has closed.
    QTimer::singleShot(0, this, [this, i, ny, nyMappe, element, old = OldNodeTekst] {
        funk->RenameNode(i, old, ny, nyMappe);
        // A rename that took rebuilt the list in its order with the entry
        // selected; one that did not leaves the element under its old
        // name, and its row says so. Either way each row names its own element.
        for (int k = 0; k < m_kontrol->count(); ++k) {
            const StrukturRec r = m_kontrol->rec(k);
            if ((r.erMappe() ? r.mappe : r.filnavn) == element)
                m_kontrol->setText(k, TGrundMetoder::getLastDirectory(element));
        }
        valgSkiftet();
    });
}

void Topenfilform::specialMappe(const QString &folder, bool historik, bool reload)
{
    if (!folder.isEmpty())
        funk->makeStruktur2(folder, historik, reload);
}

void Topenfilform::visBillede()
{
    // Decided by the extension alone.
    if (!TGrundMetoder::erDetEnBilledfil(TGrundMetoder::extOf(funk->Filnavn))) {
        ui::showInfo(this, QStringLiteral("Filtypen kan ikke vises."));
        return;
    }
    // An existing picture window child is reused.
    auto *b = findChild<Tbilledform *>();
    if (!b)
        b = new Tbilledform(this);
    b->vis(funk->Filnavn);
}

void Topenfilform::filtypeInformation()
{
    if (funk->Filnavn.isEmpty()) {
        ui::showInfo(this, QStringLiteral("Der er ikke valgt en fil."));
        return;
    }
    const QString ext = TGrundMetoder::extOf(funk->Filnavn).toLower();
    // The extension is lowercased and keeps its dot; mid(1) drops the dot for the help entry.
    static const QStringList kendte = {".asp", ".bat", ".html", ".inc", ".js", ".vbs", ".css", ".wsf", ".asa", ".rtf"};
    if (kendte.contains(ext) && m_vaert.helpInfo)
        m_vaert.helpInfo(QStringLiteral("Information"), ext.mid(1));
    else if (TGrundMetoder::erDetEnBilledfil(ext))
        ui::showInfo(this, QStringLiteral("Valgte fil er en billedfil."));
    else if (TGrundMetoder::erDetEnTekstfil(ext))
        ui::showInfo(this, QStringLiteral("Valgte fil er en tekstfil."));
    else
        ui::showInfo(this, QStringLiteral("Der er ingen information om filtypen."));
}

void Topenfilform::afspilningsliste(int type)
{
    const QString ext = TGrundMetoder::extOf(funk->Filnavn);
    // Indexed by type 1 to 3: film, music, pictures, matching the checks below.
    static const char *const navne[] = {"", "Film_afspilningsliste.html", "Musik_afspilningsliste.html",
                                        "Billed_afspilningsliste.html"};
    static const char *const slags[] = {"", " en videofil, der kan afspilles i Html-Browser?",
                                        " en musikfil, der kan afspilles i Html-Browser?",
                                        " en billedfil, der kan afspilles i Html-Browser?"};
    const bool passer = type == 1   ? TGrundMetoder::erDetEnVideofil(ext)
                        : type == 2 ? TGrundMetoder::erDetEnMusikfil(ext)
                                    : TGrundMetoder::erDetEnBilledfil(ext);
    // Only a mismatching extension asks; Nej cancels, and any other answer writes the list anyway.
    if (!passer
        && ui::askQuestionAnswer(this, {QString(), QStringLiteral("Er filtypen ") + ext + QString::fromUtf8(slags[type])})
               == ui::Answer::Nej)
        return;
    funk->SkrivTekstfil(QString::fromUtf8(navne[type]), type);
}

} // namespace taglund
