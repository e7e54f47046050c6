// Texts of shared files in the ANSI code page: the prefix's own on POSIX, the system's on Windows.
#include "platform/ansi.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include "platform/scopedenv.h"
#include "support/gamefolder.h"
#include "support/tempdir.h"
#endif

namespace {

using platform::ansiToUtf8;
using platform::utf8ToAnsi;

TEST(Ansi, PlainAsciiPassesUnchanged) {
  const std::string text = "Acura NSX 1.0 [GT] ~_\t";
  EXPECT_EQ(ansiToUtf8(text), text);
  EXPECT_EQ(utf8ToAnsi(text), text);
  EXPECT_EQ(utf8ToAnsi(""), "");
}

#ifndef _WIN32

struct CodePageCase {
  const char* label;
  std::string acp;     // empty: no ACP value in the hive
  std::string ansi;    // bytes as a Windows tool of that code page writes them
  std::string utf8;
};

class AnsiCodePage : public testing::TestWithParam<CodePageCase> {};

TEST_P(AnsiCodePage, ConvertsBothWaysWithThePrefixCodePage) {
  const auto& param = GetParam();
  testsupport::TempDir temp;
  platformtest::ScopedWinePrefix prefix(testsupport::makePrefix(temp.path(), testsupport::hiveWithCodePage(param.acp)));
  EXPECT_EQ(ansiToUtf8(param.ansi), param.utf8);
  EXPECT_EQ(utf8ToAnsi(param.utf8), param.ansi);
}

INSTANTIATE_TEST_SUITE_P(
    Prefixes, AnsiCodePage,
    testing::Values(CodePageCase{"Western", "1252", "Caf\xE9 \x80", "Café €"},
                    CodePageCase{"MissingMeansWestern", "", "Caf\xE9", "Café"},
                    CodePageCase{"Cyrillic", "1251", "\xCB\xE0\xE4\xE0", "Лада"},
                    CodePageCase{"Japanese", "932", "\x83\x4A", "カ"},
                    CodePageCase{"UnknownPageReadsAsWestern", "99999", "Caf\xE9", "Café"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Ansi, CharactersTheCodePageLacksBecomeQuestionMarks) {
  testsupport::TempDir temp;
  platformtest::ScopedWinePrefix prefix(testsupport::makePrefix(temp.path(), testsupport::hiveWithCodePage("1252")));
  EXPECT_EQ(utf8ToAnsi("Лада Café 車"), "???? Caf\xE9 ?");
  // Not UTF-8 at all: each bad byte is one '?', the rest survives.
  EXPECT_EQ(utf8ToAnsi("a\xFF" "b"), "a?b");
}

TEST(Ansi, RealWinePrefixIsWestern) {
  testsupport::TempDir temp;
  platformtest::ScopedWinePrefix prefix(PITWRIGHT_FIXTURES "/wine8-prefix");
  EXPECT_EQ(ansiToUtf8("Caf\xE9"), "Café");
}

#endif

}  // namespace
