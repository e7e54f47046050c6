#include "platform/config.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/scopedenv.h"
#include "support/tempdir.h"

namespace {

using Fields = std::map<std::string, std::string>;

// Every setting by its key, so that a test sees the ones it did not mean to change as well.
Fields fields(const platform::Config& config) {
  return {{"carsite1", config.carsite1},         {"carsite1name", config.carsite1name},
          {"carsite2", config.carsite2},         {"carsite3", config.carsite3},
          {"carsite3name", config.carsite3name}, {"carsite4", config.carsite4},
          {"gamesite", config.gamesite},         {"gamesitename", config.gamesitename},
          {"racingsite", config.racingsite},     {"localserver", config.localserver},
          {"localservername", config.localservername},
          {"adaddress", config.adaddress},       {"authormail", config.authormail},
          {"wine", config.wine}};
}

Fields defaultsWith(const Fields& overrides) {
  Fields expected = fields(platform::Config{});
  for (const auto& [key, value] : overrides) expected.at(key) = value;
  return expected;
}

struct IniCase {
  const char* name;
  std::string content;
  Fields overrides;
};

class ConfigLoad : public ::testing::TestWithParam<IniCase> {};

TEST_P(ConfigLoad, OverridesOnlyTheGivenKeys) {
  testsupport::TempDir temp;
  testsupport::writeFile(temp.path() / "pitwright.ini", GetParam().content);
  EXPECT_EQ(fields(platform::loadConfig((temp.path() / "pitwright.ini").string())), defaultsWith(GetParam().overrides));
}

INSTANTIATE_TEST_SUITE_P(
    ConfigFiles, ConfigLoad,
    ::testing::Values(
        IniCase{"TwoKeys", "carsite1=http://127.0.0.1:8001\nauthormail = me@example.org \n",
                {{"carsite1", "http://127.0.0.1:8001"}, {"authormail", "me@example.org"}}},
        IniCase{"CommentsSectionsCrLf",
                "; local demo\r\n# more\r\n[pitwright]\r\n  localserver=http://127.0.0.1:9000\r\n",
                {{"localserver", "http://127.0.0.1:9000"}}},
        IniCase{"UnknownAndMalformedPassedOver",
                "no equals sign\nunknown=x\n=y\nCarSite2=case matters\n"
                "adaddress=http://127.0.0.1/cgi-bin/ads.pl?member=a=b\n",
                {{"adaddress", "http://127.0.0.1/cgi-bin/ads.pl?member=a=b"}}},
        IniCase{"LastOneCounts", "gamesite=http://a\ngamesite=http://b", {{"gamesite", "http://b"}}},
        IniCase{"EmptyValue", "carsite4=\n", {{"carsite4", ""}}},
        IniCase{"WineRunner", "wine=/opt/lutris/runners/wine/bin/wine\n",
                {{"wine", "/opt/lutris/runners/wine/bin/wine"}}},
        IniCase{"EmptyFile", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigLoadMissing, GivesTheBuiltInValues) {
  testsupport::TempDir temp;
  EXPECT_EQ(fields(platform::loadConfig((temp.path() / "missing.ini").string())), defaultsWith({}));
}

// config() reads once per process; nothing else in this program asks for it.
TEST(ConfigInForce, ComesFromTheFileNamedByPitwrightConfig) {
  testsupport::TempDir temp;
  testsupport::writeFile(temp.path() / "test.ini", "carsite3=http://127.0.0.1:8003\nracingsite=http://127.0.0.1:8004\n");
  platformtest::ScopedEnv named{"PITWRIGHT_CONFIG", (temp.path() / "test.ini").string()};
  EXPECT_EQ(fields(platform::config()),
            defaultsWith({{"carsite3", "http://127.0.0.1:8003"}, {"racingsite", "http://127.0.0.1:8004"}}));
}

}  // namespace
