// The archiver's Deflate64 unpacking on any bytes: it must end, within its memory, whatever they
// hold. The output is taken up to 16 MiB, as a bound of the unpacking would stop it.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "inflate64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::size_t at = 0;
  const pkzip25::PackedInput input = [&](unsigned char* to, std::size_t most) {
    // Small pieces, so that block and code boundaries fall across refills.
    const std::size_t got = std::min({most, size - at, std::size_t{997}});
    std::memcpy(to, data + at, got);
    at += got;
    return got;
  };
  std::size_t unpacked = 0;
  const pkzip25::UnpackedOutput output = [&](const unsigned char*, std::size_t count) {
    unpacked += count;
    return unpacked <= (std::size_t{16} << 20);
  };
  std::string why;
  const auto result = pkzip25::inflate64(input, output, why);
  if (result == pkzip25::InflateResult::Damaged && why.empty()) __builtin_trap();
  return 0;
}
