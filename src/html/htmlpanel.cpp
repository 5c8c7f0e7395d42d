/*
 * Builds the HTML code panel's widgets around m_panel, a TKodePanel that holds the four lists'
 * rows, captions and current rows. m_panel does the work of each click, key and write. Handlers
 * pass the event to m_panel and then call refresh, which copies all four lists back into their
 * tables, so the tables only mirror m_panel. cellClicked is ignored while refresh runs. Autokode
 * lives in the engine's autoKode flag, and getKode does nothing while that flag is off.
 */
#include "html/htmlpanel.h"

#include "html/infotag.h"
#include "ui/flydelayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QSplitter>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>

namespace taglund {

namespace {

// name is the object name, label the caption and hint the tooltip. index is the list passed to
// LoadKodeliste, and it differs from the name's number and from the order: "kodeknap_10" loads
// list 9.
struct CategoryButton {
    const char *name;
    const char *label;
    const char *hint;
    int index;
};

// Left to right, two rows.
const CategoryButton kKnapper[] = {
    {"kodeknap_0", "Alle", "Alle koder", 0},
    {"kodeknap_1", "Grund", "Grundkoder", 1},
    {"kodeknap_10", "Meta", "Metakoder", 9},
    {"kodeknap_11", "Prog", "Programmeringskoder", 10},
    {"kodeknap_7", "Side", "Sideopbygningskoder", 6},
    {"kodeknap_3", "A/V", "Audio og video koder", 2},
    {"kodeknap_4", "Billed", "Billedkoder", 3},
    {"kodeknap_5", "Form", "Formkoder", 4},
    {"kodeknap_6", "Format", "Tekst: formateringskoder", 5},
    {"kodeknap_14", "Indhold", "Tekst: indholdskoder", 13},
    {"kodeknap_8", "Link", "Linkkoder", 7},
    {"kodeknap_9", "Liste", "Listekoder", 8},
    {"kodeknap_13", "Tabel", "Tabelkoder", 12},
    {"kodeknap_12", "Ramme", "Rammekoder", 11},
};

// Indexed by list: the table built for TKodePanel::Liste(i) gets the name at index i.
const char *const kListNames[] = {"kodeliste", "betweenliste", "attributliste", "valueliste"};

QToolButton *button(QWidget *parent, const QString &text, const QString &hint)
{
    auto *b = new QToolButton(parent);
    b->setText(text);
    b->setToolTip(hint);
    // The global buttons pass an empty hint, so their caption becomes the accessible name.
    b->setAccessibleName(hint.isEmpty() ? text : hint);
    return b;
}

} // namespace

THtmlPanel::THtmlPanel(Tinfotag &engine, THtmlPanelHost &host, QWidget *parent)
    : QWidget(parent), m_engine(engine), m_host(host), m_panel(engine, host)
{
    setAccessibleName(QStringLiteral("Html panelet"));
    // The category buttons wrap onto more rows in a narrow panel, so the
    // panel never asks the documents for more than its lists need.
    auto *kodeBar = new ui::TFlydeLayout(nullptr, 1);
    // There are 14 buttons, so seven per row gives the two rows when the width allows.
    kodeBar->setPreferredPerRow(7);
    for (int i = 0; i < int(std::size(kKnapper)); ++i) {
        const CategoryButton &k = kKnapper[i];
        QToolButton *b = button(this, QString::fromUtf8(k.label), QString::fromUtf8(k.hint));
        b->setObjectName(QString::fromLatin1(k.name));
        kodeBar->addWidget(b);
        // index is captured by value; each button loads its own list.
        connect(b, &QToolButton::clicked, this, [this, index = k.index] {
            m_panel.LoadKodeliste(index);
            refresh();
        });
    }

    m_kodeEdit = new QLineEdit(this);
    m_kodeEdit->setObjectName(QStringLiteral("kodeEdit"));
    m_kodeEdit->setAccessibleName(QStringLiteral("Søg kode"));
    // The filter clears the field on a mouse press; see eventFilter.
    m_kodeEdit->installEventFilter(this);
    connect(m_kodeEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_panel.SoegKode(text);
        refresh();
    });
    m_write = button(this, QStringLiteral("Udskriv"), QStringLiteral("Udskriv valgte kode ved kursorposition"));
    m_write->setObjectName(QStringLiteral("aUdskrivKode"));
    connect(m_write, &QToolButton::clicked, this, [this] {
        if (!m_panel.canWriteFound(m_kodeEdit->text()))
            return;
        m_panel.writeFound();
        // Clearing with signals blocked keeps textChanged from running SoegKode on the empty text
        // before refresh.
        const QSignalBlocker block(m_kodeEdit);
        m_kodeEdit->clear();
        refresh();
    });
    // Return in the search field clicks the write button; the lambda's canWriteFound check guards
    // this path as well.
    connect(m_kodeEdit, &QLineEdit::returnPressed, m_write, &QToolButton::click);

    QToolButton *info = button(this, QStringLiteral("Info"), QStringLiteral("Information om kodepanelerne"));
    info->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    connect(info, &QToolButton::clicked, this,
            [this] { m_host.HelpInfo(QStringLiteral("Information"), QStringLiteral("Html panelet")); });
    // One under another, so the attribute column stays narrow and the
    // element and between lists get the width their snippets need.
    auto *globals = new QGridLayout;
    globals->setSpacing(1);
    // Screen order and list index differ: "Form events" loads global list 3 and "Globale
    // attributter" loads list 1.
    const struct {
        const char *text;
        int index;
    } globalButtons[] = {{"Form events", 3}, {"Media events", 4}, {"Globale attributter", 1}, {"Globale events", 2}};
    for (int i = 0; i < int(std::size(globalButtons)); ++i) {
        const auto &g = globalButtons[i];
        QToolButton *b = button(this, QString::fromUtf8(g.text), QString());
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        globals->addWidget(b, i, 0);
        connect(b, &QToolButton::clicked, this, [this, index = g.index] {
            m_panel.LoadGloballiste(index);
            refresh();
        });
    }
    m_autokode = new QCheckBox(QStringLiteral("Autokode"), this);
    m_autokode->setObjectName(QStringLiteral("autokodeCheck"));
    m_autokode->setToolTip(QStringLiteral("Autokode: Kan anvendes til mindre html dokumenter"));
    m_autokode->setAccessibleName(QStringLiteral("Autokode"));
    // clicked comes only from the user, not from setChecked. The box then shows whatever
    // autokodeClicked returns, so m_panel can refuse a tick.
    connect(m_autokode, &QCheckBox::clicked, this,
            [this](bool ticked) { m_autokode->setChecked(m_panel.autokodeClicked(ticked)); });

    // One table per list value 0 to 3; makeTable also names it and wires its signals.
    for (int i = 0; i < 4; ++i)
        m_tables[i] = makeTable(TKodePanel::Liste(i));

    auto *search = new QHBoxLayout;
    search->addWidget(m_kodeEdit, 1);
    search->addWidget(m_write);
    auto *left = new QVBoxLayout;
    left->addLayout(search);
    // The element list gets twice the height of the between list; the right column uses the same
    // 2:1 split.
    left->addWidget(m_tables[TKodePanel::Koder], 2);
    left->addWidget(m_tables[TKodePanel::Mellem], 1);
    auto *tools = new QHBoxLayout;
    tools->addWidget(info);
    tools->addWidget(m_autokode, 1);
    auto *right = new QVBoxLayout;
    right->addLayout(tools);
    right->addLayout(globals);
    right->addWidget(m_tables[TKodePanel::Attributter], 2);
    right->addWidget(m_tables[TKodePanel::Vaerdier], 1);
    // The element and between lists hold long snippets; they get the larger
    // share, and the user can move the divider (the program remembers it).
    m_columns = new QSplitter(Qt::Horizontal, this);
    m_columns->setChildrenCollapsible(false);
    auto *leftSide = new QWidget(m_columns);
    leftSide->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    auto *rightSide = new QWidget(m_columns);
    rightSide->setLayout(right);
    right->setContentsMargins(0, 0, 0, 0);
    m_columns->addWidget(leftSide);
    m_columns->addWidget(rightSide);
    // The left column gets three fifths of the width at the start.
    m_columns->setStretchFactor(0, 3);
    m_columns->setStretchFactor(1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(kodeBar);
    layout->addWidget(m_columns, 1);

    // start must run before the first refresh, so the tables open already filled.
    m_panel.start();
    refresh();
}

QTableWidget *THtmlPanel::makeTable(TKodePanel::Liste which)
{
    auto *t = new QTableWidget(0, 1, this);
    t->setObjectName(QString::fromLatin1(kListNames[which]));
    t->setAccessibleName(m_panel.list(which).caption);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setShowGrid(true);
    t->verticalHeader()->hide();
    // One line a row: element snippets such as "<blockquote></blockquote>"
    // are cut at the edge rather than wrapped onto a second line.
    t->setWordWrap(false);
    t->setTextElideMode(Qt::ElideRight);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is a fixed height, the font's height plus 6 pixels, so rows do not resize.
    t->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    t->horizontalHeader()->setStretchLastSection(true);
    // The filter tells m_panel which list has focus and handles Enter and letter keys.
    t->installEventFilter(this);
    // Only the row is used; every table has a single column.
    connect(t, &QTableWidget::cellClicked, this, [this, which](int row) {
        if (m_refreshing)
            return;
        m_panel.click(which, row);
        refresh();
    });
    connect(t, &QTableWidget::cellDoubleClicked, this, [this, which](int row) {
        m_panel.write(which, row);
        refresh();
    });
    // The value list has no context menu.
    if (which != TKodePanel::Vaerdier) {
        t->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(t, &QWidget::customContextMenuRequested, this, [this, which](const QPoint &at) { popup(which, at); });
    }
    return t;
}

void THtmlPanel::popup(TKodePanel::Liste which, const QPoint &at)
{
    QTableWidget *t = m_tables[which];
    // rowAt gives -1 below the last row. The row is then not selected, the menu still opens, and
    // "Send" and "Udskriv" are disabled.
    const int row = t->rowAt(at.y());
    if (row >= 0) {
        m_panel.click(which, row);
        refresh();
    }
    QMenu menu(this);
    QAction *info = menu.addAction(QStringLiteral("Vis information..."));
    info->setToolTip(which == TKodePanel::Attributter ? QStringLiteral("Vis information om aktuelle attribut")
                                                      : QStringLiteral("Vis information om aktuelle html-kode"));
    QAction *send = menu.addAction(QStringLiteral("Send til infofeltet"));
    send->setToolTip(QStringLiteral("Der kan for eksempel søges oplysning om koden ved google-søgning"));
    QAction *write = menu.addAction(QStringLiteral("Udskriv koden"));
    write->setToolTip(which == TKodePanel::Attributter ? QStringLiteral("Udskriv attributten i dokumentet")
                                                       : QStringLiteral("Udskriv koden i dokumentet"));
    write->setEnabled(m_host.documentOpen() && row >= 0);
    send->setEnabled(row >= 0);
    menu.setToolTipsVisible(true);
    // exec blocks until the menu closes and returns null when it is dismissed; no action runs
    // then, but refresh still does.
    QAction *chosen = menu.exec(t->viewport()->mapToGlobal(at));
    if (chosen == info)
        m_panel.showInformation(which);
    else if (chosen == send)
        m_panel.sendToFindField(which, row);
    else if (chosen == write)
        m_panel.write(which, row);
    refresh();
}

bool THtmlPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_kodeEdit && event->type() == QEvent::MouseButtonPress) {
        m_kodeEdit->clear();
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (watched != m_tables[i])
            continue;
        const auto which = TKodePanel::Liste(i);
        // On focus, m_panel is told which list the keys now apply to.
        if (event->type() == QEvent::FocusIn) {
            m_panel.focusList(which);
        } else if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Enter is consumed here and does not reach the table.
                m_panel.enter(which, m_tables[i]->currentRow());
                refresh();
                return true;
            }
            const QString text = key->text();
            const QChar c = text.size() == 1 ? text[0] : QChar();
            // Only keys that give exactly one character pass a character; arrows give empty text
            // and a null QChar. A negative result means m_panel did not handle the key.
            const int row = m_panel.keyPress(which, c);
            if (row >= 0) {
                refresh();
                // The row m_panel jumped to is scrolled into view after the refresh has made it
                // current.
                m_tables[i]->scrollToItem(m_tables[i]->item(row, 0));
                return true;
            }
            // Any other key keeps its ordinary meaning (arrows, page keys).
        }
    }
    return QWidget::eventFilter(watched, event);
}

void THtmlPanel::refresh()
{
    // While set, cellClicked handlers return at once.
    m_refreshing = true;
    for (int i = 0; i < 4; ++i) {
        const TPanelList &l = m_panel.list(TKodePanel::Liste(i));
        QTableWidget *t = m_tables[i];
        // The header is reset each time, since a list's caption can change with what is loaded.
        t->setHorizontalHeaderLabels({l.caption});
        t->setRowCount(int(l.rows.size()));
        for (int r = 0; r < l.rows.size(); ++r) {
            QTableWidgetItem *item = t->item(r, 0);
            // Existing items are reused; setRowCount has already dropped the rows past the new
            // count.
            if (!item)
                t->setItem(r, 0, item = new QTableWidgetItem);
            item->setText(l.rows[r]);
        }
        // A current row that is missing or out of range clears the selection instead.
        if (l.current >= 0 && l.current < t->rowCount()) {
            t->setCurrentCell(l.current, 0);
            t->scrollToItem(t->item(l.current, 0));
        } else {
            t->clearSelection();
        }
    }
    m_refreshing = false;
    // The write button is updated last, after the lists it depends on have been refreshed.
    updateWriteButton();
}

void THtmlPanel::updateWriteButton()
{
    m_write->setEnabled(m_panel.canWriteFound(m_kodeEdit->text()));
}

void THtmlPanel::setAutoKode(bool on)
{
    // setChecked does not emit clicked, so this path skips autokodeClicked.
    m_engine.autoKode = on;
    m_autokode->setChecked(on);
}

void THtmlPanel::getKode()
{
    // getKode does nothing while autokode is off.
    if (!m_engine.autoKode)
        return;
    m_panel.getKode();
    refresh();
}

} // namespace taglund
