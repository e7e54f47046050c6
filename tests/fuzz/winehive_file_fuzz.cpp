// A whole hive file as a foreign tool may have left it: reading the keys the program asks for,
// and storing a value, which must then read back as stored.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/utf.h"
#include "platform/winehive.h"

using namespace platform::winehive;
using platform::utf16leBytes;

namespace {
const KeyPath kGameKey = {u"Software", u"Wow6432Node", u"Electronic Arts", u"Need For Speed High Stakes"};
const KeyPath kProbeKey = {u"Software", u"Probe"};
const KeyPath kCodePageKey = {u"System", u"CurrentControlSet", u"Control", u"Nls", u"CodePage"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view hive(reinterpret_cast<const char*>(data), size);
  if (!isWineHive(hive)) return 0;
  isWin64(hive);
  findValue(hive, kGameKey, u"InstallPath");
  findValue(hive, kProbeKey, u"");
  findValue(hive, kCodePageKey, u"ACP");

  const Value path{kRegSz, utf16leBytes(u"C:\\Games\\NFS\xe9\0")};
  const auto written = setValue(hive, kGameKey, u"InstallPath", path, {});
  if (!written) std::abort();  // a hive with its header always takes a value
  const auto back = findValue(*written, kGameKey, u"installpath");
  if (!back || *back != path) std::abort();
  return 0;
}
