// Texts made without Qt: their words with values in place, as the command line prints them.
#include <gtest/gtest.h>

#include "core/said.h"

namespace {

struct Filling {
  const char* name;
  const char* pattern;
  std::vector<std::string> values;
  const char* filled;
};

class Fill : public ::testing::TestWithParam<Filling> {};

TEST_P(Fill, PutsEachValueInItsPlace) {
  EXPECT_EQ(core::fill(GetParam().pattern, GetParam().values), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Fill,
    ::testing::Values(Filling{"InOrder", "car.fce counts %1 triangles and %2 vertices.", {"7", "9"},
                              "car.fce counts 7 triangles and 9 vertices."},
                      // A translation may put the values the other way round.
                      Filling{"Reordered", "%2 vertices, %1 triangles", {"7", "9"}, "9 vertices, 7 triangles"},
                      Filling{"Repeated", "%1 and %1", {"x"}, "x and x"},
                      // A file name may hold "%1": it is shown as it is.
                      Filling{"ValueHoldsAPlace", "the entry \"%1\" lies past %2", {"%2.fce", "the end"},
                              "the entry \"%2.fce\" lies past the end"},
                      Filling{"NoSuchValue", "%1 of %3", {"one"}, "one of %3"},
                      Filling{"PercentAlone", "100% of %1", {"it"}, "100% of it"},
                      Filling{"PercentAtTheEnd", "%1 %", {"a"}, "a %"}),
    [](const auto& info) { return std::string(info.param.name); });

// A text within a text is put in place whole, in English.
TEST(Said, NestedTextsReadInEnglish) {
  const core::Text part = core::text("part %1 (%2)", {core::plainText("1"), core::plainText(":HB")});
  const core::Text fault = core::text("car.fce's %1 and %2 share vertices.", {part, core::plainText("the rest")});
  EXPECT_EQ(core::english(core::text("The car file is damaged: %1", {fault})),
            "The car file is damaged: car.fce's part 1 (:HB) and the rest share vertices.");
  EXPECT_EQ(core::english(core::plainText("50%")), "50%");
  EXPECT_TRUE(core::Text{}.empty());
  EXPECT_FALSE(core::text("it holds no car.fce.").empty());
}

}  // namespace
