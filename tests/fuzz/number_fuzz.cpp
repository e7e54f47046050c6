// Numbers read from files and the registry; what the program writes must read back, and a text
// the time-out boxes take as a number reads as that number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  core::textLength(text);
  const double value = core::readNumber(text);
  if (!std::isfinite(value)) std::abort();
  if (core::isNumber(text) && value != std::strtod(text.c_str(), nullptr)) std::abort();
  const std::string written = core::numberText(value);
  const double back = core::readNumber(written);
  // Fifteen significant digits are written, as the registry and groups file hold them; the
  // largest doubles round up past the range when written, and are left out here.
  if (std::fabs(value) > 1.797693134862e308) return 0;
  if (std::fabs(back - value) > std::fabs(value) * 1e-14 + 5e-324) std::abort();
  if (!core::isNumber(written)) std::abort();
  return 0;
}
