// The Windows side of console/output.h. Texts reach a console as UTF-16
// through WriteConsoleW, whatever its code page, and files and pipes as
// UTF-8, so the program's texts are always UTF-8.
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "console/output.h"

namespace console {
namespace {

// The console behind a stream, or nullptr when it goes to a file or a pipe.
HANDLE ConsoleOf(std::FILE* stream) {
  const int fd = _fileno(stream);
  if (fd < 0) return nullptr;
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));  // NOLINT
  DWORD mode = 0;
  if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return nullptr;
  return handle;
}

// The text as UTF-16; a byte that is not valid UTF-8 becomes U+FFFD.
std::wstring Widen(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int length = static_cast<int>(utf8.size());
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(std::max(size, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, out.data(), size);
  return out;
}

int WriteConsole(HANDLE console, std::string_view utf8) {
  const std::wstring text = Widen(utf8);
  std::size_t done = 0;
  while (done < text.size()) {
    // The console takes a limited amount at a time.
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 8192));
    DWORD written = 0;
    if (!WriteConsoleW(console, text.data() + done, piece, &written, nullptr) || written == 0) {
      return EIO;
    }
    done += written;
  }
  return 0;
}

}  // namespace

std::string LocaleCodeset(const LocaleEnvironment&) { return "UTF-8"; }

// The program's texts are UTF-8 here (LocaleCodeset), and Windows has no
// converter by the C library's names: the text is left as it is, as the
// contract says for a set that cannot be converted to.
std::string ToCharset(std::string_view utf8, const std::string&) { return std::string(utf8); }

// Arguments come from the wide command line as UTF-8 already.
std::string FromCharset(std::string_view text, const std::string&) { return std::string(text); }

int WriteAll(std::FILE* stream, std::string_view bytes) {
  if (stream == nullptr) return EBADF;
  if (const HANDLE console = ConsoleOf(stream)) {
    // Whatever the C library still holds for the stream goes first.
    std::fflush(stream);
    return WriteConsole(console, bytes);
  }
  return WriteThroughLibrary(stream, bytes);
}

}  // namespace console
