// Asking a Wayland compositor's Unix socket for a connection.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QtGlobal>
#include <algorithm>

#include "ui/wayland_probe.h"

namespace ui {

bool WaylandCompositorAnswers(const QByteArray& display) {
  // A socket handed over in WAYLAND_SOCKET counts as an answer without being tried.
  if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) return true;
  QByteArray path = display;
  // A relative name lies inside XDG_RUNTIME_DIR; without that variable there is nowhere to look.
  if (!display.startsWith('/')) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return false;
    path = runtime + '/' + display;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The zero-initialised address supplies the terminating zero, so the path must be shorter than
  // sun_path.
  if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return false;
  std::copy(path.cbegin(), path.cend(), address.sun_path);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool answers =
      ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;  // NOLINT
  ::close(fd);
  return answers;
}

}  // namespace ui
