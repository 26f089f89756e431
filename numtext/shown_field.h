// What a page shows in one field, as data: its symbol, the caption beside or
// above it, its unit, its hint, how its value becomes text and how a screen
// reader names it. The pages'
// descriptions (concrete/page.h, rebar/page.h) are tables of these; the
// window takes its captions, hints and accessible names from them, and the
// command line and exports their headings and units.
#pragma once

#include <string>
#include <string_view>

#include "numtext/text_format.h"

namespace numtext {

struct ShownField {
  std::string_view symbol;   // the engineering symbol, UTF-8: "fck", "γc", "As"
  std::string_view caption;  // the window's caption for it, exactly as shown
  std::string_view unit;     // "МПа", "см2"; empty for a pure number
  std::string_view hint;     // the window's hint (tooltip); empty where it has none
  TextFormat format;         // how its value becomes its text
  std::string_view english;  // the caption in English, for the command line's English tables
  // Its name as a screen reader says it, in words a listener understands:
  // units in full, as a synthesizer would otherwise spell "см2" letter by
  // letter or hear "ГПа" as "кпа", and no punctuation that speech reads out
  // as a word ("Кол-во" is heard "Кол дефис во"): "fck в мегапаскалях".
  std::string_view spoken;

  // The field's name for a screen reader or a heading: the symbol, then a
  // comma and the unit when it has one.
  //   {"fck", " fck, МПа", "МПа", ...}.Name() -> "fck, МПа";  γc -> "γc"
  std::string Name() const {
    std::string name(symbol);
    if (!unit.empty()) {
      name += ", ";
      name += unit;
    }
    return name;
  }
};

}  // namespace numtext
