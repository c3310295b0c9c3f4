// What the end-to-end tests read back from the window, its console and its links.

#include "tests/e2e/program_fixture.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {

// The 62 symbols of the puzzle link's codes.
int symbolIndex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return 10 + (c - 'a');
  if (c >= 'A' && c <= 'Z') return 36 + (c - 'A');
  return -1;
}

Piece pieceOfCode(int code) {
  constexpr Piece ByCode[] = {Piece::None, Piece::Red, Piece::Green, Piece::Blue, Piece::Yellow};
  return code >= 0 && code <= 4 ? ByCode[code] : Piece::Unclear;
}

bool allSymbols(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return symbolIndex(c) >= 0; });
}

}  // namespace

std::string hex(std::uint32_t colour) {
  std::ostringstream text;
  text << "0x" << std::hex << colour;
  return text.str();
}

std::ostream& operator<<(std::ostream& out, Piece piece) {
  constexpr const char* Names[] = {"none", "red", "green", "blue", "yellow", "unclear"};
  return out << Names[static_cast<int>(piece)];
}

// The piece shown by a cell's centre pixel, by its dominant colour channels.
Piece pieceOf(std::uint32_t colour) {
  const int r = static_cast<int>(colour >> 16 & 0xFF);
  const int g = static_cast<int>(colour >> 8 & 0xFF);
  const int b = static_cast<int>(colour & 0xFF);
  const int high = std::max({r, g, b});
  const int low = std::min({r, g, b});
  if (high - low < 24) return Piece::None;
  if (r > b + 80 && g > b + 80) return Piece::Yellow;
  if (r > g + 60 && r > b + 60) return Piece::Red;
  if (g > r + 40 && g > b + 40) return Piece::Green;
  if (b > r + 40 && b > g + 40) return Piece::Blue;
  return Piece::Unclear;
}

// The piece of a cell of the chain field (column 1..6 from the left, row 1..13 from the bottom).
Piece chainCell(const Screenshot& shot, int column, int row) {
  return pieceOf(shot.at(40 + 32 * (column - 1) + 16, 40 + 32 * (13 - row) + 16));
}

Piece puzzleCell(const Screenshot& shot, int column, int row) {
  return pieceOf(shot.at(480 + 20 * (column - 1) + 10, 200 + 20 * (13 - row) + 10));
}

int piecesInChainField(const Screenshot& shot) {
  int count = 0;
  for (int column = 1; column <= 6; ++column) {
    for (int row = 1; row <= 13; ++row) count += chainCell(shot, column, row) != Piece::None;
  }
  return count;
}

bool anyLightPixel(const Screenshot& shot, const Area& area) {
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) {
      if (pieceOf(shot.at(x, y)) == Piece::None && (shot.at(x, y) & 0xFF) > 0xC0) return true;
    }
  }
  return false;
}

// The first pixel in the area that is not black, as "(x, y) 0x..", or empty when all are.
std::string firstNonBlack(const Screenshot& shot, const Area& area) {
  for (int y = area.top; y <= area.bottom; ++y) {
    for (int x = area.left; x <= area.right; ++x) {
      if (shot.at(x, y) != Black) {
        std::ostringstream where;
        where << "(" << x << ", " << y << ") " << hex(shot.at(x, y));
        return where.str();
      }
    }
  }
  return "";
}

// The colour-step buttons: grey corners round a piece of the step's colour, one per step, from
// y 110 down, and nothing (not even a step number) in the row below the last.
void expectColourSteps(const Screenshot& shot, const std::vector<Piece>& steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const int top = 110 + 20 * static_cast<int>(i);
    SCOPED_TRACE("colour step " + std::to_string(i + 1));
    for (const auto& [x, y] : {std::pair{330, top}, {349, top}, {330, top + 19}, {349, top + 19}}) {
      EXPECT_EQ(shot.at(x, y), FieldGrey) << "corner (" << x << ", " << y << ")";
    }
    EXPECT_EQ(pieceOf(shot.at(340, top + 10)), steps[i]) << hex(shot.at(340, top + 10));
    EXPECT_TRUE(anyLightPixel(shot, {300, top, 329, top + 19})) << "its step number";
  }
  // The turn-count selector begins at y 280.
  const int below = 110 + 20 * static_cast<int>(steps.size());
  EXPECT_EQ(firstNonBlack(shot, {300, below, 349, std::min(below + 19, 279)}), "")
      << "nothing below the last colour step";
}

bool allDigits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool startsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

// Reads "http://<host>/simu/pn.html?<field code>_<pair codes>__u0<digit>"; nothing when the link
// has another shape.
std::optional<LinkedPuzzle> readPuzzleLink(const std::string& link) {
  const std::string prefix = "http://" + PuzzleHost + "/simu/pn.html?";
  if (!startsWith(link, prefix)) return std::nullopt;
  const std::string body = link.substr(prefix.size());
  const std::size_t separator = body.find('_');
  const std::string ending = "__u0";
  if (separator == std::string::npos || body.size() < separator + 1 + ending.size() + 1) {
    return std::nullopt;
  }
  std::string fieldCode = body.substr(0, separator);
  const std::string pairCodes =
      body.substr(separator + 1, body.size() - separator - 1 - ending.size() - 1);
  const char closing = body.back();
  if (fieldCode.empty() || fieldCode.size() > 39 || !allSymbols(fieldCode) ||
      pairCodes.size() % 2 != 0 || !allSymbols(pairCodes) ||
      body.compare(body.size() - ending.size() - 1, ending.size(), ending) != 0 || closing < '0' ||
      closing > '9') {
    return std::nullopt;
  }
  fieldCode.insert(0, 39 - fieldCode.size(), '0');
  LinkedPuzzle puzzle;
  for (int i = 0; i < 39; ++i) {
    const int row = 13 - i / 3;
    const int leftColumn = 2 * (i % 3) + 1;
    const int index = symbolIndex(fieldCode[static_cast<std::size_t>(i)]);
    puzzle.cells[leftColumn][row] = pieceOfCode(index / 8);
    puzzle.cells[leftColumn + 1][row] = pieceOfCode(index % 8);
  }
  for (std::size_t i = 0; i < pairCodes.size(); i += 2) {
    const int index = symbolIndex(pairCodes[i]);
    if (pairCodes[i + 1] != '1' || index % 2 != 0 || index >= 48) return std::nullopt;
    puzzle.pairs.emplace_back(pieceOfCode(index % 12 / 2 + 1), pieceOfCode(index / 12 + 1));
  }
  puzzle.closingDigit = closing - '0';
  return puzzle;
}

// The chain link's 78 cell digits, top row first, or nothing when the link has another shape.
std::optional<std::string> chainLinkDigits(const std::string& link) {
  const std::string prefix = "http://" + ChainHost + "/blib/rensim/??";
  if (!startsWith(link, prefix)) return std::nullopt;
  const std::string digits = link.substr(prefix.size());
  if (digits.size() != 78 || digits.find_first_not_of("04567") != std::string::npos) {
    return std::nullopt;
  }
  return digits;
}

Piece pieceOfChainDigit(char digit) {
  switch (digit) {
    case '0':
      return Piece::None;
    case '4':
      return Piece::Red;
    case '7':
      return Piece::Green;
    case '5':
      return Piece::Blue;
    case '6':
      return Piece::Yellow;
    default:
      return Piece::Unclear;
  }
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The number after ">発見:", once the search has reported it on a whole line.
std::optional<int> fieldsFound(const std::string& console) {
  const std::string report = ">発見:";
  const std::size_t start = console.find(report);
  if (start == std::string::npos) return std::nullopt;
  const std::size_t end = console.find('\n', start);
  if (end == std::string::npos) return std::nullopt;
  const std::string number = console.substr(start + report.size(), end - start - report.size());
  if (!allDigits(number)) return std::nullopt;
  return std::stoi(number);
}

// A progress line of the search: "%4d/%d", fields found and candidates visited.
bool isProgressLine(const std::string& line) {
  const std::size_t slash = line.find('/');
  if (slash == std::string::npos) return false;
  const std::size_t first = line.find_first_not_of(' ');
  return first < slash && allDigits(line.substr(first, slash - first)) &&
         allDigits(line.substr(slash + 1));
}

// The line the program prints at start: ">シード:" and the seed in use.
bool isSeedLine(const std::string& line) {
  const std::string start = ">シード:";
  return startsWith(line, start) && allDigits(line.substr(start.size()));
}

// The hosts are chosen, as a user who read the README chooses them, so no note about
// placeholders is printed.
Launch withChosenHosts(Launch launch) {
  launch.environment.push_back("KWIZBLIB_PUZZLE_LINK_HOST=" + PuzzleHost);
  launch.environment.push_back("KWIZBLIB_CHAIN_LINK_HOST=" + ChainHost);
  return launch;
}

// Standard output of a command line whose words need no quoting.
std::vector<std::string> outputLinesOf(const std::string& command) {
  std::vector<std::string> lines;
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return lines;
  std::string text;
  char buffer[512];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    text.append(buffer, got);
  }
  pclose(pipe);
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The placements of one answer as the command line's solve prints it, "column:rotation" pairs
// separated by commas, in play order; empty when the line is not one.
std::vector<std::pair<int, int>> answerPlacements(const std::string& line) {
  std::vector<std::pair<int, int>> placements;
  std::istringstream stream(line);
  for (std::string item; std::getline(stream, item, ',');) {
    int column = 0, rotation = 0;
    char colon = 0;
    std::istringstream one(item);
    if (!(one >> column >> colon >> rotation) || colon != ':') return {};
    placements.emplace_back(column, rotation);
  }
  return placements;
}

// The keys that take a new pair (first piece in column 3, second above) to the placement:
// turns first (X clockwise: above, right, below, left), then the moves, then the drop.
std::vector<const char*> keysFor(std::pair<int, int> placement) {
  const auto [column, rotation] = placement;
  std::vector<const char*> keys;
  if (rotation == 1) keys = {"x"};
  if (rotation == 0) keys = {"x", "x"};
  if (rotation == 3) keys = {"z"};
  for (int c = 3; c < column; ++c) keys.push_back("Right");
  for (int c = 3; c > column; --c) keys.push_back("Left");
  keys.push_back("Down");
  return keys;
}
