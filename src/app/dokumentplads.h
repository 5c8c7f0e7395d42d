#pragma once
#include <QObject>
#include <QPointer>

class QDockWidget;
class QMainWindow;

namespace taglund {

// Keeps room to edit. The side panels docked at the left and right of the
// main window (the file box, the HTML panel) are made narrower, down to
// what they need, whenever one is shown or the window changes size and
// together they would take more than half of the window's width. A panel
// the user drags wider afterwards keeps its width until the next such change.
class TDokumentPlads : public QObject {
    Q_OBJECT
public:
    explicit TDokumentPlads(QMainWindow *main);

    // The widths the docked side panels get when the documents lack
    // `mangler` pixels of their half: each side gives up width in proportion
    // to what it has beyond its minimum, and never goes below it.
    struct Side {
        int width = 0;
        int minimum = 0;
    };
    static void fordel(int mangler, Side &left, Side &right);

    // Now, rather than when the events have settled.
    void tilpas();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void foelg(QDockWidget *d);
    void senere();

    QMainWindow *m_main;
    bool m_planlagt = false;
};

} // namespace taglund
