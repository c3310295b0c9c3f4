/*
 * Turns the grade options into a GradeChoice and filters a kept list by grade. gradeChoiceFrom
 * reads both bounds from EasiestGrade to HardestGrade, then refuses inverted bounds and grade
 * options without one-answer lines. gradeList computes each puzzle's effort and grade, then
 * removes the same rows from every column so the columns stay aligned.
 */
#include "cli/graded_lines.h"

#include <CLI/CLI.hpp>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "cli/bad_input.h"
#include "cli/options.h"
#include "solver/effort.h"

namespace {

// Entries of `items` whose `keep` entry is set, in their order; an empty column stays empty.
template <typename T>
void keepOnly(std::vector<T>& items, const std::vector<bool>& keep) {
  // Columns a command leaves unused stay empty; any other column must be as long as `keep`, which
  // is indexed by position.
  if (items.empty()) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Compacts in place: keep {1,0,1} on {a,b,c} moves c to index 1, and the resize leaves {a,c}.
    if (keep[i]) items[kept++] = items[i];
  }
  items.resize(kept);
}

}  // namespace

void addGrade(CLI::App& command, Settings& settings) {
  command.add_flag("--grade", settings.grade,
                   "End each one-answer line with \"effort E grade G\": how far down a natural "
                   "order of tries its answer lies, and its grade 1 to 4");
  command.add_option("--min-grade", settings.minGrade, "Keep only puzzles of this grade or harder")
      ->type_name("1-4");
  command.add_option("--max-grade", settings.maxGrade, "Keep only puzzles of this grade or easier")
      ->type_name("1-4");
}

GradeChoice gradeChoiceFrom(const Settings& settings, bool oneAnswer) {
  GradeChoice choice;
  choice.shown = settings.grade;
  if (settings.minGrade) {
    choice.least =
        static_cast<int>(numberFrom(*settings.minGrade, "--min-grade", EasiestGrade, HardestGrade));
  }
  if (settings.maxGrade) {
    choice.most =
        static_cast<int>(numberFrom(*settings.maxGrade, "--max-grade", EasiestGrade, HardestGrade));
  }
  // Checked once both bounds are read; an unset bound keeps its extreme, so a single bound can
  // never conflict.
  if (choice.least > choice.most) {
    throw BadInput("--min-grade " + std::to_string(choice.least) + " is above --max-grade " +
                   std::to_string(choice.most) + ": no puzzle could be kept");
  }
  // Even --grade alone is refused without one-answer lines, since a grade is defined only for a
  // single answer.
  if ((choice.shown || settings.minGrade || settings.maxGrade) && !oneAnswer) {
    throw BadInput(
        "--grade, --min-grade and --max-grade grade one-answer puzzles: add --unique or "
        "--design");
  }
  return choice;
}

void gradeList(KeptList& list, const GradeChoice& choice, RuleSet rules) {
  // With no grade shown or limited, the list is left as it is and no effort is computed.
  if (!choice.asked()) return;
  std::vector<Effort> efforts;
  std::vector<bool> keep;
  for (const Puzzle& puzzle : list.puzzles) {
    const Effort effort = storedAnswerEffort(puzzle, rules);
    const int grade = effortGrade(effort);
    keep.push_back(grade >= choice.least && grade <= choice.most);
    efforts.push_back(effort);
  }
  keepOnly(efforts, keep);
  keepOnly(list.chainFields, keep);
  keepOnly(list.puzzles, keep);
  keepOnly(list.answers, keep);
  keepOnly(list.extraPieces, keep);
  // The efforts are filtered with the rows, so each one stays beside its own puzzle.
  if (choice.shown) list.efforts = std::move(efforts);
}
