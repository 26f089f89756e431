#include "ui/platform_start.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "console/locale_environment.h"
#include "console/output.h"
#include "ui/command_line.h"
#include "ui/wayland_probe.h"

namespace ui {
namespace {

constexpr char kNoDisplayEnglish[] =
    "Лорит needs a graphical display, and none could be opened: DISPLAY and\n"
    "WAYLAND_DISPLAY are not set, or the display they name does not answer.\n"
    "Start it from a desktop session, over SSH with X forwarding (ssh -X), or\n"
    "inside a virtual display: xvfb-run -a lorit\n";

constexpr char kNoDisplayRussian[] =
    "Программе «Лорит» нужен графический дисплей, а открыть его не удалось:\n"
    "переменные DISPLAY и WAYLAND_DISPLAY не заданы или названный в них\n"
    "дисплей не отвечает. Запустите программу в графическом сеансе, по SSH\n"
    "с пересылкой X (ssh -X) или на виртуальном дисплее: xvfb-run -a lorit\n";

// %1 the Wayland display, %2 the platform plugin Qt looked for.
constexpr char kNoWaylandPluginEnglish[] =
    "Лорит cannot open the Wayland display %1: Qt's Wayland platform plugin\n"
    "(\"%2\") is not installed. Install the package qt6-wayland\n"
    "(sudo apt install qt6-wayland on Debian and Ubuntu).\n";

constexpr char kNoWaylandPluginRussian[] =
    "Программа «Лорит» не может открыть дисплей Wayland %1: не установлен\n"
    "модуль платформы Wayland для Qt («%2»). Установите пакет qt6-wayland\n"
    "(в Debian и Ubuntu: sudo apt install qt6-wayland).\n";

// Qt's words when a platform plugin is not installed at all.
constexpr char kPluginNotFound[] = "Could not find the Qt platform plugin \"";

// Qt's messages held back while the platform starts, to be passed on once it
// is up: the type, the category and the text.
struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};
// Guarded by heldMutex: the platform may log from its own threads. The lock
// is held only to add a message or to copy them out, never while calling
// into Qt, which may log and so come back here.
std::vector<HeldMessage> heldMessages;
std::mutex heldMutex;
QtMessageHandler previousHandler = nullptr;
// The user's language and character set for the messages, read by the
// guard's constructor during single-threaded start-up: the handler may run
// on the platform's threads, where reading the locale is not safe.
struct UserVoice {
  bool russian = false;
  std::string codeset = "UTF-8";
} user;

// The platform plugin a held message says is not installed, or nothing.
QString MissingPlugin(const HeldMessage& message) {
  const QLatin1String prefix(kPluginNotFound);
  if (!message.text.startsWith(prefix)) return {};
  const qsizetype end = message.text.indexOf(u'"', prefix.size());
  return end < 0 ? QString() : message.text.mid(prefix.size(), end - prefix.size());
}

bool IsWaylandPlugin(const QString& plugin) { return plugin.startsWith(QLatin1String("wayland")); }

// Whether Qt's messages say that the window system itself could not be
// reached (X11: "could not connect to display"; Wayland: no wl_display),
// rather than, say, a platform plugin named on the command line missing.
bool DisplayUnreachable(const std::vector<HeldMessage>& held) {
  for (const HeldMessage& message : held) {
    if (message.text.contains(QLatin1String("could not connect to display"), Qt::CaseInsensitive) ||
        message.text.contains(QLatin1String("wl_display"))) {
      return true;
    }
  }
  return false;
}

// The Wayland display a client of this session would open, as the Wayland
// library names it: WAYLAND_DISPLAY, "wayland-0" when it is not set.
QByteArray WaylandDisplayName() {
  const QByteArray name = qgetenv("WAYLAND_DISPLAY");
  return name.isEmpty() ? QByteArrayLiteral("wayland-0") : name;
}

// Writes a UTF-8 text to standard error in the locale's character set; a
// failed write has nowhere else to go.
void WriteError(const QString& text) {
  (void)console::WriteAll(stderr, console::ToCharset(text.toStdString(), user.codeset));
}

// The platform could not be opened: says why and ends the program. Nothing
// has been shown yet, so nothing is lost by skipping the destructors.
[[noreturn]] void EndWithoutPlatform(const std::vector<HeldMessage>& held) {
  const bool russian = user.russian;
  QString waylandPlugin;
  for (const HeldMessage& message : held) {
    const QString plugin = MissingPlugin(message);
    if (IsWaylandPlugin(plugin)) waylandPlugin = plugin;
  }
  bool ours = true;
  if (!waylandPlugin.isEmpty() && WaylandCompositorAnswers(WaylandDisplayName())) {
    // The compositor is there; only the plugin to talk to it is not.
    const char* text = russian ? kNoWaylandPluginRussian : kNoWaylandPluginEnglish;
    WriteError(
        QString::fromUtf8(text).arg(QString::fromLocal8Bit(WaylandDisplayName()), waylandPlugin));
  } else if (DisplayUnreachable(held)) {
    WriteError(QString::fromUtf8(russian ? kNoDisplayRussian : kNoDisplayEnglish));
  } else {
    ours = false;
  }
  if (!ours || qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS")) {
    QString qtWords;
    for (const HeldMessage& message : held) qtWords += message.text + u'\n';
    WriteError(qtWords);
  }
  std::_Exit(kExitNoDisplay);
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::vector<HeldMessage> held;
  {
    const std::lock_guard<std::mutex> lock(heldMutex);
    heldMessages.push_back({type, QByteArray(context.category), text});
    // Qt gives up on the platform with a fatal message and would abort.
    if (type != QtFatalMsg) return;
    held = heldMessages;
  }
  EndWithoutPlatform(held);
}

}  // namespace

PlatformStartGuard::PlatformStartGuard() {
  const console::LocaleEnvironment locale = console::ProcessEnvironment();
  user = {console::ReadsRussian(locale), console::LocaleCodeset(locale)};
  previousHandler = qInstallMessageHandler(&HoldOrEnd);
}

PlatformStartGuard::~PlatformStartGuard() {
  qInstallMessageHandler(previousHandler);
  std::vector<HeldMessage> held;
  {
    const std::lock_guard<std::mutex> lock(heldMutex);
    held = std::exchange(heldMessages, {});
  }
  // Qt tries Wayland first in a Wayland session; where its plugin is not
  // installed it goes on to X11 through XWayland, and its note about the
  // missing plugin would greet the user on every start.
  const bool debugPlugins = qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS");
  for (const HeldMessage& message : held) {
    if (!debugPlugins && IsWaylandPlugin(MissingPlugin(message))) continue;
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
}

}  // namespace ui
