/*
 * Converts text between UTF-16 code units and their little-endian bytes, and between UTF-8 and
 * UTF-16. UTF-8 decoding rejects malformed input as a whole, while UTF-16 to UTF-8 always succeeds
 * by replacing lone surrogates.
 */
#include "platform/utf.h"

namespace platform {

std::vector<std::uint8_t> utf16leBytes(std::u16string_view text) {
  std::vector<std::uint8_t> data;
  data.reserve(text.size() * 2);
  for (char16_t unit : text) {
    // Low byte first: unit 0x20AC becomes bytes 0xAC, 0x20.
    data.push_back(static_cast<std::uint8_t>(unit & 0xff));
    data.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return data;
}

std::u16string utf16leUnits(const std::vector<std::uint8_t>& data) {
  std::u16string units;
  units.reserve(data.size() / 2);
  // The i + 1 bound drops an odd trailing byte, so three bytes give one unit.
  for (std::size_t i = 0; i + 1 < data.size(); i += 2) units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  return units;
}

std::optional<std::u16string> utf16FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    char32_t code = 0;
    std::size_t length = 0;
    char32_t minimum = 0;
    // The lead byte fixes the sequence length and the smallest code that length may carry; a stray
    // continuation byte or a lead above 0xF7 fails.
    if (lead < 0x80) {
      code = lead, length = 1;
    } else if ((lead & 0xe0) == 0xc0) {
      code = lead & 0x1f, length = 2, minimum = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
      code = lead & 0x0f, length = 3, minimum = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
      code = lead & 0x07, length = 4, minimum = 0x10000;
    } else {
      return std::nullopt;
    }
    // A sequence cut off by the end of the text fails rather than reading past it.
    if (i + length > text.size()) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3f);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80. Encoded surrogates and
    // codes above 0x10FFFF fail too.
    if (code < minimum || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return std::nullopt;
    // U+1F600 minus 0x10000 is 0xF600, giving the pair 0xD83D and 0xDE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      out.push_back(static_cast<char16_t>(0xd800 + (code >> 10)));
      out.push_back(static_cast<char16_t>(0xdc00 + (code & 0x3ff)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
    i += length;
  }
  return out;
}

std::string utf8FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    // A high surrogate joins only a following low one; ++i consumes that low unit.
    if (code >= 0xd800 && code <= 0xdbff && i + 1 < text.size() && text[i + 1] >= 0xdc00 && text[i + 1] <= 0xdfff) {
      code = 0x10000 + ((code - 0xd800) << 10) + (text[++i] - 0xdc00);
    } else if (code >= 0xd800 && code <= 0xdfff) {
      // The replacement then goes out as three bytes.
      code = 0xfffd;
    }
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xc0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xe0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
      out += static_cast<char>(0xf0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (code & 0x3f));
    }
  }
  return out;
}

}  // namespace platform
