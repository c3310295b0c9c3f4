#include "lists/list_lines.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>

#include "export/links.h"
#include "field/field_text.h"
#include "field/pair_text.h"
#include "lists/line_checks.h"
#include "solver/answers.h"
#include "solver/effort.h"
#include "text/plain_number.h"
#include "text/shown_text.h"

namespace {

// The most answers a count column can hold: any count the solver gives.
constexpr std::int64_t LargestCount = INT64_MAX;

// The word before a designed puzzle's number of extra pieces.
constexpr std::string_view ExtraWord = "extra";

// The words before a graded puzzle's effort figure and grade.
constexpr std::string_view EffortWord = "effort";
constexpr std::string_view GradeWord = "grade";

// The mark some editors put before the first line of a UTF-8 text.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The solver that counts the answers of the lines with a count, made for the first of them.
struct AnswerCounter {
  std::unique_ptr<AnswerSolver> solver;
  AnswerSolver& get() {
    if (!solver) solver = std::make_unique<AnswerSolver>();
    return *solver;
  }
};

std::string placementText(PairPlacement placement) {
  return std::to_string(placement.column) + ":" + std::to_string(placement.rotation);
}

std::string joined(const std::vector<std::string>& items) {
  if (items.empty()) return "-";
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
  return text;
}

// The columns of a line, split at single spaces.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> found;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = line.find(' ', start);
    found.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return found;
    start = end + 1;
  }
}

// The placements of a line, "column:rotation" each with column 1-6 and rotation 0-3.
std::optional<std::vector<PairPlacement>> placementsFrom(std::string_view text) {
  std::vector<PairPlacement> placements;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(',', start);
    const std::string_view item =
        text.substr(start, end == std::string_view::npos ? end : end - start);
    if (item.size() != 3 || item[1] != ':' || item[0] < '1' || item[0] > '6' || item[2] < '0' ||
        item[2] > '3') {
      return std::nullopt;
    }
    placements.push_back({item[0] - '0', item[2] - '0'});
    if (end == std::string_view::npos) return placements;
    start = end + 1;
  }
}

// Reads the puzzle of the four columns FIELD PAIRS PLACEMENTS LINKBODY; the reason when they
// are not one.
std::string readPuzzle(std::span<const std::string_view> columns, Puzzle& puzzle) {
  const FieldTextResult field = parseFieldText(columns[0]);
  if (!field.error.empty()) return "the start field: " + field.error;
  const PairsTextResult pairs = parsePairsText(columns[1]);
  if (!pairs.error.empty()) return "the pairs: " + pairs.error;
  const std::optional<std::vector<PairPlacement>> placements = placementsFrom(columns[2]);
  if (!placements) return "the placements are not column:rotation, separated by commas";
  if (placements->size() != pairs.pairs.size()) {
    return "the pairs and the placements differ in number";
  }
  if (pairs.pairs.size() > static_cast<std::size_t>(MostListedPairs)) {
    return "the puzzle has " + std::to_string(pairs.pairs.size()) + " pairs; a list's have 1 to " +
           std::to_string(MostListedPairs);
  }
  puzzle.field = field.field;
  // Lines give play order; a puzzle keeps lifting order.
  puzzle.colors.assign(pairs.pairs.rbegin(), pairs.pairs.rend());
  puzzle.placements.assign(placements->rbegin(), placements->rend());
  if (puzzleLinkBody(puzzle) != columns[3]) return "the link body is not that of the puzzle";
  return "";
}

// True when the columns end with a designed puzzle's "extra N".
bool endsWithExtraPieces(std::span<const std::string_view> columns) {
  return columns.size() > 2 && columns[columns.size() - 2] == ExtraWord;
}

// True when the columns end with a graded puzzle's "effort E grade G".
bool endsWithEffort(std::span<const std::string_view> columns) {
  return columns.size() > 4 && columns[columns.size() - 4] == EffortWord &&
         columns[columns.size() - 2] == GradeWord;
}

// The figure of "effort E grade G", checked against its grade and, worked out again, against the
// puzzle; the reason when it does not hold.
std::string readEffort(std::span<const std::string_view> columns, const Puzzle& puzzle,
                       Effort& effort) {
  const std::optional<Effort> read = effortFromText(columns[1]);
  if (!read) return "the effort figure is not a number of 1 or more with at most \".5\" after it";
  const std::optional<std::int64_t> grade = plainDecimal(columns[3], EasiestGrade, HardestGrade);
  if (!grade || *grade != effortGrade(*read)) {
    return "the grade is not that of effort " + effortText(*read) + " (" +
           std::to_string(effortGrade(*read)) + ")";
  }
  AnswerSolver solver;
  const std::optional<Effort> today = puzzleEffort(puzzle, RuleSet{}, solver);
  const std::optional<Effort> real =
      today == read ? today : puzzleEffort(puzzle, RuleSet{true}, solver);
  if (today == read || real == read) {
    effort = *read;
    return "";
  }
  if (!today && !real) return "the puzzle has no effort figure: it has not exactly one answer";
  return "effort " + effortText(*read) + " is not the puzzle's" +
         (today ? " (" + effortText(*today) + ")" : std::string());
}

// Reads one line into the list, whose kind and columns the first line set (with `designed`, two
// of them the "extra N" of a designed puzzle, with `graded` four of them "effort E grade G"),
// and checks that it holds what it claims; the reason when it does not.
std::string readLine(std::string_view line, std::size_t columnCount, bool designed, bool graded,
                     KeptList& list, AnswerCounter& counter) {
  std::vector<std::string_view> columns = words(line);
  if (columns.size() != columnCount) {
    return "has " + std::to_string(columns.size()) + " columns where the first line has " +
           std::to_string(columnCount);
  }
  std::vector<std::string_view> effortColumns;
  if (graded) {
    if (!endsWithEffort(columns)) {
      return "does not end with \"effort E grade G\" as the first line does";
    }
    effortColumns.assign(columns.end() - 4, columns.end());
    columns.resize(columns.size() - 4);
  }
  std::optional<std::int32_t> extraPieces;
  if (designed) {
    if (!endsWithExtraPieces(columns)) {
      return "does not end with \"extra N\" as the first line does";
    }
    const std::optional<std::int64_t> extra = plainDecimal(columns.back(), 0, FieldCells);
    if (!extra) return "the number of extra pieces is not a plain decimal number up to 78";
    extraPieces = static_cast<std::int32_t>(*extra);
    columns.resize(columns.size() - 2);
  }
  std::span<const std::string_view> rest(columns);
  Field chainField;
  if (list.kind != ListKind::Puzzles) {
    const FieldTextResult read = parseFieldText(columns[0]);
    if (!read.error.empty()) return "the chain field: " + read.error;
    chainField = read.field;
    if (std::string fault = chainFieldFault(chainField); !fault.empty()) return fault;
    if (list.kind == ListKind::ChainFields) {
      list.chainFields.push_back(chainField);
      return "";
    }
    rest = rest.subspan(1);
  }
  Puzzle puzzle;
  if (std::string fault = readPuzzle(rest.first(4), puzzle); !fault.empty()) return fault;
  if (std::string fault = storedAnswerFault(puzzle); !fault.empty()) return fault;
  if (list.kind == ListKind::CollectedPuzzles) {
    if (std::string fault = liftFault(chainField, puzzle, extraPieces); !fault.empty()) {
      return fault;
    }
  }
  Effort effort{};
  if (graded) {
    if (std::string fault = readEffort(effortColumns, puzzle, effort); !fault.empty()) {
      return fault;
    }
  }
  if (extraPieces) {
    if (std::string fault = designedPuzzleFault(puzzle, *extraPieces); !fault.empty()) {
      return fault;
    }
  }
  std::optional<std::int64_t> count;
  if (rest.size() == 5) {
    count = plainDecimal(rest[4], 0, LargestCount);
    if (!count) return "the answer count is not a plain decimal number";
    if (std::string fault = answerCountFault(puzzle, *count, counter.get()); !fault.empty()) {
      return fault;
    }
  }
  if (list.kind == ListKind::CollectedPuzzles) list.chainFields.push_back(chainField);
  list.puzzles.push_back(puzzle);
  if (count) list.answers.push_back(*count);
  if (extraPieces) list.extraPieces.push_back(*extraPieces);
  if (graded) list.efforts.push_back(effort);
  return "";
}

// The kind of list a line of this many columns belongs to; false for none.
bool kindOfColumns(std::size_t columnCount, ListKind& kind) {
  switch (columnCount) {
    case 1:
      kind = ListKind::ChainFields;
      return true;
    case 4:
    case 5:
      kind = ListKind::Puzzles;
      return true;
    case 6:
      kind = ListKind::CollectedPuzzles;
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string puzzleLine(const Puzzle& puzzle) {
  std::vector<std::string> pairs;
  std::vector<PairPlacement> placements;
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) {
    pairs.push_back(pairText(puzzle.pairToPlay(i)));
    placements.push_back(puzzle.placementToPlay(i));
  }
  return fieldText(puzzle.field) + " " + joined(pairs) + " " + placementsText(placements) + " " +
         puzzleLinkBody(puzzle);
}

std::string placementsText(std::span<const PairPlacement> placements) {
  std::vector<std::string> items;
  for (const PairPlacement placement : placements) items.push_back(placementText(placement));
  return joined(items);
}

std::string extraPiecesText(std::int32_t extraPieces) {
  return std::string(ExtraWord) + " " + std::to_string(extraPieces);
}

std::string effortColumnsText(Effort effort) {
  return std::string(EffortWord) + " " + effortText(effort) + " " + std::string(GradeWord) + " " +
         std::to_string(effortGrade(effort));
}

std::string keptListText(const KeptList& list) {
  std::string text;
  if (list.kind == ListKind::ChainFields) {
    for (const Field& field : list.chainFields) text += fieldText(field) + '\n';
    return text;
  }
  for (std::size_t i = 0; i < list.puzzles.size(); ++i) {
    if (list.kind == ListKind::CollectedPuzzles) text += fieldText(list.chainFields[i]) + ' ';
    text += puzzleLine(list.puzzles[i]);
    if (i < list.answers.size()) text += ' ' + std::to_string(list.answers[i]);
    if (i < list.extraPieces.size()) text += ' ' + extraPiecesText(list.extraPieces[i]);
    if (i < list.efforts.size()) text += ' ' + effortColumnsText(list.efforts[i]);
    text += '\n';
  }
  return text;
}

KeptListResult readKeptList(std::string_view text) {
  KeptListResult result;
  const auto refuse = [&result](std::size_t lineNumber, const std::string& why) {
    result.list = KeptList{};
    result.error = "line " + std::to_string(lineNumber) + ": " + why;
    return result;
  };
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  if (text.empty()) {
    result.error = "the list is empty: a list has one chain field or puzzle a line";
    return result;
  }
  if (text.size() > MostListBytes) {
    result.error = "the list is larger than " + std::to_string(MostListBytes >> 20) +
                   " MB, the most a list may be";
    return result;
  }
  if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) > MostListLines) {
    result.error = "the list has more than " + std::to_string(MostListLines) +
                   " lines, the most a list may have";
    return result;
  }
  std::size_t columnCount = 0;
  bool designed = false;
  bool graded = false;
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  AnswerCounter counter;
  while (start < text.size()) {
    ++lineNumber;
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) return refuse(lineNumber, "does not end with a newline");
    std::string_view line = text.substr(start, end - start);
    // Lines ended by CR LF, as some editors save them, are read as lines ended by LF.
    if (line.ends_with('\r')) line.remove_suffix(1);
    start = end + 1;
    if (lineNumber == 1) {
      std::vector<std::string_view> columns = words(line);
      columnCount = columns.size();
      graded = endsWithEffort(columns);
      if (graded) columns.resize(columns.size() - 4);
      designed = endsWithExtraPieces(columns);
      const std::size_t puzzleColumns = columns.size() - (designed ? 2 : 0);
      if (!kindOfColumns(puzzleColumns, result.list.kind) ||
          ((designed || graded) && result.list.kind == ListKind::ChainFields)) {
        std::string why(1, '\'');
        why.append(shownText(line.substr(0, 40)))
            .append(
                "' is no chain field or puzzle line (1, 4, 5 or 6 columns, 2 more for a designed "
                "puzzle, 4 more for a graded one)");
        return refuse(lineNumber, why);
      }
    }
    if (std::string fault = readLine(line, columnCount, designed, graded, result.list, counter);
        !fault.empty()) {
      return refuse(lineNumber, fault);
    }
  }
  return result;
}
