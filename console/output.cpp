/*
 * Writes bytes through the C library and reports a failure as an errno value. It also turns such a
 * code into a short reason for the user, in Russian or English.
 */
#include "console/output.h"

#include <cerrno>
#include <cstdio>
#include <string>

namespace console {

int WriteThroughLibrary(std::FILE* stream, std::string_view bytes) {
  // errno is cleared first so that a code left by an earlier call is not reported. If the library
  // fails without setting errno, EIO is returned.
  errno = 0;
  const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), stream);
  // Flushing here makes a full disk or a closed pipe show up on this call rather than at a later
  // write or at exit.
  const bool flushed = std::fflush(stream) == 0;
  if (written == bytes.size() && flushed && !std::ferror(stream)) return 0;
  const int error = errno != 0 ? errno : EIO;
  std::clearerr(stream);
  return error;
}

std::string WriteFailureReason(int error, bool russian) {
  struct Reason {
    int error;
    const char* english;
    const char* russian;
  };
  static constexpr Reason kReasons[] = {
      {EBADF, "the output is closed", "вывод закрыт"},
      {ENOSPC, "no space left on the device", "на устройстве нет места"},
#ifdef EDQUOT  // Windows' C library has no disk quota code
      {EDQUOT, "the disk quota is used up", "дисковая квота исчерпана"},
#endif
      {EFBIG, "the file is too large", "файл слишком велик"},
      {EPIPE, "the reading end of the pipe is closed", "читающий конец канала закрыт"},
      {EIO, "input/output error", "ошибка ввода-вывода"},
  };
  for (const Reason& reason : kReasons) {
    if (reason.error == error) return russian ? reason.russian : reason.english;
  }
  return (russian ? "ошибка записи " : "write error ") + std::to_string(error);
}

}  // namespace console
