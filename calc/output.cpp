/*
 * Hands held bytes to the destination at most until the first delivery failure, whose errno is
 * kept for good.
 */
#include "calc/output.h"

#include "console/output.h"

namespace calc {

int Output::Flush() {
  if (error_ == 0 && !buffer_.empty()) error_ = Deliver(buffer_);
  // Cleared even after a failure, so held bytes are dropped rather than retried.
  buffer_.clear();
  return error_;
}

int StreamOutput::Deliver(std::string_view bytes) { return console::WriteAll(stream_, bytes); }

}  // namespace calc
