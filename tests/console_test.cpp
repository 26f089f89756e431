// The user's language and character set from the locale variables, the
// conversion of texts to that set, and writes that report their failure.
#include <gtest/gtest.h>
#include <iconv.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

#include "console/decimal_separator.h"
#include "console/locale_environment.h"
#include "console/output.h"

namespace {

using console::LocaleEnvironment;

struct LanguageCase {
  const char* name;
  LocaleEnvironment env;
  bool russian;
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class ReadsRussianTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(ReadsRussianTest, FollowsTheFirstLanguage) {
  EXPECT_EQ(console::ReadsRussian(GetParam().env), GetParam().russian);
}

// Fields in order: LANGUAGE, LC_ALL, LC_MESSAGES, LC_CTYPE, LC_NUMERIC, LANG.
INSTANTIATE_TEST_SUITE_P(
    Variables, ReadsRussianTest,
    testing::Values(
        LanguageCase{"LangRussian", {"", "", "", "", "", "ru_RU.UTF-8"}, true},
        LanguageCase{"LangEnglish", {"", "", "", "", "", "en_US.UTF-8"}, false},
        LanguageCase{"NothingSet", {}, false},
        LanguageCase{"LangC", {"", "", "", "", "", "C"}, false},
        LanguageCase{"LangBelarusRussian", {"", "", "", "", "", "ru_BY.UTF-8"}, true},
        LanguageCase{"LangWithoutTerritory", {"", "", "", "", "", "ru"}, true},
        LanguageCase{"LcAllOverLang", {"", "en_US.UTF-8", "", "", "", "ru_RU.UTF-8"}, false},
        LanguageCase{"LcAllOverMessages", {"", "C", "ru_RU.UTF-8", "", "", ""}, false},
        LanguageCase{"MessagesOverLang", {"", "", "ru_RU.KOI8-R", "", "", "en_GB.UTF-8"}, true},
        LanguageCase{"CtypeDoesNotDecide", {"", "", "", "ru_RU.UTF-8", "", "en_US.UTF-8"}, false},
        LanguageCase{"LanguageListFirst", {"ru:en", "", "", "", "", "en_US.UTF-8"}, true},
        LanguageCase{"LanguageListSecond", {"en:ru", "", "", "", "", "ru_RU.UTF-8"}, false},
        LanguageCase{"LanguageOverLcAll", {"ru_RU", "en_US.UTF-8", "", "", "", ""}, true},
        LanguageCase{"UpperCaseCode", {"", "", "", "", "", "RU_RU.UTF-8"}, true},
        LanguageCase{"RussianLikePrefix", {"", "", "", "", "", "rue_UA.UTF-8"}, false}),
    testing::PrintToStringParamName());

struct NameCase {
  const char* name;
  const char* locale;
  const char* language;
  const char* codeset;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class LocaleNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(LocaleNameTest, LanguageAndCodeset) {
  EXPECT_EQ(console::LanguageOf(GetParam().locale), GetParam().language);
  EXPECT_EQ(console::CodesetOf(GetParam().locale), GetParam().codeset);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LocaleNameTest,
    testing::Values(NameCase{"Full", "ru_RU.UTF-8", "ru", "UTF-8"},
                    NameCase{"Koi8", "ru_RU.KOI8-R", "ru", "KOI8-R"},
                    NameCase{"Modifier", "sr_RS.UTF-8@latin", "sr", "UTF-8"},
                    NameCase{"ModifierWithoutCodeset", "be_BY@latin", "be", ""},
                    NameCase{"NoCodeset", "ru_RU", "ru", ""}, NameCase{"Bcp47", "ru-RU", "ru", ""},
                    NameCase{"C", "C", "", ""}, NameCase{"CUtf8", "C.UTF-8", "", "UTF-8"},
                    NameCase{"Posix", "POSIX", "", ""}, NameCase{"Empty", "", "", ""}),
    testing::PrintToStringParamName());

TEST(GoverningLocaleTest, LcAllThenOwnVariableThenLang) {
  const LocaleEnvironment env{"", "", "ru_RU.UTF-8", "ru_RU.KOI8-R", "de_DE.UTF-8", "en_US.UTF-8"};
  EXPECT_EQ(console::MessagesLocale(env), "ru_RU.UTF-8");
  EXPECT_EQ(console::CtypeLocale(env), "ru_RU.KOI8-R");
  EXPECT_EQ(console::NumericLocale(env), "de_DE.UTF-8");
  const LocaleEnvironment all{"", "C.UTF-8", "ru_RU.UTF-8", "ru_RU.KOI8-R", "de_DE", "en_US"};
  EXPECT_EQ(console::MessagesLocale(all), "C.UTF-8");
  EXPECT_EQ(console::CtypeLocale(all), "C.UTF-8");
  EXPECT_EQ(console::NumericLocale(all), "C.UTF-8");
  const LocaleEnvironment lang{"", "", "", "", "", "be_BY.UTF-8"};
  EXPECT_EQ(console::NumericLocale(lang), "be_BY.UTF-8");
}

struct SeparatorCase {
  const char* name;
  const char* locale;
  char separator;
};

void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.name; }

class DecimalSeparatorOfTest : public testing::TestWithParam<SeparatorCase> {};

// A few anchors from the locale data; tests/ui compares every name Qt knows.
TEST_P(DecimalSeparatorOfTest, FromTheLocaleName) {
  EXPECT_EQ(console::DecimalSeparatorOf(GetParam().locale), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(
    Names, DecimalSeparatorOfTest,
    testing::Values(SeparatorCase{"Russian", "ru_RU.UTF-8", ','},
                    SeparatorCase{"RussianKoi8", "ru_RU.KOI8-R", ','},
                    SeparatorCase{"RussianLanguageOnly", "ru", ','},
                    SeparatorCase{"RussianThreeLetterCode", "rus_RU", ','},
                    SeparatorCase{"RussianBcp47", "ru-RU", ','},
                    SeparatorCase{"Belarusian", "be_BY.UTF-8", ','},
                    SeparatorCase{"UsEnglish", "en_US.UTF-8", '.'},
                    SeparatorCase{"SouthAfricanEnglish", "en_ZA.UTF-8", ','},
                    SeparatorCase{"German", "de_DE.UTF-8@euro", ','},
                    SeparatorCase{"SwissGerman", "de_CH.UTF-8", '.'},
                    SeparatorCase{"MexicanSpanish", "es_MX", '.'},
                    SeparatorCase{"UzbekInLatin", "uz_UZ", ','},
                    SeparatorCase{"UzbekInAfghanistanIsArabic", "uz_AF", '.'},
                    SeparatorCase{"SerbianLatinModifier", "sr_RS@latin", ','},
                    SeparatorCase{"ArabicMarkCountsAsFullStop", "ar_EG", '.'},
                    SeparatorCase{"LegacyNorwegian", "no_NO", ','}, SeparatorCase{"C", "C", '.'},
                    SeparatorCase{"CUtf8", "C.UTF-8", '.'}, SeparatorCase{"Posix", "POSIX", '.'},
                    SeparatorCase{"Empty", "", '.'}, SeparatorCase{"GlibcAlias", "russian", '.'},
                    SeparatorCase{"UnknownLanguage", "xx_RU", '.'},
                    SeparatorCase{"NoLanguage", "_RU", '.'}),
    testing::PrintToStringParamName());

TEST(UserDecimalSeparatorTest, NumericLocaleDecides) {
  // Fields in order: LANGUAGE, LC_ALL, LC_MESSAGES, LC_CTYPE, LC_NUMERIC, LANG.
  EXPECT_EQ(console::UserDecimalSeparator({}), '.');
  EXPECT_EQ(console::UserDecimalSeparator({"", "", "", "", "", "ru_RU.UTF-8"}), ',');
  EXPECT_EQ(console::UserDecimalSeparator({"", "C", "", "", "", "ru_RU.UTF-8"}), '.');
  EXPECT_EQ(console::UserDecimalSeparator({"", "", "", "", "de_DE.UTF-8", "en_US.UTF-8"}), ',');
  EXPECT_EQ(console::UserDecimalSeparator({"", "en_US.UTF-8", "", "", "ru_RU.UTF-8", ""}), '.');
  // The language of messages is not the one of numbers.
  EXPECT_EQ(console::UserDecimalSeparator({"ru", "", "ru_RU.UTF-8", "", "", "en_US.UTF-8"}), '.');
}

TEST(UserDecimalSeparatorTest, SystemSettingOverridesTheLocaleName) {
  // Windows' regional settings: a separator changed apart from the format.
  EXPECT_EQ(console::UserDecimalSeparator({"", "", "", "", "ru-RU", "ru-RU", '.'}), '.');
  EXPECT_EQ(console::UserDecimalSeparator({"", "", "", "", "en-US", "en-US", ','}), ',');
  // Unchanged, the format's own separator by its name.
  EXPECT_EQ(console::UserDecimalSeparator({"", "", "", "", "ru-RU", "ru-RU", 0}), ',');
}

struct CharsetCase {
  const char* name;
  const char* utf8;
  const char* codeset;
  std::string expected;
};

void PrintTo(const CharsetCase& c, std::ostream* os) { *os << c.name; }

// The C library's converters live in files of their own (gconv modules); a
// cross-built test run under an emulator may have none to load.
bool HasConverters() {
  const iconv_t cd = iconv_open("KOI8-R", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;  // NOLINT
  iconv_close(cd);
  return true;
}

class ToCharsetTest : public testing::TestWithParam<CharsetCase> {
 protected:
  void SetUp() override {
    if (!HasConverters()) GTEST_SKIP() << "the C library has no KOI8-R converter here";
  }
};

TEST_P(ToCharsetTest, ConvertsOrMarksWhatTheSetLacks) {
  EXPECT_EQ(console::ToCharset(GetParam().utf8, GetParam().codeset), GetParam().expected);
}

// KOI8-R codes of Л о р и т: EC CF D2 C9 D4; « » and — it lacks, and the C
// library writes them as << >> and --; CP1251 codes of Л о р и т: CB EE F0
// E8 F2, of « »: AB BB.
INSTANTIATE_TEST_SUITE_P(
    Sets, ToCharsetTest,
    testing::Values(CharsetCase{"Utf8Unchanged", "Лорит «1,5»", "UTF-8", "Лорит «1,5»"},
                    CharsetCase{"Koi8Cyrillic", "Лорит 1.0", "KOI8-R", "\xEC\xCF\xD2\xC9\xD4 1.0"},
                    CharsetCase{"Koi8TransliteratesGuillemets", "«Лорит» — 1", "KOI8-R",
                                "<<\xEC\xCF\xD2\xC9\xD4>> -- 1"},
                    CharsetCase{"Cp1251HasGuillemets", "«Лорит»", "CP1251",
                                "\xAB\xCB\xEE\xF0\xE8\xF2\xBB"},
                    CharsetCase{"InvalidUtf8IsMarked",
                                "a\xFF"
                                "b",
                                "KOI8-R", "a?b"},
                    CharsetCase{"TruncatedSequenceAtEnd", "a\xD0", "KOI8-R", "a?"},
                    CharsetCase{"UnknownSetLeavesText", "Лорит", "NO-SUCH-SET", "Лорит"},
                    CharsetCase{"EmptyText", "", "KOI8-R", ""}),
    testing::PrintToStringParamName());

// Plain ASCII: every character is written as one the set has. How the C
// library transliterates Cyrillic ('?' or Latin letters) depends on the
// locale's tables, so only the shape is checked.
TEST_F(ToCharsetTest, AsciiGetsAsciiLookAlikes) {
  const std::string out = console::ToCharset("«Лорит» 1.0", "ANSI_X3.4-1968");
  for (const char c : out) EXPECT_LT(static_cast<unsigned char>(c), 0x80u) << out;
  EXPECT_EQ(out.substr(0, 2), "<<") << out;
  EXPECT_EQ(out.substr(out.size() - 6), ">> 1.0") << out;
}

TEST_F(ToCharsetTest, LongTextIsConvertedWhole) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "Длина, мм\n";
  const std::string out = console::ToCharset(text, "KOI8-R");
  // Every Cyrillic letter is one byte there; the rest is ASCII.
  EXPECT_EQ(out.size(), 5000u * 10u);
  EXPECT_EQ(out.find('?'), std::string::npos);
}

TEST(WriteAllTest, SucceedsOnAFile) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(console::WriteAll(file, "lorit 1.0\n"), 0);
  std::rewind(file);
  char line[32] = {};
  ASSERT_NE(std::fgets(line, sizeof line, file), nullptr);
  EXPECT_STREQ(line, "lorit 1.0\n");
  std::fclose(file);
}

TEST(WriteAllTest, FullDiskIsReported) {
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full here";
  EXPECT_EQ(console::WriteAll(full, "x\n"), ENOSPC);
  // A second write is judged on its own, and fails as well.
  EXPECT_EQ(console::WriteAll(full, "y\n"), ENOSPC);
  std::fclose(full);
}

TEST(WriteAllTest, ClosedDescriptorIsReported) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::FILE* stream = fdopen(fds[1], "w");
  ASSERT_NE(stream, nullptr);
  close(fds[0]);
  close(fds[1]);  // the stream's descriptor is gone, as after `>&-`
  EXPECT_EQ(console::WriteAll(stream, "x\n"), EBADF);
  std::fclose(stream);
}

TEST(WriteAllTest, PipeWithoutReaderIsReportedWhenSigpipeIsIgnored) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);
  std::FILE* stream = fdopen(fds[1], "w");
  ASSERT_NE(stream, nullptr);
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  EXPECT_EQ(console::WriteAll(stream, "x\n"), EPIPE);
  std::signal(SIGPIPE, previous);
  std::fclose(stream);
}

TEST(WriteAllTest, NoStreamIsReported) { EXPECT_EQ(console::WriteAll(nullptr, "x"), EBADF); }

TEST(WriteFailureReasonTest, NamesTheReasonInEitherLanguage) {
  EXPECT_EQ(console::WriteFailureReason(ENOSPC, false), "no space left on the device");
  EXPECT_EQ(console::WriteFailureReason(ENOSPC, true), "на устройстве нет места");
  EXPECT_EQ(console::WriteFailureReason(EBADF, false), "the output is closed");
  EXPECT_EQ(console::WriteFailureReason(EBADF, true), "вывод закрыт");
  // A code without a text of its own keeps its number.
  EXPECT_EQ(console::WriteFailureReason(EXDEV, false), "write error " + std::to_string(EXDEV));
  EXPECT_EQ(console::WriteFailureReason(EXDEV, true), "ошибка записи " + std::to_string(EXDEV));
}

}  // namespace
