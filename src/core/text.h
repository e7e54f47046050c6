#pragma once
// The program's text conventions for numbers and lengths.
#include <string>

namespace core {

// A number as the program writes it to files and the registry: a non-negative number with one
// leading space, a negative one with its minus sign (" 2", "-3", " 2.5").
std::string numberText(double value);

// Both readers below share one grammar for a number: digits with an optional sign, decimal
// point and exponent ("-1.5E+3"); an exponent letter without digits is no part of it.

// A text read as a number: blanks, tabs and line feeds are ignored, reading stops at the first
// character that cannot continue the number, and a text without a number (or one that
// overflows) reads as 0. The exponent may be written with D ("1D2"), and "&H1F" / "&O17" are
// hexadecimal and octal, as the groups file and the registry have always been read.
double readNumber(const std::string& text);

// Whether a text, apart from spaces before and after it, is one number with an E exponent, if
// any. An empty text is not a number, nor is one that overflows.
bool isNumber(const std::string& text);

// Length in characters of a UTF-8 text (code points, not bytes).
std::size_t textLength(const std::string& text);

}  // namespace core
