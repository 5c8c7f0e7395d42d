#pragma once
#include <QLayout>
#include <QList>

namespace taglund::ui {

// Lays its items out in rows, left to right, starting a new row where the
// next item would pass the right edge. A row of buttons in a side panel then
// asks only for the width of its widest button, and a narrow panel shows
// every button on more rows instead of pushing the documents aside.
class TFlydeLayout : public QLayout {
public:
    explicit TFlydeLayout(QWidget *parent = nullptr, int spacing = 2);
    ~TFlydeLayout() override;

    // The width asked for when there is room: this many items a row (0: all
    // on one row). The layout still wraps at any width down to its widest item.
    void setPreferredPerRow(int n) { m_perRow = n; invalidate(); }

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in rect (moves them when apply) and returns the height used.
    int place(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
    int m_spacing;
    int m_perRow = 0;
};

} // namespace taglund::ui
