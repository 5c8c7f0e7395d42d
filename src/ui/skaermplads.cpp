#include "ui/skaermplads.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace taglund::ui {

namespace {
// The part of the top edge that must be on a screen: enough to take hold
// of the title bar with the mouse.
constexpr int kGrebBredde = 40;
constexpr int kGrebHoejde = 8;
constexpr int kTitelHoejde = 24;
} // namespace

bool naasPaaSkaerm(const QRect &frame)
{
    if (frame.width() <= 0 || frame.height() <= 0)
        return false;
    const QRect titel(frame.topLeft(), QSize(frame.width(), std::min(frame.height(), kTitelHoejde)));
    const int bredde = std::min(kGrebBredde, titel.width());
    const int hoejde = std::min(kGrebHoejde, titel.height());
    for (QScreen *s : QGuiApplication::screens()) {
        const QRect paa = titel.intersected(s->availableGeometry());
        if (paa.width() >= bredde && paa.height() >= hoejde)
            return true;
    }
    return false;
}

QPoint gemtPlads(const QPoint &saved, const QSize &size, const QPoint &standard)
{
    return naasPaaSkaerm(QRect(saved, size.isValid() ? size : QSize(1, 1))) ? saved : standard;
}

} // namespace taglund::ui
