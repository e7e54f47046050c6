#include "core/text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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
  // Take the longest prefix that forms [sign] digits [. digits] [E|D [sign] digits].
  std::size_t i = 0;
  std::string number;
  if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) number += compact[i++];
  bool anyDigit = false;
  while (i < compact.size() && std::isdigit(static_cast<unsigned char>(compact[i]))) {
    number += compact[i++];
    anyDigit = true;
  }
  if (i < compact.size() && compact[i] == '.') {
    number += compact[i++];
    while (i < compact.size() && std::isdigit(static_cast<unsigned char>(compact[i]))) {
      number += compact[i++];
      anyDigit = true;
    }
  }
  if (!anyDigit) return 0;
  if (i < compact.size() && (compact[i] == 'e' || compact[i] == 'E' || compact[i] == 'd' || compact[i] == 'D')) {
    std::string exponent = "e";
    std::size_t j = i + 1;
    if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) exponent += compact[j++];
    const std::size_t firstDigit = j;
    while (j < compact.size() && std::isdigit(static_cast<unsigned char>(compact[j]))) exponent += compact[j++];
    if (j > firstDigit) number += exponent;
  }
  const double value = std::strtod(number.c_str(), nullptr);
  return std::isfinite(value) ? value : 0;
}

bool isNumber(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  const std::string number = text.substr(first, text.find_last_not_of(' ') - first + 1);
  auto digit = [&](std::size_t i) { return i < number.size() && std::isdigit(static_cast<unsigned char>(number[i])); };
  std::size_t i = 0;
  if (number[i] == '+' || number[i] == '-') ++i;
  bool anyDigit = false;
  for (; digit(i); ++i) anyDigit = true;
  if (i < number.size() && number[i] == '.') {
    for (++i; digit(i); ++i) anyDigit = true;
  }
  if (!anyDigit) return false;
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    if (!digit(i)) return false;
    while (digit(i)) ++i;
  }
  return i == number.size() && std::isfinite(std::strtod(number.c_str(), nullptr));
}

std::size_t textLength(const std::string& text) {
  std::size_t length = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++length;
  }
  return length;
}

}  // namespace core
