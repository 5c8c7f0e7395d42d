/*
 * A wrapping row layout in which place does all the arithmetic. It runs with apply false to
 * measure a height for heightForWidth and sizeHint, and with apply true from setGeometry to move
 * the items.
 */
#include "ui/flydelayout.h"

#include <QWidget>
#include <algorithm>

namespace taglund::ui {

TFlydeLayout::TFlydeLayout(QWidget *parent, int spacing) : QLayout(parent), m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

TFlydeLayout::~TFlydeLayout()
{
    // The layout owns its items. takeAt returns null past the end, which ends this loop once the
    // list is empty.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void TFlydeLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *TFlydeLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

int TFlydeLayout::heightForWidth(int width) const
{
    return place(QRect(0, 0, width, 0), false);
}

QSize TFlydeLayout::minimumSize() const
{
    // The widest item alone on its row.
    QSize size;
    for (const QLayoutItem *item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize TFlydeLayout::sizeHint() const
{
    // The widest of the rows of the preferred number of items.
    int width = 0, row = 0, inRow = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        // With a preferred count, a new row starts after that many visible items. For example, a
        // count of 2 with widths 30, 40 and 50 and spacing 2 gives rows of 72 and 50, so the hint
        // is 72 wide.
        if (m_perRow > 0 && inRow == m_perRow) {
            row = 0;
            inRow = 0;
        }
        row += item->sizeHint().width() + (inRow++ ? m_spacing : 0);
        width = std::max(width, row);
    }
    const QMargins m = contentsMargins();
    const int inner = width;
    return QSize(inner + m.left() + m.right(), place(QRect(0, 0, inner + m.left() + m.right(), 0), false));
}

void TFlydeLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    place(rect, true);
}

int TFlydeLayout::place(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize s = item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX))
                            .expandedTo(item->minimumSize());
        // The x > area.x() test keeps the first item of a row from wrapping, so an item wider than
        // the area sits alone on its row. With spacing 2, width 120 and items 50 wide, the third
        // item starts at 104; 104 + 50 passes 120, so it moves to a new row.
        if (x > area.x() && x + s.width() > area.x() + area.width()) {
            x = area.x();
            y += rowHeight + m_spacing;
            rowHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + m_spacing;
        rowHeight = std::max(rowHeight, s.height());
    }
    const QMargins m = contentsMargins();
    return y + rowHeight - rect.y() + m.bottom();
}

} // namespace taglund::ui
