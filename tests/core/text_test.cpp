/*
 * Checks the number texts the program writes and reads. numberText writes a leading space or a
 * minus and drops the zero before a decimal point, while readNumber reads leniently and isNumber
 * decides strictly whether a typed text is one number. textLength counts characters rather than
 * bytes.
 */
#include "core/text.h"

#include <gtest/gtest.h>

namespace {

struct WriteCase {
  double value;
  const char* text;
};

// The value alone names the case when a test fails.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.value; }

class NumberTextTest : public testing::TestWithParam<WriteCase> {};

TEST_P(NumberTextTest, WritesLeadingSpaceOrMinus) { EXPECT_EQ(core::numberText(GetParam().value), GetParam().text); }

// 0.5 is written " .5" with no zero before the point, and -0.0 is written " 0" as plain zero, not
// as "-0".
INSTANTIATE_TEST_SUITE_P(Values, NumberTextTest,
                         testing::Values(WriteCase{0, " 0"}, WriteCase{1, " 1"}, WriteCase{2, " 2"},
                                         WriteCase{120, " 120"}, WriteCase{-3, "-3"}, WriteCase{2.5, " 2.5"},
                                         WriteCase{0.5, " .5"}, WriteCase{-0.25, "-.25"},
                                         WriteCase{-0.0, " 0"}));

struct ReadCase {
  const char* text;
  double value;
};

// Printing through std::string shows the text quoted, with tabs and line ends escaped.
void PrintTo(const ReadCase& c, std::ostream* out) { testing::internal::UniversalPrint(std::string(c.text), out); }

class ReadNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsLikeTheProgramAlwaysDid) {
  EXPECT_DOUBLE_EQ(core::readNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Spaces are skipped even between digits ("1 2" gives 12), reading stops at the first character
// that cannot continue a number ("3abc" gives 3), D works as an exponent, &H starts hexadecimal,
// an exponent with no digits is ignored, and a value out of range ("1e999") gives 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTest,
    testing::Values(ReadCase{"1", 1}, ReadCase{" 2", 2}, ReadCase{"\t 3 \n", 3}, ReadCase{"1 2", 12},
                    ReadCase{"-4", -4}, ReadCase{"2.5", 2.5}, ReadCase{".5", 0.5}, ReadCase{"3abc", 3},
                    ReadCase{"abc", 0}, ReadCase{"", 0}, ReadCase{"-", 0}, ReadCase{"1e3", 1000},
                    ReadCase{"1D2", 100}, ReadCase{"2e", 2}, ReadCase{"2e+", 2}, ReadCase{"-.5e1", -5}, ReadCase{"&H1F", 31}, ReadCase{"7\r", 7},
                    ReadCase{"1e999", 0}));

struct NumericCase {
  const char* text;
  bool number;
};

void PrintTo(const NumericCase& c, std::ostream* out) { testing::internal::UniversalPrint(std::string(c.text), out); }

class IsNumberTest : public testing::TestWithParam<NumericCase> {};

TEST_P(IsNumberTest, AcceptsOneNumberBetweenSpaces) {
  EXPECT_EQ(core::isNumber(GetParam().text), GetParam().number) << '"' << GetParam().text << '"';
}

// Spaces around the number are allowed but a tab is not; digits are needed on at least one side of
// the point, an exponent needs digits, and an out-of-range value is rejected.
INSTANTIATE_TEST_SUITE_P(
    Texts, IsNumberTest,
    testing::Values(NumericCase{"60", true}, NumericCase{"  60  ", true}, NumericCase{"-5", true},
                    NumericCase{"+5", true}, NumericCase{"2.5", true}, NumericCase{".5", true},
                    NumericCase{"5.", true}, NumericCase{"1e3", true}, NumericCase{"1.5E-2", true},
                    NumericCase{"", false}, NumericCase{"   ", false}, NumericCase{"abc", false},
                    NumericCase{"60s", false}, NumericCase{"6 0", false}, NumericCase{"-", false},
                    NumericCase{".", false}, NumericCase{"1e", false}, NumericCase{"e3", false},
                    NumericCase{"1e999", false}, NumericCase{"--1", false}, NumericCase{"\t60", false},
                    // What only reading a stored number takes.
                    NumericCase{"1D2", false}, NumericCase{"&H1F", false}));

TEST(TextLengthTest, CountsCharactersNotBytes) {
  EXPECT_EQ(core::textLength("NSX1"), 4u);
  // The two é are two bytes each in UTF-8, so the eight bytes count as four characters.
  EXPECT_EQ(core::textLength("\xC3\xA9t\xC3\xA9s"), 4u);  // "étés"
  EXPECT_EQ(core::textLength(""), 0u);
}

}  // namespace
