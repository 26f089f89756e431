/*
 * Builds every text lorit-calc shows the user: help, version and the messages for wrong arguments
 * and bad input, each in English or Russian as the Voice says. A problem message starts with
 * kProgram, often then a place (path:line, or a command-line group), then the problem, and ends
 * with a line break. Texts taken from input go through Quoted, which replaces control characters
 * and cuts long texts, so a message stays on one line. Lists of accepted values come from the
 * concrete and bar tables, so a message names what would have been taken. Nothing is kept between
 * calls.
 */
#include "calc/messages.h"

#include <cerrno>
#include <cstring>

#include "calc/version.h"
#include "concrete/class_table.h"
#include "console/argument_messages.h"
#include "console/output.h"
#include "rebar/bar_table.h"

namespace calc {
namespace {

// Starts every problem message, so each names the program.
constexpr std::string_view kProgram = "lorit-calc: ";
// Longer texts are cut in a message; a schedule's line may be up to 1 MiB.
constexpr std::size_t kShownCharacters = 60;

// Both texts are always given; only the voice picks which one is returned.
const char* Pick(const Voice& voice, const char* english, const char* russian) {
  return voice.russian ? russian : english;
}

// The text as a message shows it: control characters as '?', and cut
// after kShownCharacters characters with "...".
std::string Shown(std::string_view text) {
  std::string out;
  std::size_t characters = 0;
  for (const char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
    // Only bytes that start a character are counted, so a character is never cut in two: with 65
    // ASCII letters, the 61st letter brings characters to 61, "..." is appended and the loop stops
    // with 60 letters kept.
    if ((c & 0xC0) != 0x80 && ++characters > kShownCharacters) {
      out += "...";
      break;
    }
    // Bytes from 0x80 up pass unchanged, so multibyte characters survive; only ASCII control bytes
    // and DEL become '?'.
    out += (c < 0x20 || c == 0x7F) ? '?' : static_cast<char>(c);
  }
  return out;
}

std::string Quoted(std::string_view text, const Voice& voice) {
  // English quotes with apostrophes; Russian with guillemets when the voice allows them, else with
  // straight double quotes.
  const std::string_view open = !voice.russian ? "'" : (voice.guillemets ? "«" : "\"");
  const std::string_view close = !voice.russian ? "'" : (voice.guillemets ? "»" : "\"");
  std::string quoted(open);
  // The text always goes through Shown, so a mark or file name from input cannot break the
  // message's line.
  quoted += Shown(text);
  quoted += close;
  return quoted;
}

// "first, second and third" style lists are not needed: every list here is
// data, joined by `between`.
std::string Joined(const std::vector<std::string>& items, std::string_view between) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += between;
    out += items[i];
  }
  return out;
}

// Why a file could not be opened or read, in the user's language (write
// failures have console::WriteFailureReason).
std::string ReadFailureReason(int error, const Voice& voice) {
  // Russian has its own texts for six error numbers; any other falls through to the texts below.
  if (voice.russian) {
    switch (error) {
      case ENOENT:
        return "нет такого файла или каталога";
      case EACCES:
        return "доступ запрещён";
      case EISDIR:
        return "это каталог";
      case ENOTDIR:
        return "часть пути не является каталогом";
      case EIO:
        return "ошибка ввода-вывода";
      case EBADF:
        return "поток закрыт";
      default:
        break;
    }
  }
  // EBADF is worded for a closed stream, which is what main's held standard descriptors report
  // when used.
  if (error == EBADF) return "the stream is closed";
  // Other numbers take the C library's text, whose language follows the C library rather than the
  // voice.
  return std::strerror(error);  // NOLINT(concurrency-mt-unsafe): one thread
}

std::string FileName(std::string_view file, const Voice& voice) {
  // The name "-" stands for standard input, as --file - does.
  if (file == "-") return Pick(voice, "standard input", "стандартный ввод");
  return std::string(file);
}

std::string PlacePrefix(const Place& place, const Voice& voice) {
  // A place with a file reads "path:line: "; one without is a group from the command line, shown
  // as group, its number and the quoted group text, such as group 2 '12:10:6000': .
  if (!place.file.empty()) {
    return FileName(place.file, voice) + ":" + std::to_string(place.line) + ": ";
  }
  return std::string(Pick(voice, "group ", "группа ")) + std::to_string(place.groupNumber) + " " +
         Quoted(place.group, voice) + ": ";
}

std::string HeaderRule(const Voice& voice) {
  // The Russian rule names the Russian header words and quotes "Длина, мм" because it holds a
  // comma; the English rule names the English words.
  return voice.russian
             ? "в заголовке должны быть столбцы Диаметр, Кол-во и " + Quoted("Длина, мм", voice) +
                   " (и, если нужно, Марка), разделённые табуляцией, " + Quoted(";", voice) +
                   " или " + Quoted(",", voice)
             : "the header must name the columns diameter, count and length (and "
               "optionally mark), separated by tabs, ';' or ','";
}

// A complaint shared with the window's command line, around the argument.
std::string Around(console::ArgumentProblem problem, const std::string& quoted,
                   const Voice& voice) {
  // The words come from console and wrap the quoted argument, so both command lines complain
  // alike.
  const console::ArgumentWords words = console::ArgumentProblemWords(problem, voice.russian);
  return std::string(words.before) + quoted + std::string(words.after);
}

// The names --format takes: "text, tsv, csv, json or report".
std::string FormatList(const Voice& voice) {
  std::string list;
  for (std::size_t i = 0; i < kFormatNames.size(); ++i) {
    // Items are joined by ", " except before the last, which gets " or "; with five names, i = 4
    // is the only index where i + 1 < size fails.
    if (i > 0) list += i + 1 < kFormatNames.size() ? ", " : Pick(voice, " or ", " или ");
    list += kFormatNames[i].name;
  }
  return list;
}

}  // namespace

std::string HelpText(const Voice& voice, char defaultSeparator) {
  // The default separator is put into the help, so it shows the value this run would use without
  // --separator.
  const std::string separator(1, defaultSeparator);
  if (voice.russian) {
    return "Использование: lorit-calc concrete КЛАСС [МАРКА] [--plain] [параметры]\n"
           "               lorit-calc bars [ГРУППА...] [--file ФАЙЛ] [--summary] [параметры]\n"
           "Цифры окна " +
           Quoted("Лорит", voice) +
           " в командной строке: характеристики бетона заданного класса,\n"
           "площадь и масса групп стержней или целой спецификации.\n"
           "\n"
           "concrete КЛАСС [МАРКА]  КЛАСС как в списке классов (C25/30); МАРКА по\n"
           "                        удобоукладываемости (П2, Ж1, СЖ2, РК4) или строка списка\n"
           "                        (\"П1, П2\", по умолчанию)\n"
           "  --plain               бетон без армирования (по умолчанию железобетон)\n"
           "bars ГРУППА...          каждая ГРУППА — ДИАМЕТР:КОЛ-ВО:ДЛИНА, например 12:10:6000\n"
           "                        (диаметр в мм, как в списке; длина в мм)\n"
           "  --file ФАЙЛ           группы из файла спецификации; - — стандартный ввод\n"
           "  --summary             по строке на каждый диаметр, затем итог (не вместе\n"
           "                        с --format report)\n"
           "\n"
           "Параметры:\n"
           "  --format ФОРМАТ       text (по умолчанию), tsv, csv, json или report;\n"
           "                        report — запись расчёта в Markdown, как в отчёте PDF\n"
           "                        окна: формулы, подстановки, результаты, источники\n"
           "  --separator , | .     десятичный разделитель при чтении и записи\n"
           "                        (по умолчанию как в окне программы, здесь " +
           separator +
           ")\n"
           "  --help                показать эту справку и выйти\n"
           "  --version             показать версию и выйти\n"
           "\n"
           "Первая строка файла спецификации называет столбцы: Диаметр, Кол-во,\n"
           "\"Длина, мм\" и, если нужно, Марка (или diameter, count, length, mark),\n"
           "через табуляцию, ';' или ','. Пустые строки и строки, начинающиеся с '#',\n"
           "пропускаются.\n"
           "\n"
           "Код завершения: 0 при успехе, 1 при неверных данных или ошибке записи,\n"
           "2 при неверном аргументе. Примеры — на странице руководства lorit-calc(1).\n";
  }
  return "Usage: lorit-calc concrete CLASS [GRADE] [--plain] [options]\n"
         "       lorit-calc bars [GROUP...] [--file PATH] [--summary] [options]\n"
         "The digits of the Лорит window on the command line: the characteristics of a\n"
         "concrete class, and the area and mass of bar groups or of a whole schedule.\n"
         "\n"
         "concrete CLASS [GRADE]  CLASS as the class list shows it (C25/30); GRADE a\n"
         "                        workability mark (П2, Ж1, СЖ2, РК4) or a list entry\n"
         "                        (\"П1, П2\", the default)\n"
         "  --plain               plain concrete (default: reinforced)\n"
         "bars GROUP...           each GROUP is DIAMETER:COUNT:LENGTH, such as 12:10:6000\n"
         "                        (diameter in mm as the list shows it, length in mm)\n"
         "  --file PATH           read the groups from a schedule file; - is standard input\n"
         "  --summary             one line per diameter used, then the total (not with\n"
         "                        --format report)\n"
         "\n"
         "Options:\n"
         "  --format FORMAT       text (default), tsv, csv, json or report; report is\n"
         "                        the calculation record in Markdown, as in the window's\n"
         "                        PDF report: formulas, substitutions, results, sources\n"
         "  --separator , | .     decimal separator for reading and writing\n"
         "                        (default: the window's, here " +
         separator +
         ")\n"
         "  --help                show this help and exit\n"
         "  --version             show the version and exit\n"
         "\n"
         "A schedule file starts with a header naming its columns: diameter, count,\n"
         "length and optionally mark (or Диаметр, Кол-во, \"Длина, мм\", Марка), separated\n"
         "by tabs, ';' or ','. Empty lines and lines starting with '#' are skipped.\n"
         "\n"
         "Exit status: 0 on success, 1 on bad input or a failed write, 2 on a wrong\n"
         "argument. The manual page lorit-calc(1) has examples.\n";
}

std::string VersionText() { return std::string("lorit-calc ") + kVersion + "\n"; }

std::string UsageMessage(const UsageError& error, const Voice& voice) {
  // The subject is quoted once up front; some problems, such as NoCommand and NoGroups, do not
  // name it.
  const std::string subject = Quoted(error.subject, voice);
  std::string problem;
  switch (error.problem) {
    case UsageProblem::UnknownOption:
      problem = Around(console::ArgumentProblem::UnknownOption, subject, voice);
      break;
    case UsageProblem::ValueForFlag:
      problem = Around(console::ArgumentProblem::TakesNoValue, subject, voice);
      break;
    case UsageProblem::MissingValue:
      problem = Around(console::ArgumentProblem::NeedsValue, subject, voice);
      break;
    case UsageProblem::UnknownFormat:
      problem = Pick(voice, "unknown format ", "неизвестный формат ") + subject + " (" +
                FormatList(voice) + ")";
      break;
    case UsageProblem::UnknownSeparator:
      problem = voice.russian ? "десятичный разделитель — " + Quoted(",", voice) + " или " +
                                    Quoted(".", voice) + ", а не " + subject
                              : "the decimal separator is ',' or '.', not " + subject;
      break;
    case UsageProblem::NoCommand:
      problem = Pick(voice, "say what to compute: concrete CLASS or bars GROUP...",
                     "укажите, что вычислить: concrete КЛАСС или bars ГРУППА...");
      break;
    case UsageProblem::UnknownCommand:
      problem = voice.russian ? "неизвестная команда " + subject + " (concrete или bars)"
                              : "unknown command " + subject + " (concrete or bars)";
      break;
    case UsageProblem::MissingClass:
      problem = Pick(voice, "concrete needs a class, such as C25/30",
                     "команде concrete нужен класс бетона, например C25/30");
      break;
    case UsageProblem::ExtraArgument:
      problem = Around(console::ArgumentProblem::UnexpectedArgument, subject, voice);
      break;
    case UsageProblem::OptionNotForCommand: {
      // Only --plain is taken as a concrete option; any other subject here is named as an option
      // of bars.
      const bool concreteOption = error.subject == "--plain";
      problem = voice.russian ? "параметр " + subject + " относится к команде " +
                                    (concreteOption ? "concrete" : "bars")
                              : "option " + subject + " belongs to the command " +
                                    (concreteOption ? "concrete" : "bars");
      break;
    }
    case UsageProblem::MalformedGroup:
      problem = voice.russian
                    ? "группа записывается как ДИАМЕТР:КОЛ-ВО:ДЛИНА, например "
                      "12:10:6000, а не " +
                          subject
                    : "a group is DIAMETER:COUNT:LENGTH, such as 12:10:6000, not " + subject;
      break;
    case UsageProblem::NoGroups:
      problem = Pick(voice, "bars needs groups (DIAMETER:COUNT:LENGTH) or --file",
                     "команде bars нужны группы (ДИАМЕТР:КОЛ-ВО:ДЛИНА) или --file");
      break;
    case UsageProblem::GroupsAndFile:
      problem = Pick(voice, "give groups or --file, not both",
                     "укажите группы или --file, но не то и другое");
      break;
    case UsageProblem::FileTwice:
      problem = voice.russian ? "параметр " + subject + " указан дважды"
                              : "option " + subject + " is given twice";
      break;
    case UsageProblem::SummaryInReport:
      problem = voice.russian ? "параметр " + subject +
                                    " не сочетается с --format report: отчёт содержит каждую "
                                    "группу и итог"
                              : "option " + subject +
                                    " does not go with --format report: the report holds every "
                                    "group and the total";
      break;
  }
  // Every usage message ends with the pointer to the help, after the problem's own line.
  return std::string(kProgram) + problem + "\n" + console::HelpPointer("lorit-calc", voice.russian);
}

std::string UnknownClassMessage(std::string_view label, const Voice& voice) {
  // The class list is taken from the class table, so the message names every class the table
  // holds.
  const std::string classes = Joined(concrete::ConcreteClassTable::ClassLabels(), ", ");
  return std::string(kProgram) +
         (voice.russian ? "неизвестный класс бетона " + Quoted(label, voice) + "; классы: "
                        : "unknown concrete class " + Quoted(label, voice) + "; the classes are ") +
         classes + "\n";
}

std::string UnknownGradeMessage(std::string_view grade, const Voice& voice) {
  // Entries are joined with "; " because an entry may itself hold a comma, as "П1, П2" does.
  const std::string grades = Joined(concrete::ConcreteClassTable::GradeEntries(), "; ");
  if (voice.russian) {
    return std::string(kProgram) + "неизвестная марка по удобоукладываемости " +
           Quoted(grade, voice) + "; марки: " + grades + " (достаточно одной марки, например П2)\n";
  }
  return std::string(kProgram) + "unknown workability grade " + Quoted(grade, voice) +
         "; the grades are " + grades + " (a single mark such as П2 is enough)\n";
}

std::string LineMessage(const Place& place, LineProblem problem, std::size_t found,
                        const Header& header, std::string_view duplicate, const Voice& voice) {
  std::string text;
  switch (problem) {
    case LineProblem::NoHeader:
      // A missing header has no line to point at, so this message names only the file and returns
      // at once.
      return std::string(kProgram) + FileName(place.file, voice) + ": " +
             Pick(voice, "no header line; ", "нет строки заголовка; ") + HeaderRule(voice) + "\n";
    case LineProblem::HeaderNotRecognised:
      text = HeaderRule(voice);
      break;
    case LineProblem::DuplicateColumn:
      text = voice.russian ? "столбец " + Quoted(duplicate, voice) + " назван дважды"
                           : "the column " + Quoted(duplicate, voice) + " is named twice";
      break;
    case LineProblem::UnclosedQuote:
      text = Pick(voice, "a quoted field is not closed", "поле в кавычках не закрыто");
      break;
    case LineProblem::QuoteInsideField:
      text = Pick(voice,
                  "a quote inside a field that does not start with one (write such a field in "
                  "quotes, with \"\" for each quote)",
                  "кавычка внутри поля без кавычек (такое поле пишется в кавычках, а каждая "
                  "кавычка в нём удваивается)");
      break;
    case LineProblem::TextAfterQuote:
      text = Pick(voice, "text after the closing quote of a field",
                  "текст после закрывающей кавычки поля");
      break;
    case LineProblem::WrongFieldCount:
      // The Russian form needs no plural; English says "1 field" but "2 fields".
      text = voice.russian ? "полей: " + std::to_string(found) + ", а в заголовке " +
                                 std::to_string(header.fieldCount)
                           : std::to_string(found) + (found == 1 ? " field" : " fields") +
                                 ", but the header has " + std::to_string(header.fieldCount);
      break;
    case LineProblem::TooLong:
      text = Pick(voice, "the line is longer than 1 MiB", "строка длиннее 1 МиБ");
      break;
    case LineProblem::None:
    case LineProblem::ReadFailed:
      break;
  }
  // Every other line problem gets the place prefix, path:line or group, before its text.
  return std::string(kProgram) + PlacePrefix(place, voice) + text + "\n";
}

std::string FieldMessage(const Place& place, const FieldError& error, const Header* header,
                         char separator, const Voice& voice) {
  std::string text = std::string(kProgram) + PlacePrefix(place, voice);
  // A field of spaces only, or of nothing, counts as blank.
  const bool blank = error.text.find_first_not_of(' ') == std::string_view::npos;
  // A group argument names its parts in words; a blank one says which.
  if (header == nullptr && blank && error.problem == FieldProblem::NotANumber) {
    // Only count and length get these short texts; a blank diameter goes on to the general texts
    // below.
    if (error.column == Column::Count) {
      return text + Pick(voice, "the count is empty", "количество не указано") + "\n";
    }
    if (error.column == Column::Length) {
      return text + Pick(voice, "the length is empty", "длина не указана") + "\n";
    }
  }
  if (header != nullptr) {
    // A schedule field is named by its column's position counted from 1 and its header name;
    // value_or(0) falls back to the first column.
    const std::size_t index = header->PositionOf(error.column).value_or(0);
    text += Pick(voice, "column ", "столбец ") + std::to_string(index + 1) + " " +
            Quoted(header->names[index], voice) + ": ";
  } else {
    switch (error.column) {
      // The diameter needs no word before it since its text below names the diameter; the mark
      // takes a colon since its texts are sentences of their own.
      case Column::Diameter:
        break;
      case Column::Count:
        text += Pick(voice, "count ", "количество ");
        break;
      case Column::Length:
        text += Pick(voice, "length ", "длина ");
        break;
      case Column::Mark:
        text += Pick(voice, "mark: ", "марка: ");
        break;
    }
  }
  const std::string quoted = Quoted(error.text, voice);
  switch (error.problem) {
    case FieldProblem::UnknownDiameter: {
      const std::string diameters = Joined(rebar::BarTable::DiameterTexts(), ", ");
      text += voice.russian
                  ? "нет стержня диаметром " + quoted + " мм; диаметры: " + diameters
                  : "no bar of diameter " + quoted + " mm; the diameters are " + diameters;
      break;
    }
    case FieldProblem::NotANumber: {
      // A blank field in a schedule is called empty rather than quoted as a blank that is not a
      // number.
      if (blank) {
        text += Pick(voice, "the field is empty", "поле пустое");
        break;
      }
      text += voice.russian ? quoted + " — не число" : quoted + " is not a number";
      // A hint is added when the text holds the separator not in use: with ',' in use, "6000.5"
      // holds '.' and the message adds that the separator is ','.
      const char other = separator == ',' ? '.' : ',';
      if (error.text.find(other) != std::string_view::npos) {
        const std::string shown = Quoted(std::string(1, separator), voice);
        text += voice.russian ? "; десятичный разделитель — " + shown + " (см. --separator)"
                              : "; the decimal separator is " + shown + " (see --separator)";
      }
      break;
    }
    case FieldProblem::TooLarge:
      text += voice.russian ? quoted + " — слишком большое число" : quoted + " is too large";
      break;
    case FieldProblem::Negative:
      text += voice.russian ? quoted + " — отрицательное число" : quoted + " is negative";
      break;
    case FieldProblem::AreaTooLarge:
    case FieldProblem::MassTooLarge: {
      // Area and mass share one text, which names which of the two left the single-precision
      // range.
      const bool area = error.problem == FieldProblem::AreaTooLarge;
      text += voice.russian ? quoted + ": " + (area ? "площадь" : "масса") +
                                  " группы больше 3,4E38, числа одинарной точности"
                            : quoted + ": the group's " + (area ? "area" : "mass") +
                                  " is beyond 3.4E38, the single-precision range";
      break;
    }
    case FieldProblem::MarkNotUtf8:
      text += Pick(voice, "the text is not UTF-8", "текст не в кодировке UTF-8");
      break;
    case FieldProblem::MarkHasControl:
      text += Pick(voice, "the text holds a tab, a line break or another control character",
                   "в тексте есть табуляция, перевод строки или другой управляющий символ");
      break;
  }
  return text + "\n";
}

std::string MoreBadLinesMessage(std::size_t count, const Voice& voice) {
  // English says "1 more bad line" but "2 more bad lines"; the Russian form gives the count after
  // a colon and needs no plural.
  return std::string(kProgram) +
         (voice.russian
              ? "и ещё строк с ошибками: " + std::to_string(count)
              : "and " + std::to_string(count) + " more bad " + (count == 1 ? "line" : "lines")) +
         "\n";
}

std::string OpenFailedMessage(std::string_view file, int error, const Voice& voice) {
  return std::string(kProgram) + Pick(voice, "cannot open ", "не удалось открыть ") +
         Quoted(file, voice) + ": " + ReadFailureReason(error, voice) + "\n";
}

std::string ReadFailedMessage(std::string_view file, int error, const Voice& voice) {
  // Standard input is named in words and left unquoted; any other file is quoted.
  const std::string name = file == "-" ? FileName(file, voice) : Quoted(file, voice);
  return std::string(kProgram) + Pick(voice, "cannot read ", "не удалось прочитать ") + name +
         ": " + ReadFailureReason(error, voice) + "\n";
}

std::string WriteFailedMessage(int error, const Voice& voice) {
  // Write failures take console's wording rather than ReadFailureReason.
  return std::string(kProgram) +
         Pick(voice, "cannot write the output: ", "не удалось записать результат: ") +
         console::WriteFailureReason(error, voice.russian) + "\n";
}

std::string TemporaryFileMessage(int error, const Voice& voice) {
  // A file that cannot be made fails as one that cannot be opened; one that
  // cannot be written, as the output.
  const bool making = error == ENOENT || error == EACCES || error == ENOTDIR || error == EROFS;
  return std::string(kProgram) +
         Pick(voice, "cannot keep the report in a temporary file (in TMPDIR, else /tmp): ",
              "не удалось сохранить отчёт во временном файле (в TMPDIR, иначе в /tmp): ") +
         (making ? ReadFailureReason(error, voice)
                 : console::WriteFailureReason(error, voice.russian)) +
         "\n";
}

std::string OutOfMemoryMessage(const Voice& voice) {
  // Built from literals only; main prints its own fixed text when even this cannot be built.
  return std::string(kProgram) + Pick(voice, "out of memory\n", "не хватает памяти\n");
}

}  // namespace calc
