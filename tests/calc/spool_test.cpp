// Lines that wait for the end of a schedule: the same lines back in order,
// whether they stayed in memory or went to a temporary file.
#include "calc/spool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Replayed(calc::Spool& spool, int& error) {
  std::vector<std::string> lines;
  error = spool.Replay([&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

TEST(SpoolTest, LinesComeBackInOrderFromMemoryOrFile) {
  // Empty lines, and lines longer than a read of the file.
  const std::vector<std::string> lines{"a\tb", "", std::string(200000, 'x'), "К1", "", "last"};
  // No room at all, room for some lines, room for every line.
  for (const std::size_t memory : {std::size_t{0}, std::size_t{10}, std::size_t{1} << 20}) {
    calc::Spool spool(memory);
    for (const std::string& line : lines) spool.Append(line);
    int error = -1;
    EXPECT_EQ(Replayed(spool, error), lines) << "memory " << memory;
    EXPECT_EQ(error, 0);
    EXPECT_EQ(spool.Error(), 0);
  }
}

TEST(SpoolTest, NothingAppendedIsNothingReplayed) {
  calc::Spool spool(0);
  int error = -1;
  EXPECT_TRUE(Replayed(spool, error).empty());
  EXPECT_EQ(error, 0);
}

}  // namespace
