// Reading standard input and files with ReadFile; temporary files in the
// user's temporary folder. Paths come as UTF-8 (the
// start-up turns the wide command line into UTF-8) and are opened through
// the wide API, so any name the file system holds can be read.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "calc/byte_source.h"

namespace calc {
namespace {

// The errno that says the same as a Windows error, for the messages.
int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_INVALID_HANDLE:
      return EBADF;
    default:
      return EIO;
  }
}

class HandleSource : public ByteSource {
 public:
  HandleSource(HANDLE handle, bool owned) : handle_(handle), owned_(owned) {}
  ~HandleSource() override {
    if (owned_) CloseHandle(handle_);
  }
  HandleSource(const HandleSource&) = delete;
  HandleSource& operator=(const HandleSource&) = delete;

  long Read(char* buffer, std::size_t size) override {
    if (handle_ == nullptr || handle_ == INVALID_HANDLE_VALUE) return -EBADF;
    DWORD count = 0;
    const DWORD wanted = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
    if (ReadFile(handle_, buffer, wanted, &count, nullptr)) return static_cast<long>(count);
    const DWORD error = GetLastError();
    // The writing end of a pipe closed: the end of the input.
    if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return 0;
    return -ErrnoOf(error);
  }

 private:
  HANDLE handle_;
  bool owned_;
};

// A folder: Windows opens it as no file, Linux opens it and fails the first
// read; the program reports it as Linux does, as a file it cannot read.
class FolderSource : public ByteSource {
 public:
  long Read(char*, std::size_t) override { return -EISDIR; }
};

std::wstring Widen(const std::string& utf8) {
  const int length = static_cast<int>(utf8.size());
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, out.data(), size);
  return out;
}

}  // namespace

std::unique_ptr<ByteSource> StandardInput() {
  return std::make_unique<HandleSource>(GetStdHandle(STD_INPUT_HANDLE), false);
}

std::unique_ptr<ByteSource> OpenFile(const std::string& path, int& error) {
  const std::wstring wide = Widen(path);
  const HANDLE handle = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD failure = GetLastError();
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      return std::make_unique<FolderSource>();
    }
    error = ErrnoOf(failure);
    return nullptr;
  }
  return std::make_unique<HandleSource>(handle, true);
}

std::FILE* TemporaryFile(int& error) {
  // Not tmpfile(), which Windows' C library makes in the root of the current
  // drive, where a user may not write: a file in the user's temporary folder,
  // deleted by the system when closed.
  wchar_t folder[MAX_PATH + 1] = {};
  wchar_t name[MAX_PATH + 1] = {};
  if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"lor", 0, name) == 0) {
    error = ErrnoOf(GetLastError());
    return nullptr;
  }
  const HANDLE handle = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    error = ErrnoOf(GetLastError());
    DeleteFileW(name);
    return nullptr;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
  std::FILE* file = fd < 0 ? nullptr : _fdopen(fd, "w+b");
  if (file == nullptr) {
    error = errno != 0 ? errno : EIO;
    if (fd >= 0) {
      _close(fd);
    } else {
      CloseHandle(handle);
    }
  }
  return file;
}

}  // namespace calc
