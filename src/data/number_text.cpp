/*
 * Cleans number texts from the data panel and reads them as doubles or counts. ParseRealText and
 * ParseIntText share one character walk; they differ only in whether a blank is skipped or ends
 * the walk. NormalizeNumText keeps formula characters and letters instead. ReadCellNumber and
 * LoadedNumber both clean through ParseRealText and then read with Val: the first sorts the text
 * into a kind, the second returns only a finite value.
 */
#include "data/number_text.h"

#include <cmath>
#include <string_view>

#include "platform/runtime.h"

namespace qv {
namespace {

constexpr std::string_view kNumberChars = "-1234567890Ee.";
constexpr std::string_view kFormulaChars = "-1234567890.+*/^()";

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The shared walk of the two parsers; blankAllowed tells them apart.
bool WalkNumberText(std::string& text, std::string& result, bool blankAllowed) {
  result.clear();
  // Moving the text out first leaves it empty on return, even when the walk stops early with
  // false.
  const std::string source = std::move(text);
  text.clear();
  for (char c : source) {
    if (kNumberChars.find(c) != std::string_view::npos) {
      result.push_back(c);
    } else if (c == ',') {
      result.push_back('.');
    } else if (c == ' ' && blankAllowed) {
      continue;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

bool ParseRealText(std::string& text, std::string& result) {
  // An untouched box reads as zero: empty, or the single blank some editors leave.
  const bool blankOrEmpty = text.empty() || text == " ";
  if (!WalkNumberText(text, result, true)) return false;
  // For " " the walk skipped the blank and left result empty, so both untouched forms become "0".
  if (blankOrEmpty) result.assign(1, '0');
  return true;
}

bool ParseIntText(std::string& text, std::string& result) {
  if (text.empty()) {
    result.clear();
    return false;
  }
  return WalkNumberText(text, result, false);
}

std::string NormalizeNumText(std::string& text) {
  const std::string source = std::move(text);
  text.clear();
  std::string result;
  result.reserve(source.size());
  for (char c : source) {
    if (kFormulaChars.find(c) != std::string_view::npos || IsLetter(c)) {
      result.push_back(c);
    } else if (c == ',') {
      result.push_back('.');
    } else if (c != ' ') {
      return "";
    }
  }
  return result;
}

std::string NormalizedNumText(std::string text) { return NormalizeNumText(text); }

CellNumber ReadCellNumber(std::string text) {
  std::string cleaned;
  if (!ParseRealText(text, cleaned)) return CellNumber::NotANumber;
  return std::isfinite(Val(cleaned)) ? CellNumber::Number : CellNumber::OutOfRange;
}

std::optional<double> LoadedNumber(std::string text) {
  std::string cleaned;
  // The result is ignored on purpose: a refused character leaves the prefix built so far, so "12x"
  // loads as 12.
  ParseRealText(text, cleaned);
  const double value = Val(cleaned);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// nearbyint follows the current rounding mode, which by default sends halves to even: 2.5 gives 2,
// 3.5 gives 4.
double CountValue(std::string_view text) { return std::nearbyint(Val(text)); }

void StrToAnsiBytes(std::vector<std::uint8_t>& bytes, const std::string& text) {
  if (text.empty()) return;
  // The buffer only grows, so bytes past the terminator in a larger buffer stay as they were.
  if (bytes.size() < text.size() + 1) bytes.resize(text.size() + 1);
  for (std::size_t k = 0; k < text.size(); ++k) bytes[k] = static_cast<std::uint8_t>(text[k]);
  bytes[text.size()] = 0;
}

}  // namespace qv
