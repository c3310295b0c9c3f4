#include "design/puzzle_designer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "design/answer_replay.h"
#include "design/extra_pieces.h"
#include "design/lift_design.h"
#include "design/piece_sets.h"
#include "design/puzzle_taste.h"
#include "field/groups.h"
#include "puzzlegen/puzzle_generator.h"
#include "puzzlegen/puzzle_goal.h"
#include "rules/real_rules.h"
#include "solver/answers.h"

namespace {

// Per column, how high an extra piece may make it: the chain field's tallest column, and under
// the real rules the highest row a piece may rest in.
std::array<int, FieldColumns> tallestColumns(const Field& chainField, bool realRules) {
  int tallest = 0;
  for (int column = 1; column <= FieldColumns; ++column)
    tallest = std::max(tallest, columnHeight(chainField, column));
  std::array<int, FieldColumns> heights{};
  for (int column = 1; column <= FieldColumns; ++column) {
    heights[column - 1] = realRules ? std::min(tallest, realRulesHighest(column)) : tallest;
  }
  return heights;
}

// A start field with one more extra piece, and how many of the known other answers still fire
// the goal on it.
struct Choice {
  std::size_t survivors = 0;
  int piecesLeft = 0;  // extra pieces the stored answer's chain leaves on the field
  Field field;
};

// The start fields one more extra piece makes on which the stored answer still fires the goal,
// with no group of four, and on which at least one known other answer no longer does (at most
// `mostSurvivors` do): those on which the stored answer's chain takes every extra piece away
// first, then the fewest survivors first, then the fewest pieces left, in the order of
// extraPieceChoices.
std::vector<Choice> choicesFor(const LiftDesign& design, const Field& start,
                               const std::vector<Answer>& others, std::size_t mostSurvivors) {
  std::vector<Choice> choices;
  for (const ExtraPiece piece : extraPieceChoices(start, design.tallest)) {
    const Field field = withExtraPiece(start, piece);
    if (hasGroupOfFour(field) ||
        !answerFiresGoal(field, design.play.pairs, design.play.stored, design.goal, design.rules))
      continue;
    std::size_t survivors = 0;
    for (const Answer& other : others) {
      if (answerFiresGoal(field, design.play.pairs, other, design.goal, design.rules) &&
          ++survivors > mostSurvivors)
        break;
    }
    if (survivors <= mostSurvivors) {
      const int left = answerChainTaste(*design.chainField, liftOn(design, field)).piecesLeft;
      choices.push_back({survivors, left, field});
    }
  }
  std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
    return std::tuple(a.piecesLeft > 0, a.survivors, a.piecesLeft) <
           std::tuple(b.piecesLeft > 0, b.survivors, b.piecesLeft);
  });
  return choices;
}

// A start field on the way: the lift's with some extra pieces, and its answers.
struct Partial {
  Field start;
  std::int64_t count = 0;
  int piecesLeft = 0;  // extra pieces the stored answer's chain leaves on the field
  Answers answers;     // listed for the fields that get another piece
};

// The lift with extra pieces added until it has one answer, one piece at a time. Per piece and
// per start field kept, the choices that leave the fewest known answers are counted; the
// `beamWidth` start fields with the fewest answers in all (the first counted on a tie) go on to
// the next piece, those whose extra pieces the chain takes away first. A start field with one
// answer to the designer's taste ends the search, but one whose chain leaves extra pieces only
// when no other start field of the same number of pieces does. Nothing when no piece lowers a
// count, or the pieces allowed run out first. `screened` is set when another answer builds the
// stored answer's field.
std::optional<DesignedPuzzle> addExtraPieces(const LiftDesign& design, AnswerSolver& solver,
                                             bool& screened) {
  std::vector<Partial> kept(1);
  kept[0].start = design.lift.field;
  kept[0].answers = solver.findAnswers(kept[0].start, design.play.pairs, design.goal, design.rules);
  kept[0].count = kept[0].answers.count;
  const std::size_t counted = static_cast<std::size_t>(std::max(1, design.choicesCounted));
  for (int pieces = 1; pieces <= design.allowed; ++pieces) {
    // With the last piece, only a choice that leaves no known answer can leave one in all.
    const bool lastPiece = pieces == design.allowed;
    std::vector<Partial> next;
    std::optional<DesignedPuzzle> leaving;  // one answer, but extra pieces left after the chain
    for (const Partial& partial : kept) {
      const std::vector<Answer> others = otherAnswers(design, partial.start, partial.answers.list);
      if (anotherBuildsTheSameField(design, partial.start, others)) {
        screened = pieces == 1;
        continue;
      }
      if (others.empty()) continue;  // the count and the list disagree: leave it
      const std::size_t mostSurvivors = lastPiece ? 0 : others.size() - 1;
      const std::vector<Choice> choices = choicesFor(design, partial.start, others, mostSurvivors);
      for (std::size_t i = 0; i < choices.size() && i < counted; ++i) {
        const std::int64_t answersLeft =
            solver.countAnswers(choices[i].field, design.play.pairs, design.goal, design.rules);
        if (answersLeft == 1) {
          // One answer, but not to the designer's taste: no piece more would change that.
          Puzzle puzzle = liftOn(design, choices[i].field);
          if (!tasteKeeps(*design.chainField, puzzle)) continue;
          if (choices[i].piecesLeft == 0) return DesignedPuzzle{std::move(puzzle), pieces};
          if (!leaving) leaving = DesignedPuzzle{std::move(puzzle), pieces};
          continue;
        }
        if (answersLeft > 1 && answersLeft < partial.count) {
          next.push_back({choices[i].field, answersLeft, choices[i].piecesLeft, {}});
        }
      }
    }
    if (leaving) return leaving;
    if (lastPiece || next.empty()) return std::nullopt;
    std::stable_sort(next.begin(), next.end(), [](const Partial& a, const Partial& b) {
      return std::tuple(a.piecesLeft > 0, a.count) < std::tuple(b.piecesLeft > 0, b.count);
    });
    kept.clear();
    for (Partial& partial : next) {
      if (kept.size() >= static_cast<std::size_t>(std::max(1, design.beamWidth))) break;
      const bool seen = std::any_of(kept.begin(), kept.end(),
                                    [&](const Partial& k) { return k.start == partial.start; });
      if (seen) continue;
      partial.answers =
          solver.findAnswers(partial.start, design.play.pairs, design.goal, design.rules);
      kept.push_back(std::move(partial));
    }
  }
  return std::nullopt;
}

// True when one of the puzzles has the designed one's start field, or is a near twin of it.
bool metBefore(const std::vector<DesignedPuzzle>& puzzles, const DesignedPuzzle& designed) {
  return std::any_of(puzzles.begin(), puzzles.end(), [&](const DesignedPuzzle& kept) {
    return kept.puzzle.field == designed.puzzle.field || nearTwins(kept.puzzle, designed.puzzle);
  });
}

// Adds the puzzle unless one with its start field, or a near twin of it, is there already, and
// tells `onDesigned`.
void keepDesigned(std::vector<DesignedPuzzle>& puzzles, DesignedPuzzle designed,
                  const DesignedPuzzleReport& onDesigned) {
  if (metBefore(puzzles, designed)) return;
  puzzles.push_back(std::move(designed));
  if (onDesigned) onDesigned(puzzles.back());
}

// The puzzles with the fewest extra pieces first, and among the same number those whose chain
// leaves the fewest of them on the field, in the order made otherwise.
void sortDesigned(const Field& chainField, std::vector<DesignedPuzzle>& puzzles) {
  std::vector<std::pair<std::pair<int, int>, std::size_t>> order;  // (extra, left), index
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    const int left = answerChainTaste(chainField, puzzles[i].puzzle).piecesLeft;
    order.push_back({{puzzles[i].extraPieces, left}, i});
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<DesignedPuzzle> sorted;
  for (const auto& entry : order) sorted.push_back(std::move(puzzles[entry.second]));
  puzzles = std::move(sorted);
}

}  // namespace

int extraPiecesAllowed(const Field& chainField, int allowed) {
  const int goal = chainFieldGoal(chainField);
  const int pieces = pieceCount(chainField);
  if (goal < 1 || pieces / 4 != goal) return -1;
  return std::clamp(4 * goal + 3 - pieces, 0, std::clamp(allowed, 0, MostExtraPieces));
}

DesignResult designPuzzles(const Field& chainField, std::span<const Puzzle> lifts,
                           const DesignSettings& settings, AnswerSolver& solver,
                           const DesignedPuzzleReport& onDesigned) {
  DesignResult result;
  if (lifts.empty()) {
    result.failure = DesignFailure::NoLift;
    return result;
  }
  const int allowed = extraPiecesAllowed(chainField, settings.extraPieces);
  if (allowed < 0) {
    result.failure = DesignFailure::TooManyPieces;
    return result;
  }
  const int goal = chainFieldGoal(chainField);
  const RuleSet rules{settings.realRules};
  const auto wanted = static_cast<std::size_t>(std::max(1, settings.wanted));

  const std::array<int, FieldColumns> tallest = tallestColumns(chainField, settings.realRules);
  const auto designOf = [&](std::size_t i) {
    return LiftDesign{lifts[i],
                      playOrderOf(lifts[i]),
                      goal,
                      rules,
                      tallest,
                      allowed,
                      settings.choicesCounted,
                      settings.beamWidth,
                      &chainField};
  };
  // Puzzles whose chain leaves extra pieces on the field wait here: they are kept only when the
  // field gives no other.
  std::vector<DesignedPuzzle> leaving;
  const auto keep = [&](DesignedPuzzle designed) {
    if (designed.extraPieces > 0 && answerChainTaste(chainField, designed.puzzle).piecesLeft > 0) {
      if (!metBefore(result.puzzles, designed) && !metBefore(leaving, designed))
        leaving.push_back(std::move(designed));
      return;
    }
    if (!metBefore(leaving, designed))
      keepDesigned(result.puzzles, std::move(designed), onDesigned);
  };
  const auto made = [&] { return result.puzzles.size() + leaving.size(); };
  std::vector<bool> screenedLifts(lifts.size(), false);
  // Gives the lift extra pieces, unless the lifts to try have run out.
  const auto tryExtraPieces = [&](std::size_t i) {
    if (allowed == 0 || result.liftsTried >= settings.liftsTried) return;
    bool screened = false;
    std::optional<DesignedPuzzle> designed = addExtraPieces(designOf(i), solver, screened);
    if (screened) {
      screenedLifts[i] = true;
      ++result.liftsScreened;
      return;
    }
    ++result.liftsTried;
    if (designed) keep(std::move(*designed));
  };

  // First every lift as it is: those with one answer need no extra piece, and those with very
  // few answers are given extra pieces at once, so that the first puzzle comes early.
  std::vector<std::pair<std::int64_t, std::size_t>> ambiguous;  // answer count, lift
  std::vector<std::pair<std::int64_t, std::size_t>> fewFirst;   // for sets of pieces
  const auto goOn = [&settings] { return !settings.keepGoing || settings.keepGoing(); };
  for (std::size_t i = 0; i < lifts.size() && made() < wanted; ++i) {
    if (!goOn()) return result;
    const PlayOrder play = playOrderOf(lifts[i]);
    const std::int64_t count = solver.countAnswers(lifts[i].field, play.pairs, goal, rules);
    ++result.liftsCounted;
    if (count == 1 && tasteKeeps(chainField, lifts[i])) {
      keep({lifts[i], 0});
    }
    if (count > 1 && count <= settings.setAnswerLimit) fewFirst.emplace_back(count, i);
    if (count > 1 && count <= settings.fewAnswers) {
      tryExtraPieces(i);
    } else if (count > 1 && count <= settings.answerLimit) {
      ambiguous.emplace_back(count, i);
    }
  }

  // Then the other ambiguous lifts, the fewest answers first.
  std::stable_sort(ambiguous.begin(), ambiguous.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [count, i] : ambiguous) {
    if (made() >= wanted || !goOn()) break;
    tryExtraPieces(i);
  }

  // Last, for a field that has nothing yet: sets of extra pieces tried together on the
  // ambiguous lifts, the fewest answers first; every lift with one piece, then every lift with
  // two, then with three, within the field's budget.
  if (made() == 0 && allowed > 0 && goOn()) {
    std::stable_sort(fewFirst.begin(), fewFirst.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    PieceSetBudget budget{settings.setCounts, settings.setVerdicts};
    std::vector<std::pair<std::size_t, PieceSetSearch>> searches;  // lift, its search
    for (const auto& [count, i] : fewFirst) {
      if (searches.size() >= static_cast<std::size_t>(settings.setLifts) || !goOn()) break;
      if (screenedLifts[i]) continue;
      const LiftDesign design = designOf(i);
      const Field& start = lifts[i].field;
      const Answers answers = solver.findAnswers(start, design.play.pairs, goal, rules);
      std::vector<Answer> others = otherAnswers(design, start, answers.list);
      if (others.empty() || anotherBuildsTheSameField(design, start, others)) continue;
      searches.emplace_back(i, PieceSetSearch{design, std::move(others)});
    }
    result.liftsSetSearched = static_cast<int>(searches.size());
    for (int size = 1; size <= allowed && made() == 0; ++size) {
      for (auto& [i, search] : searches) {
        if (budget.spent() || !goOn()) break;
        if (std::optional<PiecedField> pieced = search.search(size, solver, budget)) {
          keep({Puzzle{lifts[i].placements, pieced->start, lifts[i].colors}, pieced->extraPieces});
          break;
        }
      }
    }
  }
  if (result.puzzles.empty()) {
    for (DesignedPuzzle& designed : leaving) {
      keepDesigned(result.puzzles, std::move(designed), onDesigned);
    }
  }
  sortDesigned(chainField, result.puzzles);
  if (result.puzzles.empty()) result.failure = DesignFailure::NoneWithinExtras;
  return result;
}

DesignResult designChainField(const Field& chainField, const DesignSettings& settings,
                              RandomSource& random, AnswerSolver& solver,
                              const DesignedPuzzleReport& onDesigned) {
  PuzzleGenerator generator;
  generator.sourceField = chainField;
  generator.turnCount = settings.turns;
  generator.realRules = settings.realRules;
  generatePuzzles(generator, random);
  return designPuzzles(chainField, generator.puzzles, settings, solver, onDesigned);
}

std::string designFailureText(DesignFailure failure, std::int32_t turns) {
  switch (failure) {
    case DesignFailure::None:
      return "";
    case DesignFailure::NoLift:
      return "no puzzle: there is no way to lift " + std::to_string(turns) +
             (turns == 1 ? " pair" : " pairs") + " off the column tops of this chain field";
    case DesignFailure::TooManyPieces:
      return "no puzzle: the chain field holds more pieces than its chain uses, so the link's "
             "closing digit would not give the goal";
    case DesignFailure::NoneWithinExtras:
      return "no one-answer puzzle: no lift has one answer, nor gets one with up to " +
             std::to_string(MostExtraPieces) +
             " extra pieces; try fewer pairs, more chain steps or other colours";
  }
  return "";
}
