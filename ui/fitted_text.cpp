#include "ui/fitted_text.h"

#include <cstddef>

namespace {

constexpr std::string_view Ellipsis = "…";

// The length of the UTF-8 character that starts at `at`.
std::size_t characterLength(std::string_view text, std::size_t at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return length <= text.size() - at ? length : text.size() - at;
}

// The longest start of `text` (whole characters) no wider than `width`; at least one character
// when `text` has one, so that every line takes something.
std::size_t fittingLength(std::string_view text, int width, TextMeasure measure) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t next = end + characterLength(text, end);
    if (end > 0 && measure(text.substr(0, next)) > width) break;
    end = next;
  }
  return end;
}

}  // namespace

std::vector<std::string> fitText(std::string_view text, int width, int maxLines,
                                 TextMeasure measure) {
  std::vector<std::string> lines;
  while (!text.empty() && static_cast<int>(lines.size()) < maxLines) {
    const bool lastLine = static_cast<int>(lines.size()) + 1 == maxLines;
    if (measure(text) <= width) {
      lines.emplace_back(text);
      return lines;
    }
    if (lastLine) {
      const int room = width - measure(Ellipsis);
      std::size_t end = fittingLength(text, room, measure);
      if (measure(text.substr(0, end)) > room) end = 0;
      lines.push_back(std::string(text.substr(0, end)) + std::string(Ellipsis));
      return lines;
    }
    std::size_t end = fittingLength(text, width, measure);
    // Break after a comma and space, else after a space, in the last half of the line.
    std::size_t space = text.substr(0, end).rfind(", ");
    if (space != std::string_view::npos) ++space;
    if (space == std::string_view::npos || space <= end / 2) space = text.substr(0, end).rfind(' ');
    if (space != std::string_view::npos && space > end / 2) end = space + 1;
    std::string_view line = text.substr(0, end);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    lines.emplace_back(line);
    text.remove_prefix(end);
  }
  return lines;
}

void drawFittedText(int x, int y, int width, int maxLines, int lineStep, std::string_view text,
                    kit::Color color) {
  const std::vector<std::string> lines = fitText(text, width, maxLines, kit::textWidth);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    kit::drawText(x, y + lineStep * static_cast<int>(i), lines[i], color);
  }
}
