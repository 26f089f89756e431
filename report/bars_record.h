// The calculator's record built a group at a time: what BarsRecord makes
// whole for the page's five groups, and lorit-calc streams for a schedule of
// any length, whose groups are never all held.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "rebar/calculator.h"
#include "report/record.h"

namespace report {

class BarsRecordBuilder {
 public:
  explicit BarsRecordBuilder(char separator) : separator_(separator) {}

  // One group's part of the record: its row of the inputs table, with its
  // mark second (InputRow drops it when no group has one), and its four
  // values ai, mi, Asi and Mi.
  struct GroupPart {
    std::vector<std::string> input;
    std::array<Value, 4> values;
  };

  // Works out the next group as the page does (rebar::WorkOut): an unreadable
  // count or length is "0" and counts as 0. Its count and length are put
  // into the formulas as the numbers used, in their shortest texts (7 for a
  // typed "07"). Throws std::out_of_range for a diameter index outside 0..22.
  //   first Add({6, "07", "1000"}, "К1") under ',' -> input {"1", "К1", "12", "07", "1000"},
  //     values a1 "1,131", m1 "0,888", As1 "1,131 · 7" = "7,917",
  //     M1 "0,888 · 7 · 1000 · 0,001" = "6,216"
  GroupPart Add(const rebar::GroupInput& group, std::string_view mark);

  // The groups added so far.
  std::size_t Count() const { return totals_.Count(); }
  // Whether any group added so far has a mark.
  bool AnyMark() const { return anyMark_; }

  // The record's title and subject and the inputs' header, with the mark
  // column when AnyMark(); no rows and no values.
  Record Head() const;
  // A group's input row as the inputs table has it: without its mark unless
  // AnyMark().
  std::vector<std::string> InputRow(std::vector<std::string> input) const;
  // The totals As and M as sums of the groups added (rebar::Totals), each
  // listing the group texts put into it that are rounded, that is not the
  // exact product of their own substitution (at most the first five; the
  // rest are counted for the note).
  std::array<Value, 2> TotalValues() const;
  // The notes: the one on rounded substitutions when any total has one.
  std::vector<std::string> Notes() const;

 private:
  // A sum's terms as its formula and substitution write them: all of up to
  // five, else the first and the last.
  struct Terms {
    std::vector<std::string> symbols;
    std::vector<std::string> texts;
    std::string lastSymbol;
    std::string lastText;
    std::vector<std::string> rounded;
    std::size_t moreRounded = 0;

    void Add(std::string symbol, std::string text, bool isRounded);
  };

  char separator_;
  bool anyMark_ = false;
  rebar::Totals totals_;
  Terms areas_;
  Terms masses_;
};

}  // namespace report
