#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

namespace taglund::ui {

// Whether a window with this frame can be reached by the user: a stretch of
// its top edge, where the title bar is, lies on one of the screens. A place
// saved on a screen that is gone, or typed into a settings file, does not.
bool naasPaaSkaerm(const QRect &frame);

// A window's saved place when a window of `size` there can be reached,
// otherwise `standard`, the place it has when nothing was saved.
QPoint gemtPlads(const QPoint &saved, const QSize &size, const QPoint &standard);

} // namespace taglund::ui
