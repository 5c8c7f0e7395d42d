/*
 * Builds the CSS property browser, a tool window with three linked lists: groups, the properties
 * of the chosen group, and the values of the chosen property, all taken from a TCssViden object.
 * Choosing a group fills the property list and empties the value list. Choosing a property fills
 * the value list and makes it the current property, which the info button and value writing both
 * use. Double-clicks and Enter pass properties and values to the TCssVaert host, which writes them
 * into the active document or opens help. The window's place, size and group-list width are read
 * from css.txt when it is built and written back when it closes.
 */
#include "css/cssgruppeform.h"

#include "core/text/paths.h"
#include "core/text/textfile.h"
#include "css/cssvaert.h"
#include "ui/questions.h"
#include "ui/skaermplads.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace taglund {

QString TCssGruppeSettings::fileName(const QString &optdir)
{
    return joinPath(optdir, QStringLiteral("/css.txt"));
}

TCssGruppeSettings TCssGruppeSettings::read(const QString &optdir)
{
    // Reading stops at the first missing or unreadable line and keeps what
    // came before it; a size that is no size keeps the design size.
    TCssGruppeSettings s;
    SettingsReader r = SettingsReader::fromFile(fileName(optdir));
    // Values are read into locals first, so a failed read leaves the matching default in s
    // untouched.
    int top = 0, left = 0, height = 0, width = 0, panel = 0;
    // Without both top and left the settings keep their defaults and fraFil stays false, so
    // showEvent later centres the window on the main window.
    if (!(r.number(top) && r.number(left)))
        return s;
    s.top = top;
    s.left = left;
    s.fraFil = true;
    // A zero or negative size keeps the design size; for example, a file of 50, 80, 0 gives top 50
    // and left 80 and keeps height 420.
    if (r.number(height) && height > 0)
        s.height = height;
    if (r.ok() && r.number(width) && width > 0)
        s.width = width;
    if (r.ok() && r.number(panel) && panel > 0)
        s.panelWidth = panel;
    return s;
}

bool TCssGruppeSettings::write(const QString &optdir, QString *error) const
{
    // Writes in the order read expects: top, left, height, width, panel width. fraFil is not
    // stored, because a successful read sets it.
    return SettingsWriter().number(top).number(left).number(height).number(width).number(panelWidth).save(
        fileName(optdir), error);
}

TCssGruppeForm::TCssGruppeForm(TCssVaert *vaert, QWidget *parent)
    // A tool window of the main window: above Taglund, not above every program.
    : QWidget(parent, Qt::Tool), m_vaert(vaert), m_viden(vaert->programdir())
{
    setWindowTitle(QStringLiteral("CSS"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    auto *bar = new QToolBar(this);
    QAction *om = bar->addAction(style()->standardIcon(QStyle::SP_MessageBoxInformation), QString());
    om->setToolTip(QStringLiteral("information om CSS boksen"));
    connect(om, &QAction::triggered, this,
            [this] { m_vaert->hjaelp(QStringLiteral("Information"), QStringLiteral("CSS gruppeboksen")); });
    // Opens help for whichever property LoadValueListe loaded last; its tooltip is updated to name
    // that property.
    m_egenskabsInfo = new QToolButton(bar);
    m_egenskabsInfo->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    m_egenskabsInfo->setToolTip(QStringLiteral("Information: "));
    connect(m_egenskabsInfo, &QToolButton::clicked, this, [this] {
        // The property is empty only until a property has been loaded; a click before that does
        // nothing.
        if (!m_egenskab.isEmpty())
            m_vaert->hjaelp(QStringLiteral("CSS"), m_egenskab);
    });
    bar->addWidget(m_egenskabsInfo);
    QAction *sel = bar->addAction(QStringLiteral("CSS information: Selectors"));
    connect(sel, &QAction::triggered, this,
            [this] { m_vaert->hjaelp(QStringLiteral("CSS.txt"), QStringLiteral("CSS Selectors")); });
    v->addWidget(bar);

    m_split = new QSplitter(this);
    m_grupper = liste(QStringLiteral("Egenskabs grupper"), m_split);
    m_egenskaber = liste(QStringLiteral("Egenskaber"), m_split);
    m_vaerdier = liste(QStringLiteral("Værdier"), m_split);
    m_split->addWidget(m_grupper);
    m_split->addWidget(m_egenskaber);
    m_split->addWidget(m_vaerdier);
    v->addWidget(m_split);
    // The group list is filled only here; the other two lists are refilled each time the choice
    // changes.
    fyld(m_grupper, TCssViden::grupper());

    connect(m_grupper, &QTableWidget::cellClicked, this,
            [this](int row, int) { LoadPropertyListe(m_grupper->item(row, 0)->text()); });
    connect(m_egenskaber, &QTableWidget::cellClicked, this,
            [this](int row, int) { LoadValueListe(m_egenskaber->item(row, 0)->text()); });
    connect(m_egenskaber, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { egenskabValgt(m_egenskaber->item(row, 0)->text()); });
    connect(m_vaerdier, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { vaerdiValgt(m_vaerdier->item(row, 0)->text()); });
    // The keys: a row reached with the arrows loads like a click, Enter
    // writes like a double-click.
    connect(m_grupper, &QTableWidget::currentCellChanged, this, [this](int row, int, int old, int) {
        // Row is -1 when a list loses its current cell, and the item check skips a row that has no
        // item, so only a real move to a filled row loads the next list.
        if (row >= 0 && row != old && m_grupper->item(row, 0))
            LoadPropertyListe(m_grupper->item(row, 0)->text());
    });
    connect(m_egenskaber, &QTableWidget::currentCellChanged, this, [this](int row, int, int old, int) {
        if (row >= 0 && row != old && m_egenskaber->item(row, 0))
            LoadValueListe(m_egenskaber->item(row, 0)->text());
    });
    // Enter is handled in eventFilter for these two lists only; the group list needs no filter,
    // because moving through it already loads properties.
    m_egenskaber->installEventFilter(this);
    m_vaerdier->installEventFilter(this);

    const TCssGruppeSettings s = TCssGruppeSettings::read(vaert->optdir());
    // The size is set before the on-screen test, so the test checks the whole window rectangle and
    // not only its corner.
    resize(s.width, s.height);
    // A place on no screen would leave a window nobody can reach while it
    // counts as shown: such a window is centred on the main window instead.
    if (s.fraFil && ui::naasPaaSkaerm(QRect(QPoint(s.left, s.top), size()))) {
        move(s.left, s.top);
        // Setting m_placeret keeps showEvent from centring the window over the stored place.
        m_placeret = true;
    }
    // The group list gets the stored width and the other two lists share the rest equally; with
    // the defaults 640 and 190, each gets 225.
    m_split->setSizes({s.panelWidth, (s.width - s.panelWidth) / 2, (s.width - s.panelWidth) / 2});

    // The browser starts on the first group with the values of @keyframes shown, and that row is
    // selected if the first group lists it.
    m_grupper->selectRow(0);
    LoadPropertyListe(TCssViden::grupper().first());
    LoadValueListe(QStringLiteral("@keyframes"));
    if (const int r = find(m_egenskaber, QStringLiteral("@keyframes"), Qt::CaseSensitive); r >= 0)
        m_egenskaber->selectRow(r);
}

// Makes a read-only, single-column list where one whole row is selected at a time; the caption is
// both the header and the name given to screen readers.
QTableWidget *TCssGruppeForm::liste(const QString &caption, QWidget *parent)
{
    auto *t = new QTableWidget(0, 1, parent);
    t->setHorizontalHeaderLabels({caption});
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    t->setShowGrid(true);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setTabKeyNavigation(false);  // Tab goes on to the next list
    t->setAccessibleName(caption);
    return t;
}

void TCssGruppeForm::fyld(QTableWidget *t, const QStringList &rows)
{
    // Filling moves no selection a user made: only keys and clicks load lists.
    const QSignalBlocker stille(t);
    // clearContents removes the items but not the header, which the callers set afterwards.
    t->clearContents();
    t->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        t->setItem(i, 0, new QTableWidgetItem(rows[i]));
    // Row height follows the current font: its line height plus four pixels.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
}

// Searches column 0 from the top and returns the first matching row, or -1 when no row matches,
// which includes an empty list.
int TCssGruppeForm::find(QTableWidget *t, const QString &text, Qt::CaseSensitivity cs)
{
    for (int i = 0; i < t->rowCount(); ++i)
        if (t->item(i, 0)->text().compare(text, cs) == 0)
            return i;
    return -1;
}

void TCssGruppeForm::LoadPropertyListe(const QString &gruppe)
{
    // The value list is emptied first, so no values from the old group remain, and its header goes
    // back to the plain caption.
    fyld(m_vaerdier, {});
    setWindowTitle(gruppe);
    // m_gruppe must be set before any LoadValueListe call, because values are looked up by group
    // as well as by property.
    m_gruppe = gruppe;
    fyld(m_egenskaber, m_viden.egenskaber(gruppe));
    m_vaerdier->setHorizontalHeaderLabels({QStringLiteral("Værdier")});
    m_egenskaber->setHorizontalHeaderLabels({gruppe});
}

void TCssGruppeForm::LoadValueListe(const QString &egenskab)
{
    // Relies on m_gruppe set by LoadPropertyListe; the same property name can give different
    // values in different groups.
    fyld(m_vaerdier, m_viden.vaerdier(m_gruppe, egenskab));
    m_vaerdier->setHorizontalHeaderLabels({egenskab});
    m_egenskab = egenskab;
    m_egenskabsInfo->setToolTip(QStringLiteral("Information: ") + egenskab);
    m_egenskabsInfo->setAccessibleName(m_egenskabsInfo->toolTip());
}

void TCssGruppeForm::egenskabValgt(const QString &egenskab)
{
    // At-rules such as @keyframes are never written; a double-click opens their help entry in
    // CSS.txt.
    if (egenskab.startsWith(u'@')) {
        m_vaert->hjaelp(QStringLiteral("CSS.txt"), egenskab);
        return;
    }
    if (!m_vaert->harDokument()) {
        ui::showInfo(this, CssBeskeder::ingenDokumenter());
        return;
    }
    // The host writes "property: " at the cursor of the active document.
    m_vaert->skrivEgenskab(egenskab);
}

void TCssGruppeForm::vaerdiValgt(const QString &vaerdi)
{
    QStringList props;
    // How a value is classified depends on every property of the current group, so the texts of
    // all rows are gathered first.
    for (int i = 0; i < m_egenskaber->rowCount(); ++i)
        props << m_egenskaber->item(i, 0)->text();
    // Unit and colour rows open their help pages, a heading row does nothing, and a reference
    // jumps to the property it names and loads that property's values. Only a plain value falls
    // through and is written for the current property.
    switch (TCssViden::art(vaerdi, props)) {
    case TCssVaerdiArt::Enhed:
        m_vaert->hjaelp(QStringLiteral("CSS.txt"), QStringLiteral("CSS Units"));
        return;
    case TCssVaerdiArt::Farve:
        m_vaert->hjaelp(QStringLiteral("CSS.txt"), QStringLiteral("CSS Colors"));
        return;
    case TCssVaerdiArt::Overskrift:
        return;
    case TCssVaerdiArt::Henvisning: {
        // The referenced property is searched for case-sensitively in the current group's list.
        const QString p = TCssViden::henvisning(vaerdi);
        const int r = find(m_egenskaber, p, Qt::CaseSensitive);
        m_egenskaber->selectRow(r);
        m_egenskaber->scrollToItem(m_egenskaber->item(r, 0));
        LoadValueListe(p);
        return;
    }
    case TCssVaerdiArt::Vaerdi:
        break;
    }
    if (!m_vaert->harDokument()) {
        ui::showInfo(this, CssBeskeder::ingenDokumenter());
        return;
    }
    m_vaert->skrivVaerdi(m_egenskab, vaerdi);
}

bool TCssGruppeForm::visEgenskab(const QString &ord)
{
    const QString ikkeFundet = ord + QStringLiteral(" blev ikke fundet.");
    const std::optional<QString> gruppe = m_viden.gruppeFor(ord);
    // The group is matched case-insensitively; a word with no known group and a group missing from
    // the list both end in the same message.
    const int g = gruppe ? find(m_grupper, *gruppe, Qt::CaseInsensitive) : -1;
    if (g < 0) {
        ui::showInfo(this, ikkeFundet);
        return false;
    }
    m_grupper->selectRow(g);
    m_grupper->scrollToItem(m_grupper->item(g, 0));
    // The row's own text is loaded rather than ord, so group and property keep the spelling used
    // in the lists.
    LoadPropertyListe(m_grupper->item(g, 0)->text());
    const int p = find(m_egenskaber, ord, Qt::CaseInsensitive);
    if (p < 0) {
        ui::showInfo(this, ikkeFundet);
        return false;
    }
    m_egenskaber->selectRow(p);
    m_egenskaber->scrollToItem(m_egenskaber->item(p, 0));
    LoadValueListe(m_egenskaber->item(p, 0)->text());
    return true;
}

bool TCssGruppeForm::gemIndstillinger(QString *error) const
{
    TCssGruppeSettings s;
    s.top = y();
    s.left = x();
    s.height = height();
    s.width = width();
    const QList<int> sizes = m_split->sizes();
    // The first pane's width comes from the splitter; it falls back to the default 190 when the
    // splitter has no panes or the first pane is collapsed to zero.
    s.panelWidth = sizes.isEmpty() || sizes.first() <= 0 ? s.panelWidth : sizes.first();
    return s.write(m_vaert->optdir(), error);
}

void TCssGruppeForm::showEvent(QShowEvent *e)
{
    // Runs only on the first show without a valid stored place; m_placeret makes the centring
    // happen once.
    if (!m_placeret) {
        m_placeret = true;
        if (QWidget *main = m_vaert->hovedvindue())
            move(main->geometry().center() - rect().center());
    }
    QWidget::showEvent(e);
}

void TCssGruppeForm::closeEvent(QCloseEvent *e)
{
    QString fejl;
    // Settings are saved on every close; a failed save is reported but does not stop the window
    // from closing.
    if (!gemIndstillinger(&fejl))
        ui::showError(this, QStringLiteral("Filen %1 kunne ikke gemmes:\r%2")
                                .arg(TCssGruppeSettings::fileName(m_vaert->optdir()), fejl));
    QWidget::closeEvent(e);
}

bool TCssGruppeForm::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The cast is valid because the filter is installed only on the two tables.
            auto *t = static_cast<QTableWidget *>(o);
            QTableWidgetItem *item = t->currentItem();
            if (item && t == m_egenskaber)
                egenskabValgt(item->text());
            else if (item && t == m_vaerdier)
                vaerdiValgt(item->text());
            // Enter and Return are consumed even when no row is current, so the table never
            // handles them itself; all other keys pass on.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace taglund
