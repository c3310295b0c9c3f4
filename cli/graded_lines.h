#pragma once
// The grade options of the one-answer lines: --grade shows each puzzle's effort figure and grade
// at the end of its line, --min-grade and --max-grade keep only the puzzles of those grades.

#include "cli/settings.h"
#include "lists/list_lines.h"
#include "rules/rule_set.h"

namespace CLI {
class App;
}

// --grade, --min-grade and --max-grade.
void addGrade(CLI::App& command, Settings& settings);

// The grades asked for: whether the lines show them, and the grades kept.
struct GradeChoice {
  bool shown = false;
  int least = EasiestGrade;
  int most = HardestGrade;
  bool asked() const { return shown || least > EasiestGrade || most < HardestGrade; }
};

// The grade options typed. They need one-answer lines (`oneAnswer`: --unique or --design);
// refused with BadInput without them, out of range, or with no grade between the two.
GradeChoice gradeChoiceFrom(const Settings& settings, bool oneAnswer);

// Keeps the puzzles of the list (every one with exactly one answer under the rules) whose grade
// is asked for, with all their columns, and when the grades are shown their effort figures.
void gradeList(KeptList& list, const GradeChoice& choice, RuleSet rules);
