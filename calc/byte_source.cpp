/*
 * Hands out a string's bytes from a moving offset, each read capped by buffer, piece and
 * remainder; 0 at the end.
 */
#include "calc/byte_source.h"

#include <algorithm>
#include <cstring>

namespace calc {

long StringSource::Read(char* buffer, std::size_t size) {
  const std::size_t count = std::min({size, piece_, text_.size() - offset_});
  std::memcpy(buffer, text_.data() + offset_, count);
  offset_ += count;
  return static_cast<long>(count);
}

}  // namespace calc
