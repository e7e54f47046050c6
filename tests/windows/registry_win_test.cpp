// What writeRegValue leaves in the real registry: the text's bytes and no terminating zero.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/registry.h"

namespace {

// Names the same key as kWideKey: one goes to writeRegValue, the other to the raw registry calls,
// so the two must stay identical.
constexpr char kKey[] = "Software\\Hollowfen\\PitwrightWriteTest";
constexpr wchar_t kWideKey[] = L"Software\\Hollowfen\\PitwrightWriteTest";

struct StoredCase {
  const char* value;
  // For example, "proxy.lan" has 9 units and so 18 bytes; the empty text is expected at 2.
  DWORD bytes;  // as stored: UTF-16 units, two bytes each
};

class StoredLength : public testing::TestWithParam<StoredCase> {
 protected:
  // Deletes the whole test key after each row, so every row writes to a fresh key.
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kWideKey); }
};

TEST_P(StoredLength, IsTheTextWithoutAZero) {
  ASSERT_TRUE(platform::writeRegValue(platform::HKEY_CURRENT_USER_ROOT, kKey, "value", GetParam().value));
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kWideKey, 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD type = REG_NONE;
  DWORD size = 0;
  // A null data buffer asks only for the type and the stored size in bytes.
  EXPECT_EQ(RegQueryValueExW(key, L"value", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(type, DWORD{REG_SZ});
  EXPECT_EQ(size, GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredLength,
                         testing::Values(StoredCase{" 3", 4}, StoredCase{"", 2}, StoredCase{"proxy.lan", 18},
                                         StoredCase{"-5", 4}));

}  // namespace
