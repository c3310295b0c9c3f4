#pragma once
// The lines the command line prints for chain fields and puzzles, and the lists they make when
// kept in a file: written here and read back here, by the command line and the window alike.
//
//   chain fields     FIELD
//   puzzles          FIELD PAIRS PLACEMENTS LINKBODY [ANSWERS]
//   collected        CHAINFIELD FIELD PAIRS PLACEMENTS LINKBODY ANSWERS
//
// The lines of designed puzzles end with two more columns, "extra N": the pieces added to the
// start field to leave one answer. Graded one-answer puzzles end with four more after those,
// "effort E grade G": the puzzle's effort figure and grade (solver/effort.h).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "field/field.h"
#include "field/pair.h"
#include "puzzlegen/puzzle.h"
#include "solver/effort.h"

// What the lines of one list hold.
enum class ListKind {
  ChainFields,       // one chain field a line, as `chains` prints them
  Puzzles,           // one puzzle a line, as `puzzles` prints them (with --answers, a count)
  CollectedPuzzles,  // chain field, puzzle and answer count a line, as `collect` prints them
};

// A list of one kind. For chain fields only `chainFields` is filled; for collected puzzles
// entry i of `chainFields` is the chain field of puzzle i. `answers` holds one count per
// puzzle when the lines carry one, else nothing.
struct KeptList {
  ListKind kind = ListKind::ChainFields;
  std::vector<Field> chainFields;
  std::vector<Puzzle> puzzles;
  std::vector<std::int64_t> answers;
  // One number of extra pieces per puzzle when the puzzles are designed ones, else nothing.
  std::vector<std::int32_t> extraPieces;
  // One effort figure per puzzle when the lines are graded, else nothing.
  std::vector<Effort> efforts;
};

// The most pairs a puzzle of a list has: what the commands (--turns) and the window make. It
// also bounds the time a count takes to be checked (about a millisecond for four pairs).
inline constexpr int MostListedPairs = 4;

// The longest list read: lines, and bytes (16 MB).
inline constexpr std::size_t MostListLines = 100000;
inline constexpr std::size_t MostListBytes = std::size_t{16} << 20;

// A list read from text, or the reason the text is not one.
struct KeptListResult {
  KeptList list;
  std::string error;  // empty when the text is a list; else one line naming the line at fault
};

// One puzzle line: start field, pairs and placements in play order, and the puzzle link body.
std::string puzzleLine(const Puzzle& puzzle);

// Placements as the lines write them: column:rotation each, separated by commas; "-" for none.
std::string placementsText(std::span<const PairPlacement> placements);

// The end of a designed puzzle's line: "extra" and its number of extra pieces.
std::string extraPiecesText(std::int32_t extraPieces);

// The end of a graded puzzle's line: "effort E grade G".
std::string effortColumnsText(Effort effort);

// The list as lines, each ended by a newline: what the command line prints for it.
std::string keptListText(const KeptList& list);

// Reads a list: every line of one kind with the same columns, at least one line, each ended by
// a newline (LF or CR LF; a UTF-8 byte order mark before the first is passed over), at most
// MostListLines lines and MostListBytes bytes. Each line is checked for what it claims (see
// lists/line_checks.h): a chain field fires a chain of one group a step; a puzzle's placements
// are an answer; a collected puzzle's answer builds its chain field (with its extra pieces); a
// designed puzzle holds the extra pieces it says; a count is the number of answers, counted
// again; a graded line's grade is its figure's, and its figure the puzzle's (worked out again,
// under today's rules or the real ones: the line does not say which, and either may have made
// it). Refuses anything else, naming the first line at fault and why.
KeptListResult readKeptList(std::string_view text);
