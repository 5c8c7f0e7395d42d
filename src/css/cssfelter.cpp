/*
 * Provides the field widgets the CSS box is made of and lays them out. TFeltBygger places a label,
 * a field, a "Medtag" box, a "<" reset and a "?" info button in fixed grid columns, row by row.
 * Each field is bound to a QString or bool handed in by pointer: every edit writes to that target
 * at once, and each field registers a closure that vis() runs to copy the targets back into the
 * widgets. TFarveFelt is a colour field that normalises typed text and offers swatches, and
 * visHeleTeksten sizes line edits so that a sample text fits.
 */
#include "css/cssfelter.h"

#include "css/cssfarve.h"
#include "html/infotag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <algorithm>

namespace taglund {

namespace {
// The swatch is 16 by 12 pixels, and an invalid colour shows as transparent. drawRect(0, 0, 15,
// 11) outlines the pixmap's outermost pixels.
QIcon swatchIcon(const QColor &c)
{
    QPixmap pm(16, 12);
    pm.fill(c.isValid() ? c : QColor(Qt::transparent));
    QPainter p(&pm);
    p.setPen(Qt::gray);
    p.drawRect(0, 0, 15, 11);
    return QIcon(pm);
}

// "border-style: " gives "border-style": surrounding spaces are trimmed and one trailing colon is
// dropped.
QString labelName(const QString &label)
{
    QString n = label.trimmed();
    if (n.endsWith(u':'))
        n.chop(1);
    return n;
}
} // namespace

// Only ever widens the field: the new minimum is the text's width plus the frame allowance plus 4,
// and never less than the old minimum. With a frame width of 1 and no text margins, the allowance
// is 2 + 4 + 2 = 8, so the field needs the text's width plus 12.
void visHeleTeksten(QLineEdit *e, const QString &tekst)
{
    // The field's frame, its text margins and the two-pixel margin the
    // toolkit keeps on each side of the text, plus the caret.
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
    const QMargins m = e->textMargins();
    const int ramme = 2 * opt.lineWidth + m.left() + m.right() + 2 * 2 + 2;
    e->setMinimumWidth(std::max(e->minimumWidth(), e->fontMetrics().horizontalAdvance(tekst) + ramme + 4));
}

// Built once and returned by reference for the program's life.
const QStringList &rammeTyper()
{
    static const QStringList t = {"none", "hidden", "dotted", "dashed", "solid", "double", "groove",
                                  "ridge", "inset", "outset", "initial", "inherit"};
    return t;
}

TFarveFelt::TFarveFelt(QString *target, const QString &hint, QWidget *parent)
    : QWidget(parent), m_target(target)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_edit = new QLineEdit(this);
    m_edit->setToolTip(hint);
    visHeleTeksten(m_edit, QStringLiteral("#DDDDDD"));
    // The maximum equals the minimum, so the field is exactly wide enough for a seven-character
    // colour such as "#DDDDDD".
    m_edit->setMaximumWidth(m_edit->minimumWidth());
    m_selector = new QComboBox(this);
    // Only the swatches show; their names are in the hints.
    m_selector->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_selector->setMinimumContentsLength(0);
    m_selector->setToolTip(QStringLiteral("Sidst valgte farve"));
    // Item 0 shows the last chosen colour and is the item the combo returns to after each choice.
    // Items 1 onward carry their QColor as item data.
    m_selector->addItem(swatchIcon(QColor()), QStringLiteral("Valgt farve"));
    m_selector->setItemData(0, QStringLiteral("Sidst valgte farve"), Qt::ToolTipRole);
    for (const CssFarve::Swatch &s : CssFarve::swatches()) {
        m_selector->addItem(swatchIcon(s.color), s.hint, s.color);
        m_selector->setItemData(m_selector->count() - 1, s.hint, Qt::ToolTipRole);
    }
    row->addWidget(m_edit);
    row->addWidget(m_selector);

    // Choosing item 0, or nothing (-1), does nothing. A swatch choice updates item 0's icon, puts
    // the combo back on item 0 and writes the colour's text into the edit; the edit's textChanged
    // handler then stores it in the target.
    connect(m_selector, &QComboBox::activated, this, [this](int i) {
        if (i <= 0)
            return;
        const QColor c = m_selector->itemData(i).value<QColor>();
        setValgt(c);
        m_selector->setCurrentIndex(0);
        m_edit->setText(Tinfotag::GetColor(c));
        m_edit->setFocus();
    });
    // m_normaliserer stops the re-entry that setText inside this handler would cause. The
    // normalised text is stored whether or not it parses as a colour; the swatch changes only when
    // GetFarve yields one.
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_normaliserer)
            return;
        const QString s = CssFarve::Get16Tal(text);
        if (s != text) {
            m_normaliserer = true;
            m_edit->setText(s);
            m_edit->setCursorPosition(int(s.size()));
            m_normaliserer = false;
        }
        *m_target = s;
        if (const std::optional<QColor> c = CssFarve::GetFarve(s))
            setValgt(*c);
    });
    // Loads the target's starting value, which passes through the textChanged handler above.
    vis();
}

void TFarveFelt::setValgt(const QColor &c)
{
    m_valgt = c;
    m_selector->setItemIcon(0, swatchIcon(c));
}

// If the text differs, setText runs the textChanged handler, which stores the value and updates
// the swatch; otherwise only the swatch is refreshed from the target.
void TFarveFelt::vis()
{
    if (m_edit->text() != *m_target)
        m_edit->setText(*m_target);
    else if (const std::optional<QColor> c = CssFarve::GetFarve(*m_target))
        setValgt(*c);
}

TFeltBygger::TFeltBygger(QGridLayout *grid, std::function<void(const QString &)> info)
    : m_grid(grid), m_info(std::move(info))
{
    m_grid->setHorizontalSpacing(4);
    m_grid->setVerticalSpacing(3);
}

// Places the widget in the current row at column m_base + m_col, then moves on to the next column.
void TFeltBygger::put(QWidget *w)
{
    m_grid->addWidget(w, m_row, m_base + m_col++);
}

// The first call, made before anything is placed, changes nothing. After that the base moves by 6:
// five field columns plus a 12-pixel spacer. From base 0 the next field column starts at 6, and
// column 5 becomes the spacer. The row goes back to -1, ready for the next nyRaekke.
void TFeltBygger::nyKolonne()
{
    // Five grid columns per field column: label, field, "Medtag", "<", "?";
    // a little room before the next.
    if (m_base == 0 && m_row == 0 && m_col == 0)
        return;
    m_base += 6;
    m_grid->setColumnMinimumWidth(m_base - 1, 12);
    m_row = -1;
    m_col = 0;
}

// The validator allows digits only, plus one leading minus when fortegn is set. An empty string
// also passes, so the target can end up empty. The field is wide enough for "-999" and at most 8
// pixels wider.
QLineEdit *TFeltBygger::tal(const QString &label, QString *target, bool fortegn)
{
    QLineEdit *e = tekst(label, target);
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(fortegn ? QStringLiteral("-?[0-9]*") : QStringLiteral("[0-9]*")), e));
    visHeleTeksten(e, QStringLiteral("-999"));
    e->setMaximumWidth(e->minimumWidth() + 8);
    return e;
}

// Starts a new row with the label in column 0, as the field's buddy, and the field in column 1.
// The field takes an accessible name from the label only when it has no hint.
QLineEdit *TFeltBygger::tekst(const QString &label, QString *target, const QString &hint)
{
    nyRaekke();
    auto *l = new QLabel(label, m_grid->parentWidget());
    put(l);
    auto *e = new QLineEdit(*target, m_grid->parentWidget());
    l->setBuddy(e);
    if (!hint.isEmpty())
        e->setToolTip(hint);
    else
        e->setAccessibleName(labelName(label));  // no caption or hint of its own
    visHeleTeksten(e, *target);
    QObject::connect(e, &QLineEdit::textChanged, e, [target](const QString &t) { *target = t; });
    // The refresh sets the text only when it differs, so an unchanged field keeps its cursor and
    // fires no textChanged.
    m_vis.push_back([e, target] {
        if (e->text() != *target)
            e->setText(*target);
    });
    put(e);
    return e;
}

// Makes four digit-only fields in one holder in column 1, bound to target[0] to target[3] as top,
// right, bottom and left. The label's shortcut goes to the first field. For "padding: " the
// accessible names are "padding top", "padding right" and so on.
void TFeltBygger::talFire(const QString &label, std::array<QString, 4> *target)
{
    nyRaekke();
    auto *l = new QLabel(label, m_grid->parentWidget());
    put(l);
    auto *holder = new QWidget(m_grid->parentWidget());
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    static const char *const sider[] = {"top", "right", "bottom", "left"};
    for (int i = 0; i < 4; ++i) {
        auto *e = new QLineEdit((*target)[size_t(i)], holder);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        visHeleTeksten(e, QStringLiteral("999"));
        e->setMaximumWidth(e->minimumWidth());
        e->setAccessibleName(labelName(label) + u' ' + QLatin1String(sider[i]));
        if (i == 0)
            l->setBuddy(e);
        QObject::connect(e, &QLineEdit::textChanged, e, [target, i](const QString &t) { (*target)[size_t(i)] = t; });
        m_vis.push_back([e, target, i] {
            if (e->text() != (*target)[size_t(i)])
                e->setText((*target)[size_t(i)]);
        });
        row->addWidget(e);
    }
    put(holder);
}

// The starting index is the target's entry, or 0 if the target is not in the list. It is set
// before the connection, so building writes nothing into the record.
QComboBox *TFeltBygger::valg(const QString &label, const QStringList &entries, QString *target)
{
    nyRaekke();
    auto *l = new QLabel(label, m_grid->parentWidget());
    put(l);
    auto *c = new QComboBox(m_grid->parentWidget());
    l->setBuddy(c);
    c->addItems(entries);
    c->setAccessibleName(labelName(label));
    c->setCurrentIndex(std::max(0, int(entries.indexOf(*target))));
    QObject::connect(c, &QComboBox::currentTextChanged, c, [target](const QString &t) { *target = t; });
    // On refresh, a value that is not in the list shows as entry 0. Because the handler is
    // connected by then, a change of index writes that entry into the target.
    m_vis.push_back([c, target] { c->setCurrentIndex(std::max(0, c->findText(*target))); });
    put(c);
    return c;
}

TFarveFelt *TFeltBygger::farve(const QString &label, QString *target, const QString &hint)
{
    nyRaekke();
    auto *l = new QLabel(label, m_grid->parentWidget());
    put(l);
    auto *f = new TFarveFelt(target, hint, m_grid->parentWidget());
    l->setBuddy(f->edit());
    m_vis.push_back([f] { f->vis(); });
    put(f);
    return f;
}

// With ny, the box starts a new row and spans the label, field, "Medtag" and "<" columns;
// otherwise it goes into the current row's next column. The checked state is set before the
// connection, so building writes nothing back.
QCheckBox *TFeltBygger::flag(const QString &caption, bool *target, const QString &hint, bool ny)
{
    if (ny)
        nyRaekke();
    auto *b = new QCheckBox(caption, m_grid->parentWidget());
    b->setChecked(*target);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    QObject::connect(b, &QCheckBox::toggled, b, [target](bool on) { *target = on; });
    m_vis.push_back([b, target] { b->setChecked(*target); });
    if (ny) {
        // Across label, field, "Medtag" and "<": a long caption widens no column.
        m_grid->addWidget(b, m_row, m_base, 1, 4);
        // The next put would land in column 2, but medtag, nulstil and info each set their own
        // column.
        m_col = 2;
    } else {
        put(b);
    }
    return b;
}

QCheckBox *TFeltBygger::medtag(bool *target)
{
    // Always column 2 of the current row, with no new row, so it belongs to the field made just
    // before it.
    m_col = 2;
    return flag(QStringLiteral("Medtag"), target, QStringLiteral("Medtag"), false);
}

// Column 3. A click runs the action on the record and then refreshes all of this builder's fields,
// so the reset value shows at once. An empty hint gives the accessible name "Nulstil".
QToolButton *TFeltBygger::nulstil(const QString &hint, std::function<void()> action)
{
    m_col = 3;
    auto *b = new QToolButton(m_grid->parentWidget());
    b->setText(QStringLiteral("<"));
    b->setToolTip(hint);
    b->setAccessibleName(hint.isEmpty() ? QStringLiteral("Nulstil") : hint);
    QObject::connect(b, &QToolButton::clicked, b, [this, action] {
        action();
        vis();
    });
    put(b);
    return b;
}

// Column 4. A click passes the property name to the info callback given to the constructor.
QToolButton *TFeltBygger::info(const QString &egenskab)
{
    m_col = 4;
    auto *b = new QToolButton(m_grid->parentWidget());
    b->setText(QStringLiteral("?"));
    b->setToolTip(QStringLiteral("Information: ") + egenskab);
    QObject::connect(b, &QToolButton::clicked, b, [this, egenskab] { m_info(egenskab); });
    put(b);
    return b;
}

// A bold heading on a row of its own, across five columns. The text is escaped, so "<" or "&" show
// as written.
void TFeltBygger::overskrift(const QString &text)
{
    nyRaekke();
    auto *l = new QLabel(QStringLiteral("<b>") + text.toHtmlEscaped() + QStringLiteral("</b>"), m_grid->parentWidget());
    l->setAccessibleName(text);
    m_grid->addWidget(l, m_row, m_base, 1, 5);
}

// Runs the refresh closures in the order their fields were made.
void TFeltBygger::vis()
{
    for (auto &f : m_vis)
        f();
}

} // namespace taglund
