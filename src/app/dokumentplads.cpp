#include "app/dokumentplads.h"

#include <QChildEvent>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <algorithm>

namespace taglund {

namespace {
constexpr int kRamme = 8;
}

TDokumentPlads::TDokumentPlads(QMainWindow *main) : QObject(main), m_main(main)
{
    // Panels are made on first use: follow each as it joins the window.
    main->installEventFilter(this);
    for (QDockWidget *d : main->findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly))
        foelg(d);
}

void TDokumentPlads::fordel(int mangler, Side &left, Side &right)
{
    // What each side could give up, and what must go.
    const int spareLeft = std::max(0, left.width - left.minimum);
    const int spareRight = std::max(0, right.width - right.minimum);
    const int spare = spareLeft + spareRight;
    const int excess = std::min(mangler, spare);
    if (excess <= 0)
        return;
    const int fromLeft = int(qint64(excess) * spareLeft / spare);
    left.width -= fromLeft;
    right.width -= excess - fromLeft;
}

void TDokumentPlads::foelg(QDockWidget *d)
{
    if (d->property("taglundDokumentPlads").toBool())
        return;
    d->setProperty("taglundDokumentPlads", true);
    connect(d, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            senere();
    });
    // A panel that lays itself out wider after it was shown is measured again.
    d->installEventFilter(this);
    connect(d, &QDockWidget::dockLocationChanged, this, &TDokumentPlads::senere);
    connect(d, &QDockWidget::topLevelChanged, this, &TDokumentPlads::senere);
}

bool TDokumentPlads::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_main) {
        if (event->type() == QEvent::Resize)
            senere();
    } else {
        // A child is whole only once polished, which happens as it is first shown.
        if (event->type() == QEvent::ChildPolished) {
            if (auto *d = qobject_cast<QDockWidget *>(static_cast<QChildEvent *>(event)->child())) {
                foelg(d);
                senere();
            }
        } else if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
            senere();
        }
    }
    return QObject::eventFilter(watched, event);
}

void TDokumentPlads::senere()
{
    // Several panels appear and the window settles in one turn: measure once.
    if (std::exchange(m_planlagt, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_planlagt = false;
        tilpas();
    });
}

void TDokumentPlads::tilpas()
{
    if (!m_main->isVisible())
        return;
    QList<QDockWidget *> docks[2];
    Side sides[2];
    for (QDockWidget *d : m_main->findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!d->isVisible() || d->isFloating())
            continue;
        const Qt::DockWidgetArea a = m_main->dockWidgetArea(d);
        const int s = a == Qt::LeftDockWidgetArea ? 0 : a == Qt::RightDockWidgetArea ? 1 : -1;
        if (s < 0)
            continue;
        docks[s] << d;
        // Panels stacked on one side share its width.
        sides[s].width = std::max(sides[s].width, d->width());
        sides[s].minimum = std::max(sides[s].minimum, d->minimumSizeHint().width());
    }
    const Side before[2] = {sides[0], sides[1]};
    // Half the window for the documents, their frame and the panels' handles aside.
    QWidget *central = m_main->centralWidget();
    const int mangler = central ? (m_main->width() + 1) / 2 + kRamme - central->width() : 0;
    fordel(mangler, sides[0], sides[1]);
    QList<QDockWidget *> list;
    QList<int> widths;
    for (int s = 0; s < 2; ++s) {
        if (sides[s].width == before[s].width)
            continue;
        for (QDockWidget *d : docks[s]) {
            list << d;
            widths << sides[s].width;
        }
    }
    if (!list.isEmpty())
        m_main->resizeDocks(list, widths, Qt::Horizontal);
}

} // namespace taglund
