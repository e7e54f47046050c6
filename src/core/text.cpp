#include "core/text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/ascii.h"

namespace core {

std::string numberText(double value) {
  char buffer[40];
  if (std::nearbyint(value) == value && std::fabs(value) < 1e15) {
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
  }
  std::string text = buffer;
  if (text == "-0") text = "0";
  // Fractions below one are written without the leading zero (" .5", "-.5").
  const std::size_t digits = text[0] == '-' ? 1 : 0;
  if (text.compare(digits, 2, "0.") == 0) text.erase(digits, 1);
  return text[0] == '-' ? text : " " + text;
}

namespace {

struct ScannedNumber {
  std::size_t length = 0;  // of the number at the start of the text; 0 when it holds none
  double value = 0;        // infinite when it overflows
};

// The program's one grammar for a number: [sign] digits [. digits] [exponent [sign] digits],
// with at least one digit before the exponent. An exponent letter without digits after it is no
// part of the number. Reads the longest start of `text` that is a number.
ScannedNumber scanNumber(std::string_view text, std::string_view exponentLetters) {
  std::size_t i = 0;
  auto skipDigits = [&] {
    const std::size_t from = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i - from;
  };
  auto skipSign = [&] {
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  };
  skipSign();
  std::size_t digits = skipDigits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    digits += skipDigits();
  }
  if (digits == 0) return {};
  std::string number(text.substr(0, i));
  if (i < text.size() && exponentLetters.find(text[i]) != std::string_view::npos) {
    const std::size_t letter = i++;
    skipSign();
    if (skipDigits() > 0) {
      number += 'e';
      number += text.substr(letter + 1, i - letter - 1);
    } else {
      i = letter;
    }
  }
  return {i, std::strtod(number.c_str(), nullptr)};
}

}  // namespace

double readNumber(const std::string& text) {
  std::string compact;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') compact += c;
  }
  if (compact.size() >= 2 && compact[0] == '&') {
    const char kind = static_cast<char>(compact[1] | 0x20);
    const int base = kind == 'h' ? 16 : kind == 'o' ? 8 : 0;
    if (base != 0) return static_cast<double>(std::strtoll(compact.c_str() + 2, nullptr, base));
  }
  const double value = scanNumber(compact, "EeDd").value;
  return std::isfinite(value) ? value : 0;
}

bool isNumber(const std::string& text) {
  const std::string_view number = platform::ascii::trimmed(text, " ");
  // The time-out boxes have always refused the D exponent that stored numbers may carry.
  const ScannedNumber scanned = scanNumber(number, "Ee");
  return scanned.length > 0 && scanned.length == number.size() && std::isfinite(scanned.value);
}

std::size_t textLength(const std::string& text) {
  std::size_t length = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++length;
  }
  return length;
}

}  // namespace core
