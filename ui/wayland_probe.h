// Whether a Wayland compositor is there to talk to, asked without Qt's
// Wayland plugin, so that start-up can tell a missing plugin from a missing
// display.
#pragma once

#include <QByteArray>

namespace ui {

// Whether a Wayland compositor accepts connections on `display` (a socket
// path, or a name inside XDG_RUNTIME_DIR), or the compositor handed this
// process a connection in WAYLAND_SOCKET. Always false on Windows, which
// has no Wayland.
//   WaylandCompositorAnswers("wayland-0") with weston running there -> true
bool WaylandCompositorAnswers(const QByteArray& display);

}  // namespace ui
