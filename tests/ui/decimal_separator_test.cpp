// lorit-calc cannot ask Qt for the decimal separator, so console/ finds it
// from the locale's name with a table of Qt's locale data. This proves that
// both give the separator the window takes (ui::DecimalSeparatorOf of a
// QLocale): for every locale Qt has, for every language code with every
// territory code, with and without scripts and codesets, and for the
// process's own locale in a table of environments, read by a child process
// as the window reads it at start.
//
//   decimal_separator_test --print-table   prints console/decimal_comma_languages.inc
//                                          from the Qt that is installed
#include "console/decimal_separator.h"

#include <QProcess>
#include <QSet>
#include <QtTest>
#include <cstdio>

#include "ui/platform.h"

namespace {

char WindowSeparator(const QString& name) { return ui::DecimalSeparatorOf(QLocale(name)); }

char OurSeparator(const QString& name) {
  return console::DecimalSeparatorOf(name.toLatin1().toStdString());
}

QList<QLocale> AllLocales() {
  return QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
}

// Every code of two or three letters by which Qt names a language, by language.
QMap<int, QStringList> LanguageCodes() {
  QMap<int, QStringList> codes;
  for (char a = 'a'; a <= 'z'; ++a) {
    for (char b = 'a'; b <= 'z'; ++b) {
      for (char c = 'a' - 1; c <= 'z'; ++c) {
        QString code = QString(QChar(a)) + QChar(b);
        if (c >= 'a') code += QChar(c);
        const QLocale::Language language = QLocale::codeToLanguage(code);
        if (language != QLocale::AnyLanguage && language != QLocale::C) codes[language] << code;
      }
    }
  }
  return codes;
}

QStringList TerritoryCodes() {
  QStringList codes;
  for (int t = 1; t <= QLocale::LastTerritory; ++t) {
    const QString code = QLocale::territoryToCode(static_cast<QLocale::Territory>(t));
    if (!code.isEmpty()) codes << code;
  }
  // Codes Qt does not know count as no territory.
  codes << "UK"
        << "SU"
        << "XX"
        << "ZZ";
  return codes;
}

// The languages with a decimal comma in any locale, in Qt's order, and
// their locales: the layout of decimal_comma_languages.inc.
void PrintTable() {
  const QList<QLocale> all = AllLocales();
  const QMap<int, QStringList> codes = LanguageCodes();
  QList<int> order;
  QMap<int, QList<QLocale>> byLanguage;
  for (const QLocale& locale : all) {
    if (!byLanguage.contains(locale.language())) order << locale.language();
    byLanguage[locale.language()] << locale;
  }
  std::printf(
      "// Generated from Qt %s's locale data by `decimal_separator_test --print-table`;\n"
      "// see decimal_separator.cpp for the layout.\n",
      qVersion());
  for (const int language : order) {
    bool comma = false;
    bool point = false;
    QStringList locales;
    for (const QLocale& locale : byLanguage[language]) {
      const bool isComma = ui::DecimalSeparatorOf(locale) == ',';
      (isComma ? comma : point) = true;
      locales << QStringLiteral("%1_%2%3").arg(QLocale::scriptToCode(locale.script()),
                                               QLocale::territoryToCode(locale.territory()),
                                               isComma ? "," : ".");
    }
    if (!comma) continue;
    std::printf("    {\"%s\", \"%s\"},  // %s\n", qPrintable(codes[language].join(' ')),
                point ? qPrintable(locales.join(' ')) : "",
                qPrintable(QLocale::languageToString(static_cast<QLocale::Language>(language))));
  }
}

}  // namespace

class DecimalSeparatorTest : public QObject {
  Q_OBJECT

 private slots:
  void everyLocaleQtHas();
  void everyLanguageWithEveryTerritory();
  void scriptsOfTheCommaLanguages();
  void namesOfEveryShape_data();
  void namesOfEveryShape();
  void processLocale_data();
  void processLocale();
};

void DecimalSeparatorTest::everyLocaleQtHas() {
  int checked = 0;
  for (const QLocale& locale : AllLocales()) {
    // name() leaves out the script ("ff_BF" for ff-Adlm-BF too); bcp47Name()
    // names it where it is not the language's likely one.
    for (const QString& name : {locale.name(), locale.bcp47Name(), locale.name() + ".UTF-8"}) {
      QVERIFY2(OurSeparator(name) == WindowSeparator(name), qPrintable(name));
      ++checked;
    }
  }
  QVERIFY(checked > 1000);
}

void DecimalSeparatorTest::everyLanguageWithEveryTerritory() {
  const QStringList territories = TerritoryCodes();
  for (const QStringList& codes : LanguageCodes()) {
    for (const QString& code : codes) {
      QCOMPARE(OurSeparator(code), WindowSeparator(code));
      for (const QString& territory : territories) {
        const QString name = code + u'_' + territory + QStringLiteral(".UTF-8");
        QVERIFY2(OurSeparator(name) == WindowSeparator(name), qPrintable(name));
      }
    }
  }
}

// Languages with a decimal comma somewhere, with every script that Qt's
// locales are written in, alone and with every territory.
void DecimalSeparatorTest::scriptsOfTheCommaLanguages() {
  const QList<QLocale> all = AllLocales();
  QSet<int> commaLanguages;
  QSet<QString> scripts;
  for (const QLocale& locale : all) {
    if (ui::DecimalSeparatorOf(locale) == ',') commaLanguages << locale.language();
    scripts << QLocale::scriptToCode(locale.script());
  }
  const QStringList territories = TerritoryCodes();
  const QMap<int, QStringList> codes = LanguageCodes();
  for (const int language : commaLanguages) {
    const QString code = codes[language].front();
    for (const QString& script : scripts) {
      QVERIFY2(OurSeparator(code + u'_' + script) == WindowSeparator(code + u'_' + script),
               qPrintable(code + u'_' + script));
      for (const QString& territory : territories) {
        const QString name = code + u'-' + script + u'-' + territory;
        QVERIFY2(OurSeparator(name) == WindowSeparator(name), qPrintable(name));
      }
    }
  }
}

void DecimalSeparatorTest::namesOfEveryShape_data() {
  QTest::addColumn<QString>("name");
  for (const char* name : {"",
                           "C",
                           "POSIX",
                           "C.UTF-8",
                           "c",
                           "ru_RU.KOI8-R",
                           "ru_RU.UTF-8@euro",
                           "de_DE@euro",
                           "sr_RS@latin",
                           "uz_UZ@cyrillic",
                           "de.UTF-8",
                           "ru.UTF-8",
                           "de-CH",
                           "DE_ch",
                           "RU",
                           "de__DE",
                           "_DE",
                           "de_",
                           "d",
                           "deutsch",
                           "russian",
                           "ger_DE",
                           "rus_RU",
                           "no_NO",
                           "sh_RS",
                           "mo_MD",
                           "in_ID",
                           "iw_IL",
                           "en_US.ISO-8859-1",
                           "uz_Arab",
                           "uz_Cyrl_UZ",
                           "az-Arab",
                           "ff_Adlm_GN",
                           "ff_GN",
                           "zh_TW",
                           "ar_DZ",
                           "ar_EG",
                           "es_419",
                           "en_150",
                           "1234",
                           "de_1",
                           "de_DE_extra",
                           "de DE",
                           "de_DÉ",
                           "ru_RU.utf8"}) {
    QTest::newRow(*name ? name : "(empty)") << QString::fromUtf8(name);
  }
}

void DecimalSeparatorTest::namesOfEveryShape() {
  QFETCH(QString, name);
  QCOMPARE(console::DecimalSeparatorOf(name.toStdString()), WindowSeparator(name));
}

// The environments below, each given to a child process of this test that
// prints the window's separator for its system locale.
void DecimalSeparatorTest::processLocale_data() {
  QTest::addColumn<QStringList>("variables");
  QTest::newRow("nothing set") << QStringList{};
  QTest::newRow("LANG Russian") << QStringList{"LANG=ru_RU.UTF-8"};
  QTest::newRow("LANG English") << QStringList{"LANG=en_US.UTF-8"};
  QTest::newRow("LANG Russian KOI8-R") << QStringList{"LANG=ru_RU.KOI8-R"};
  QTest::newRow("LC_ALL over LANG") << QStringList{"LC_ALL=de_CH.UTF-8", "LANG=ru_RU.UTF-8"};
  QTest::newRow("LC_ALL C") << QStringList{"LC_ALL=C", "LANG=ru_RU.UTF-8"};
  QTest::newRow("LC_NUMERIC over LANG")
      << QStringList{"LC_NUMERIC=de_DE.UTF-8", "LANG=en_US.UTF-8"};
  QTest::newRow("LC_NUMERIC English") << QStringList{"LC_NUMERIC=en_GB", "LANG=ru_RU.UTF-8"};
  QTest::newRow("LC_ALL over LC_NUMERIC")
      << QStringList{"LC_ALL=en_US.UTF-8", "LC_NUMERIC=ru_RU.UTF-8"};
  QTest::newRow("empty LC_ALL is unset") << QStringList{"LC_ALL=", "LANG=ru_RU.UTF-8"};
  QTest::newRow("LC_MESSAGES does not count")
      << QStringList{"LC_MESSAGES=ru_RU.UTF-8", "LANG=en_US.UTF-8"};
  QTest::newRow("LANGUAGE does not count") << QStringList{"LANGUAGE=ru", "LANG=en_US.UTF-8"};
  QTest::newRow("South Africa") << QStringList{"LANG=en_ZA.UTF-8"};
  QTest::newRow("Swiss German") << QStringList{"LANG=de_CH.UTF-8"};
}

void DecimalSeparatorTest::processLocale() {
  QFETCH(QStringList, variables);
  QProcess child;
  QProcessEnvironment environment;
  environment.insert("PATH", qEnvironmentVariable("PATH"));
  console::LocaleEnvironment ours;
  for (const QString& variable : variables) {
    const QString name = variable.section(u'=', 0, 0);
    const std::string value = variable.section(u'=', 1).toStdString();
    environment.insert(name, variable.section(u'=', 1));
    if (name == "LC_ALL") ours.lcAll = value;
    if (name == "LC_NUMERIC") ours.lcNumeric = value;
    if (name == "LC_MESSAGES") ours.lcMessages = value;
    if (name == "LANGUAGE") ours.language = value;
    if (name == "LANG") ours.lang = value;
  }
  child.setProcessEnvironment(environment);
  child.start(QCoreApplication::applicationFilePath(), {"--print-system-separator"});
  QVERIFY(child.waitForFinished(20000));
  QCOMPARE(child.exitCode(), 0);
  const QByteArray printed = child.readAllStandardOutput();
  QCOMPARE(printed.size(), 1);
  QCOMPARE(console::UserDecimalSeparator(ours), printed.front());
}

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--print-system-separator") == 0) {
    std::putchar(ui::DecimalSeparatorOf(QLocale::system()));
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--print-table") == 0) {
    PrintTable();
    return 0;
  }
  QCoreApplication app(argc, argv);
  DecimalSeparatorTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "decimal_separator_test.moc"
