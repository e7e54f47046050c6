/*
 * Tests the site index's split rules: a line ends at a carriage return, and the byte after it is
 * skipped unseen. Lines take the roles name, screenshot and package in turn, and the index is
 * complete only when its bytes stop right after a line's end. Three entry points are held to these
 * rules. parseSiteIndex fills three lists, and listSiteCars gives each car's lines in place, read
 * back through lineIn. The callback form of parseSiteIndex reports each line with its role as it
 * comes.
 */
#include "net/siteindex.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// One row feeds both parameterized tests: the expected lines per role and whether the bytes end on
// a line boundary.
struct IndexCase {
  const char* name;
  std::string bytes;
  Lines names;
  Lines screenshots;
  Lines packages;
  // False when any bytes follow the last line end, as with "x" or the lone line feed after a
  // skipped one.
  bool complete;
};

class SiteIndexParse : public testing::TestWithParam<IndexCase> {};

TEST_P(SiteIndexParse, FillsTheThreeLists) {
  const IndexCase& c = GetParam();
  const net::SiteIndex index = net::parseSiteIndex(c.bytes);
  EXPECT_EQ(index.names, c.names);
  EXPECT_EQ(index.screenshots, c.screenshots);
  EXPECT_EQ(index.packages, c.packages);
  EXPECT_EQ(index.complete, c.complete);
}

// Two full cars, six CRLF lines, so every role list gets two entries.
const std::string kTwoCars =
    "Lotus Elise\r\nhttp://s/elise.gif\r\nhttp://s/elise.zip\r\n"
    "Ferrari F50\r\nhttp://s/f50.gif\r\nhttp://s/f50.zip\r\n";

// Example, LineCountNotAMultipleOfThree: lines A to E give names A and D, screenshots B and E, but
// only package C, because the second car's package line never comes.
INSTANTIATE_TEST_SUITE_P(
    Cases, SiteIndexParse,
    testing::Values(
        IndexCase{"CrLf", kTwoCars, {"Lotus Elise", "Ferrari F50"}, {"http://s/elise.gif", "http://s/f50.gif"},
                  {"http://s/elise.zip", "http://s/f50.zip"}, true},
        IndexCase{"LfAlone", "Elise\nhttp://s/e.gif\nhttp://s/e.zip\n", {}, {}, {}, false},
        // The byte after each carriage return is skipped, so each later line loses its first.
        IndexCase{"CrAlone", "Elise\rhttp://s/e.gif\rhttp://s/e.zip\r", {"Elise"}, {"ttp://s/e.gif"},
                  {"ttp://s/e.zip"}, true},
        IndexCase{"SkippedByteIsNotLookedAt", "A\rxB\ryC\rz", {"A"}, {"B"}, {"C"}, true},
        IndexCase{"TrailingBytes", "A\r\nB\r\nC\r\nD\r\nxy", {"A", "D"}, {"B"}, {"C"}, false},
        IndexCase{"OneByteAfterTheSkippedOne", "A\r\nB\r\nC\r\n\n", {"A"}, {"B"}, {"C"}, false},
        IndexCase{"BlankLineAtTheEnd", "A\r\nB\r\nC\r\n\r\n", {"A", ""}, {"B"}, {"C"}, true},
        IndexCase{"LineCountNotAMultipleOfThree", "A\r\nB\r\nC\r\nD\r\nE\r\n", {"A", "D"}, {"B", "E"}, {"C"},
                  true},
        IndexCase{"Empty", "", {}, {}, {}, true},
        IndexCase{"OneByte", "x", {}, {}, {}, false},
        IndexCase{"OnlyACarriageReturn", "\r", {""}, {}, {}, true},
        IndexCase{"AnsiBytesStayAsTheyAre", "Citro\xEBn SM\r\n\x80\r\n\xFF\r\n", {"Citro\xEBn SM"}, {"\x80"},
                  {"\xFF"}, true},
        IndexCase{"NulBytesAreCharacters", std::string("A\0B\r\nC\r\nD\r\n", 11), {std::string("A\0B", 3)}, {"C"},
                  {"D"}, true},
        // A name longer than a list line shows is cut there; its addresses are not.
        IndexCase{"LongNameIsCut", std::string(300, 'n') + "\r\n" + "http://s/" + std::string(300, 's') + "\r\nP\r\n",
                  {std::string(255, 'n')}, {"http://s/" + std::string(300, 's')}, {"P"}, true},
        IndexCase{"NameAtItsBound", std::string(255, 'n') + "\r\nS\r\nP\r\n", {std::string(255, 'n')}, {"S"}, {"P"},
                  true}),
    [](const testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

// The cars listed in place read as the three lists do; a line the index left out reads empty.
TEST_P(SiteIndexParse, ListsTheCarsInPlace) {
  const IndexCase& c = GetParam();
  const net::SiteCars list = net::listSiteCars(c.bytes);
  EXPECT_EQ(list.complete, c.complete);
  Lines names, screenshots, packages;
  for (const net::SiteCar& car : list.cars) {
    names.emplace_back(net::lineIn(c.bytes, car.name));
    screenshots.emplace_back(net::lineIn(c.bytes, car.screenshot));
    packages.emplace_back(net::lineIn(c.bytes, car.package));
  }
  // listSiteCars yields a car for each name even when its later lines are missing, and lineIn
  // reads those as empty. The expected lists are therefore padded with empty strings to the car
  // count; the five-line case expects packages {"C", ""}.
  const auto padded = [&names](Lines lines) {
    lines.resize(names.size());
    return lines;
  };
  EXPECT_EQ(names, c.names);
  EXPECT_EQ(screenshots, padded(c.screenshots));
  EXPECT_EQ(packages, padded(c.packages));
}

TEST(SiteIndexLines, ComeInOrderAndStopWhereTheDataEndsInsideALine) {
  std::vector<std::pair<net::SiteLine, std::string>> seen;
  // The text after the last carriage return is not a line: the callback never hears it, and it
  // only makes the result incomplete.
  const bool complete = net::parseSiteIndex("A\r\nB\r\nC\r\nD\r\nunfinished", [&](net::SiteLine role, std::string_view line) {
    seen.emplace_back(role, std::string(line));
  });
  EXPECT_FALSE(complete);
  const std::vector<std::pair<net::SiteLine, std::string>> expected = {{net::SiteLine::Name, "A"},
                                                                      {net::SiteLine::Screenshot, "B"},
                                                                      {net::SiteLine::Package, "C"},
                                                                      {net::SiteLine::Name, "D"}};
  EXPECT_EQ(seen, expected);
}

}  // namespace
