// The POSIX side of console/output.h: the C library's locale and iconv.
#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <string>

#include "console/output.h"

namespace console {
namespace {

bool IsUtf8(std::string_view codeset) {
  return codeset == "UTF-8" || codeset == "utf-8" || codeset == "UTF8" || codeset == "utf8";
}

// The length of the UTF-8 sequence that starts with `lead`; 1 for a byte
// that cannot start one, so that it is skipped alone.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

// Owns an iconv descriptor.
class Converter {
 public:
  Converter(const std::string& to, const char* from) : cd_(iconv_open(to.c_str(), from)) {}
  ~Converter() { Close(); }

  // Opens the descriptor anew for another pair of sets.
  void Open(const std::string& to, const char* from) {
    Close();
    cd_ = iconv_open(to.c_str(), from);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }  // NOLINT
  iconv_t Get() const { return cd_; }

 private:
  void Close() {
    if (Valid()) iconv_close(cd_);
    cd_ = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
  }

  iconv_t cd_;
};

}  // namespace

std::string LocaleCodeset(const LocaleEnvironment& env) {
  // NOLINTNEXTLINE(concurrency-mt-unsafe): start-up only, before any thread
  if (std::setlocale(LC_CTYPE, "") != nullptr) return nl_langinfo(CODESET);
  std::string named = CodesetOf(CtypeLocale(env));
  return named.empty() ? std::string("UTF-8") : named;
}

std::string ToCharset(std::string_view utf8, const std::string& codeset) {
  if (IsUtf8(codeset)) return std::string(utf8);
  // The C library's transliteration first: a character the set lacks is
  // written as its nearest look-alike where there is one (« as <<, — as --);
  // a converter without it marks the character instead.
  Converter converter(codeset + "//TRANSLIT", "UTF-8");
  if (!converter.Valid()) converter.Open(codeset, "UTF-8");
  if (!converter.Valid()) return std::string(utf8);

  std::string out;
  out.reserve(utf8.size());
  char buffer[4096];
  // iconv's signature takes a non-const pointer; the input is not written.
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  constexpr auto kFailed = static_cast<std::size_t>(-1);
  while (inLeft > 0) {
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    const bool failed = iconv(converter.Get(), &in, &inLeft, &to, &toLeft) == kFailed;
    const int error = failed ? errno : 0;
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    if (error == EILSEQ || error == EINVAL) {
      // A character the set lacks, or bytes that are not UTF-8: one '?'
      // for the whole sequence, and on with the rest.
      const std::size_t skip = std::min(SequenceLength(static_cast<unsigned char>(*in)), inLeft);
      in += skip;
      inLeft -= skip;
      out += '?';
    } else if (failed && error != E2BIG) {
      break;
    }
  }
  // A stateful set (ISO-2022-JP, say) ends in its initial shift state.
  char* to = buffer;
  std::size_t toLeft = sizeof buffer;
  if (iconv(converter.Get(), nullptr, nullptr, &to, &toLeft) != kFailed) {
    out.append(buffer, static_cast<std::size_t>(to - buffer));
  }
  return out;
}

std::string FromCharset(std::string_view text, const std::string& codeset) {
  if (IsUtf8(codeset)) return std::string(text);
  Converter converter("UTF-8", codeset.c_str());
  if (!converter.Valid()) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  char buffer[4096];
  char* in = const_cast<char*>(text.data());  // iconv does not write it
  std::size_t inLeft = text.size();
  constexpr auto kFailed = static_cast<std::size_t>(-1);
  while (inLeft > 0) {
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    const bool failed = iconv(converter.Get(), &in, &inLeft, &to, &toLeft) == kFailed;
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    if (failed && errno != E2BIG) return std::string(text);  // not in that set after all
  }
  return out;
}

int WriteAll(std::FILE* stream, std::string_view bytes) {
  if (stream == nullptr) return EBADF;
  return WriteThroughLibrary(stream, bytes);
}

}  // namespace console
