#pragma once
// A text the player reads, made where there is no Qt: its English words, with %1 to %9 where its
// values go, and the values. The windows put the words into the player's language (lupdate finds
// them by CORE_TEXT, in its context "core"); the command line and the tools print english().
#include <string>
#include <string_view>
#include <vector>

// Marks English words for the catalogues: CORE_TEXT("core", "it holds no car.fce."). It is
// the words themselves.
#define CORE_TEXT(context, words) words

namespace core {

struct Text {
  const char* words = nullptr;  // null for a value shown as it is (a name, a number)
  std::string plain;            // that value
  std::vector<Text> values;     // in place of %1, %2...

  bool empty() const { return !words && plain.empty(); }
};

// Words marked with CORE_TEXT and their values, each a Text of its own or a plain value.
Text text(const char* words, std::vector<Text> values = {});
Text plainText(std::string value);

// `pattern` with each %1 to %9 replaced by that value; a %n without a value stays as it is. A
// value's own "%1" is never replaced again.
std::string fill(std::string_view pattern, const std::vector<std::string>& values);

// The text in English, its values in place.
std::string english(const Text& text);

}  // namespace core
