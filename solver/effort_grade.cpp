// The effort figure's grade and its text.

#include <charconv>

#include "solver/effort.h"

int effortGrade(Effort effort) {
  // Compared in halves: E < 10 is 2 E < 20.
  if (effort.halves < 20) return 1;
  if (effort.halves < 200) return 2;
  if (effort.halves < 2000) return 3;
  return HardestGrade;
}

std::string effortText(Effort effort) {
  std::string text = std::to_string(effort.halves / 2);
  if (effort.halves % 2 != 0) text += ".5";
  return text;
}

std::optional<Effort> effortFromText(std::string_view text) {
  std::string_view whole = text;
  bool half = false;
  if (text.ends_with(".5")) {
    whole = text.substr(0, text.size() - 2);
    half = true;
  }
  // Plain decimal digits, no sign, no leading zero, small enough to double.
  if (whole.empty() || whole.size() > 18 || (whole.size() > 1 && whole.front() == '0')) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), value);
  if (error != std::errc{} || end != whole.data() + whole.size() || value < 0) return std::nullopt;
  const Effort effort{2 * value + (half ? 1 : 0)};
  if (effort.halves < 2) return std::nullopt;
  return effort;
}
