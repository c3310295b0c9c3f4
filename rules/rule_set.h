#pragma once
// Which rules a puzzle is played by: today's rules (any legal placement, nothing lost) or the
// real rules of the game on top of them (see rules/real_rules.h).

struct RuleSet {
  bool realRules = false;  // pairs enter at column 3 and the game can be lost
  bool operator==(const RuleSet&) const = default;
};
