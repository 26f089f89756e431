// Windows has no Wayland compositor to ask.
#include "ui/wayland_probe.h"

namespace ui {

bool WaylandCompositorAnswers(const QByteArray&) { return false; }

}  // namespace ui
