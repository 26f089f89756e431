// lorit-calc: the concrete page and the bar calculator of Лорит on the
// command line. The Windows start-up: the wide command line as UTF-8, the
// standard streams in binary mode so that every byte is written as on
// Linux (lines end as each format says, not with an added CR), csv with the
// byte order mark that Windows spreadsheets look for, then the shared
// start-up of process.h.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "calc/process.h"

namespace {

std::string Utf8(const wchar_t* wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, out.data(), size, nullptr, nullptr);
  out.pop_back();  // the terminating null
  return out;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);

  std::vector<std::string> texts;
  for (int i = 1; i < argc; ++i) texts.push_back(Utf8(argv[i]));
  const std::vector<std::string_view> arguments(texts.begin(), texts.end());

  calc::Environment environment = calc::ProcessEnvironment();
  environment.csvByteOrderMark = true;
  return calc::RunOnStandardStreams(arguments, environment);
}
