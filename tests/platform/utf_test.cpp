// Text between the program's UTF-8 and the UTF-16 of Windows and Wine's hives.
#include "platform/utf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf, ConvertsBetweenUtf8AndUtf16) {
  const struct {
    std::string utf8;
    std::u16string utf16;
  } pairs[] = {
      {"", u""},
      {"C:\\Games", u"C:\\Games"},
      {"caf\xc3\xa9", u"caf\u00e9"},
      {"\xe2\x82\xac", u"\u20ac"},
      {"\xf0\x9f\x98\x80", u"\U0001F600"},
  };
  for (const auto& p : pairs) {
    SCOPED_TRACE(p.utf8);
    EXPECT_EQ(platform::utf16FromUtf8(p.utf8), p.utf16);
    EXPECT_EQ(platform::utf8FromUtf16(p.utf16), p.utf8);
  }
  for (const char* invalid : {"\xff", "caf\xe9", "\xc0\xaf", "\xe2\x82", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
    SCOPED_TRACE(invalid);
    EXPECT_FALSE(platform::utf16FromUtf8(invalid).has_value());
  }
  EXPECT_EQ(platform::utf8FromUtf16(u"a\xd800" u"b"), "a\xef\xbf\xbd" "b");
}

TEST(Utf, StoresUtf16AsLittleEndianBytes) {
  EXPECT_EQ(platform::utf16leBytes(u"A\u20ac"), (std::vector<std::uint8_t>{0x41, 0x00, 0xac, 0x20}));
  EXPECT_EQ(platform::utf16leUnits({0x41, 0x00, 0xac, 0x20}), u"A\u20ac");
  // An odd last byte is dropped, as Windows reads it.
  EXPECT_EQ(platform::utf16leUnits({0x41, 0x00, 0x42}), u"A");
}

}  // namespace
