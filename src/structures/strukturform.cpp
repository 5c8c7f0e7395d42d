/*
 * Runs the structure constructor window, a top-level window that stays on top and has three tabs:
 * lists of information and object structures with create, edit, delete and move commands, then one
 * tree editor per structure kind. The owned TStrukturWorkshop does the file and structure work.
 * The form calls it, and on success switches tab or clears fields. When the workshop signals that
 * a list changed or a structure was opened, the form refreshes its lists, labels and fields and
 * tells the host. Nearly every action ends in updateCommands, which recomputes which buttons may
 * be used.
 */
#include "structures/strukturform.h"

#include "structures/strukturikonvalg.h"
#include "structures/strukturview.h"
#include "ui/controls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace taglund {

namespace {
// Sets the wait cursor for the lifetime of the object, so the cursor is restored at the end of the
// scope even if the work inside throws.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

// Records every button in the tab's list so knap can find it by caption later. An empty hint
// leaves the button with no tooltip.
QPushButton *button(QList<QPushButton *> &list, QWidget *parent, const QString &caption, const QString &hint = {})
{
    QPushButton *b = ui::namedButton(caption, parent);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    list << b;
    return b;
}

// Gives an empty string unless the current item exists and is also selected, so a current but
// unselected row counts as no choice. The workshop then receives an empty name.
QString currentName(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}
} // namespace

// The workshop is built from the host's three directories and is parented to this form.
Tstrukturform::Tstrukturform(TKonstruktoerHost *host, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_host(host),
      m_workshop(host->programdir(), host->infodir(), host->strukturdir(), this)
{
    setWindowTitle(QStringLiteral("Strukturkonstruktøren"));
    setMinimumSize(675, 545);
    // Both structure pointers must be set before the tree tabs are built, because buildTreeTab
    // hands side.struktur to the view and connectTreeTab connects to its signals.
    m_info.struktur = &m_workshop.info();
    m_obj.struktur = &m_workshop.objekt();

    m_tabs = new QTabWidget(this);
    m_tabs->addTab(buildFirstTab(), QStringLiteral("Ny struktur | Rediger struktur"));
    m_tabs->addTab(buildTreeTab(m_info, true), QStringLiteral("Informationsstruktur"));
    m_tabs->addTab(buildTreeTab(m_obj, false), QStringLiteral("Objektstruktur"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    // Runs only after the tabs are added, because connectTreeTab attaches the info shortcuts to
    // m_tabs->widget(1).
    connectTreeTab(m_info, true);
    connectTreeTab(m_obj, false);

    // A changed list on disk is shown here at once and also reported to the host, which keeps its
    // own view of the structures.
    connect(&m_workshop, &TStrukturWorkshop::infoListeAendret, this, [this] {
        fillLists();
        m_host->informationsstrukturerAendret();
    });
    connect(&m_workshop, &TStrukturWorkshop::objektListeAendret, this, [this] {
        fillLists();
        m_host->objektstrukturerAendret();
    });
    connect(&m_workshop, &TStrukturWorkshop::infoAabnet, this, &Tstrukturform::infoOpened);
    connect(&m_workshop, &TStrukturWorkshop::objektAabnet, this, &Tstrukturform::objektOpened);

    // Starting state: fill the lists, point both icon pickers at icon 0, then let infoOpened and
    // objektOpened sync labels, fields and enabled states with whatever the workshop has open.
    // infoOpened may swap the info picker to the object icon set.
    fillLists();
    m_info.ikon->setKnapper(TIkonSet::Info, TIkonVaelger::infoKnapper());
    m_info.ikon->vaelgIkon(0);
    m_obj.ikon->setKnapper(TIkonSet::Objekt, TIkonVaelger::objektKnapper());
    m_obj.ikon->vaelgIkon(0);
    infoOpened();
    objektOpened();
    resize(760, 580);
}

QWidget *Tstrukturform::buildFirstTab()
{
    auto *page = new QWidget;
    // Every button created on this tab goes into m_buttons[0], the list knap searches for tab 0.
    auto &b = m_buttons[0];

    auto *infoBox = new QGroupBox(QStringLiteral("Informationsstrukturer"), page);
    m_infoList = new QListWidget(infoBox);
    m_infoList->setAccessibleName(infoBox->title());
    auto *opdaterInfo = button(b, infoBox, QStringLiteral("Opdater Infostrukturer"),
                               QStringLiteral("Opdater Informationsstrukturer efter ændringer i listen"));
    auto *redigerInfo = button(b, infoBox, QStringLiteral("Rediger Struktur"), QStringLiteral("Rediger valgte struktur"));
    auto *sletInfo = button(b, infoBox, QStringLiteral("Slet Struktur"), QStringLiteral("Slet valgte struktur"));
    auto *l1 = new QVBoxLayout(infoBox);
    // The casts give the braced list one element type, QWidget*, so the range-for can iterate it.
    for (QWidget *w : {static_cast<QWidget *>(m_infoList), static_cast<QWidget *>(opdaterInfo),
                       static_cast<QWidget *>(redigerInfo), static_cast<QWidget *>(sletInfo)})
        l1->addWidget(w);

    auto *objBox = new QGroupBox(QStringLiteral("Objektstrukturer"), page);
    m_objektList = new QListWidget(objBox);
    m_objektList->setAccessibleName(objBox->title());
    auto *opdaterObj = button(b, objBox, QStringLiteral("Opdater Objektstrukturer"),
                              QStringLiteral("Opdater Objektstrukturer efter ændringer i listen"));
    auto *redigerObj = button(b, objBox, QStringLiteral("Rediger Struktur"), QStringLiteral("Rediger valgte struktur"));
    auto *sletObj = button(b, objBox, QStringLiteral("Slet Struktur"), QStringLiteral("Slet valgte struktur"));
    auto *l2 = new QVBoxLayout(objBox);
    for (QWidget *w : {static_cast<QWidget *>(m_objektList), static_cast<QWidget *>(opdaterObj),
                       static_cast<QWidget *>(redigerObj), static_cast<QWidget *>(sletObj)})
        l2->addWidget(w);

    auto *nyBox = new QGroupBox(QStringLiteral("Ny struktur"), page);
    m_type = new QComboBox(nyBox);
    m_type->addItems({QStringLiteral("Informationsstruktur"), QStringLiteral("Objektstruktur")});
    m_type->setToolTip(QStringLiteral("Vælg strukturtype"));
    m_type->setAccessibleName(QStringLiteral("Strukturtype"));
    m_navn = new QLineEdit(nyBox);
    m_navn->setAccessibleName(QStringLiteral("Strukturnavn"));
    auto *opret = button(b, nyBox, QStringLiteral("Opret struktur"),
                         QStringLiteral("Opret en ny struktur af valge strukturtype"));
    auto *infoNy = button(b, nyBox, QStringLiteral("Information"),
                          QStringLiteral("Information: Ny struktur og rediger struktur"));
    auto *l3 = new QVBoxLayout(nyBox);
    l3->addWidget(new QLabel(QStringLiteral("Strukturtype"), nyBox));
    l3->addWidget(m_type);
    l3->addWidget(new QLabel(QStringLiteral("Strukturnavn"), nyBox));
    l3->addWidget(m_navn);
    l3->addWidget(opret);
    l3->addWidget(infoNy);

    auto *flytBox = new QGroupBox(QStringLiteral("Flyt struktur"), page);
    m_objektNavn = new QLineEdit(flytBox);
    m_objektNavn->setReadOnly(true);
    m_objektNavn->setAccessibleName(QStringLiteral("Objektstrukturnavn"));
    auto *flyt = button(b, flytBox, QStringLiteral("Flyt strukturen til Informationsstrukturer"),
                        QStringLiteral("Det kan tage lidt tid!"));
    auto *infoFlyt = button(b, flytBox, QStringLiteral("Information"), QStringLiteral("Information: Flyt struktur"));
    auto *l4 = new QVBoxLayout(flytBox);
    l4->addWidget(new QLabel(QStringLiteral("Objektstrukturnavn"), flytBox));
    l4->addWidget(m_objektNavn);
    l4->addWidget(flyt);
    l4->addWidget(infoFlyt);

    auto *third = new QVBoxLayout;
    third->addWidget(nyBox);
    third->addWidget(flytBox);
    third->addStretch();
    auto *row = new QHBoxLayout(page);
    row->addWidget(infoBox, 1);
    row->addWidget(objBox, 1);
    row->addLayout(third, 1);

    // Each refresh button first makes the workshop reread its source, then rebuilds both lists
    // from the result.
    connect(opdaterInfo, &QPushButton::clicked, this, [this] {
        m_workshop.scanInfo();
        fillLists();
    });
    connect(opdaterObj, &QPushButton::clicked, this, [this] {
        m_workshop.loadObjektListe();
        fillLists();
    });
    connect(redigerInfo, &QPushButton::clicked, this, &Tstrukturform::redigerInfoStruktur);
    // Double-click or Enter on a list row does the same as the "Rediger Struktur" button.
    connect(m_infoList, &QListWidget::itemActivated, this, &Tstrukturform::redigerInfoStruktur);
    connect(sletInfo, &QPushButton::clicked, this, &Tstrukturform::sletInfoStruktur);
    connect(m_objektList, &QListWidget::currentTextChanged, m_objektNavn, &QLineEdit::setText);
    connect(redigerObj, &QPushButton::clicked, this, &Tstrukturform::redigerObjektStruktur);
    connect(m_objektList, &QListWidget::itemActivated, this, &Tstrukturform::redigerObjektStruktur);
    connect(sletObj, &QPushButton::clicked, this, &Tstrukturform::sletObjektStruktur);
    // After a type is chosen, focus moves on to the name field, where Enter creates the structure.
    connect(m_type, &QComboBox::activated, this, [this] { m_navn->setFocus(); });
    connect(m_navn, &QLineEdit::returnPressed, this, &Tstrukturform::opretStruktur);
    connect(opret, &QPushButton::clicked, this, &Tstrukturform::opretStruktur);
    connect(infoNy, &QPushButton::clicked, this,
            [this] { m_host->helpInfo(QStringLiteral("Information"), QStringLiteral("Ny struktur")); });
    connect(flyt, &QPushButton::clicked, this, &Tstrukturform::flytStruktur);
    connect(infoFlyt, &QPushButton::clicked, this,
            [this] { m_host->helpInfo(QStringLiteral("Information"), QStringLiteral("Flyt struktur")); });
    return page;
}

// Looks up a button by caption on tab 0, 1 or 2, and returns nullptr for any other tab or an
// unknown caption. Captions repeat on tab 0, so the first one created wins. For example, "Rediger
// Struktur" yields the information box's button, not the object box's.
QPushButton *Tstrukturform::knap(const QString &caption, int tab) const
{
    if (tab < 0 || tab > 2)
        return nullptr;
    for (QPushButton *b : m_buttons[tab])
        if (b->text() == caption)
            return b;
    return nullptr;
}

// Rebuilds both lists from the workshop while keeping the user's choice. Each selected name is
// read just before its list is cleared, then selected again only if an exact match is still
// present. Otherwise the list ends with no current item.
void Tstrukturform::fillLists()
{
    const QString info = currentName(m_infoList);
    m_infoList->clear();
    m_infoList->addItems(m_workshop.infoStrukturer());
    const QString obj = currentName(m_objektList);
    m_objektList->clear();
    m_objektList->addItems(m_workshop.objektStrukturer());
    for (auto [list, name] : {std::pair{m_infoList, info}, std::pair{m_objektList, obj}}) {
        const auto found = list->findItems(name, Qt::MatchExactly);
        if (!name.isEmpty() && !found.isEmpty())
            list->setCurrentItem(found.first());
    }
}

// Clears the info fields whatever type is chosen. Combo index 0 means information structure. On
// success the matching editor tab opens: 1 for information, 2 for object.
void Tstrukturform::opretStruktur()
{
    clearInfoFields();
    const bool info = m_type->currentIndex() == 0;
    if (info ? m_workshop.opretInfo(m_navn->text()) : m_workshop.opretObjekt(m_navn->text()))
        m_tabs->setCurrentIndex(info ? 1 : 2);
    updateCommands();
}

// If opening fails, including for an empty name, the tab and the fields are left untouched.
void Tstrukturform::redigerInfoStruktur()
{
    if (!m_workshop.aabnInfo(currentName(m_infoList)))
        return;
    m_tabs->setCurrentIndex(1);
    clearInfoFields();
    m_info.tekst->setFocus();
    updateCommands();
}

// The info fields are cleared only when the workshop reports the structure deleted. Buttons are
// recomputed either way.
void Tstrukturform::sletInfoStruktur()
{
    if (m_workshop.sletInfo(currentName(m_infoList)))
        clearInfoFields();
    updateCommands();
}

void Tstrukturform::redigerObjektStruktur()
{
    if (!m_workshop.aabnObjekt(currentName(m_objektList)))
        return;
    m_tabs->setCurrentIndex(2);
    updateCommands();
}

void Tstrukturform::sletObjektStruktur()
{
    if (m_workshop.sletObjekt(currentName(m_objektList)))
        clearObjektFields();
    updateCommands();
}

// The busy cursor is limited to the conversion, so it is back to normal before the tab switches.
// On success the information tab shows the entry selected there.
void Tstrukturform::flytStruktur()
{
    clearInfoFields();
    bool done = false;
    {
        BusyCursor busy;
        done = m_workshop.konverter(m_objektNavn->text());
    }
    if (done) {
        m_tabs->setCurrentIndex(1);
        showInfoEntry();
    }
    updateCommands();
}

// Derives each tool's enabled state from the field contents and workshop state. Info side: Klargør
// needs text or a filename plus an open structure. Indsæt also needs m_insertAktiv. Rediger and
// Slet need a selected node and text. Gem follows Modified. Example: node selected, text "A",
// m_insertAktiv false gives Rediger and Slet enabled and Indsæt disabled.
void Tstrukturform::updateCommands()
{
    const Side &i = m_info;
    const bool open = m_workshop.infoOpen();
    const bool tekst = !i.tekst->text().isEmpty();
    i.klargoer->setEnabled((tekst || !i.filnavn->text().isEmpty()) && open);
    i.indsaet->setEnabled(m_insertAktiv && tekst && open);
    const bool valgt = i.struktur->Selected() && tekst;
    i.rediger->setEnabled(valgt);
    i.slet->setEnabled(valgt);
    i.gem->setEnabled(i.struktur->Modified());
    // Info Genindlæs stays enabled at all times, while the object side's depends on unsaved
    // changes.
    i.genindlaes->setEnabled(true);

    const Side &o = m_obj;
    const bool open1 = m_workshop.objektOpen();
    const bool tekst1 = !o.tekst->text().isEmpty();
    // Only the first three description boxes count here, so text in the fourth box alone leaves
    // Klargør disabled.
    const bool felter = !o.felt[0]->text().isEmpty() || !o.felt[1]->text().isEmpty() || !o.felt[2]->text().isEmpty();
    o.klargoer->setEnabled((tekst1 || felter) && open1);
    o.indsaet->setEnabled(m_insertAktiv1 && tekst1 && open1);
    const bool valgt1 = o.struktur->Selected() && tekst1;
    o.rediger->setEnabled(valgt1);
    o.slet->setEnabled(valgt1);
    o.gem->setEnabled(o.struktur->Modified());
    o.genindlaes->setEnabled(o.struktur->Modified());
}

void Tstrukturform::showEvent(QShowEvent *e)
{
    // Centres the window over the parent's top-level frame on the first show only. m_placed keeps
    // later shows where the user left the window.
    if (!m_placed && parentWidget()) {
        m_placed = true;
        const QRect r = parentWidget()->window()->frameGeometry();
        move(r.center() - rect().center());
    }
    QWidget::showEvent(e);
}

void Tstrukturform::closeEvent(QCloseEvent *e)
{
    // Closing only hides the window: both trees stay as they are, saved or
    // not, so there is nothing to ask.
    QWidget::closeEvent(e);
}

} // namespace taglund
