#pragma once
// The options of every command as typed; each command reads the ones it set up. Numbers stay
// text until read as plain decimal, so that no prefix or sign slips through.

#include <optional>
#include <string>

struct Settings {
  std::string count;
  std::string colors;
  std::optional<std::string> seed;
  std::optional<std::string> from;
  std::optional<std::string> visitLimit;
  std::string field;
  std::string turns;
  // solve
  std::optional<std::string> startField;
  std::optional<std::string> pairs;
  std::optional<std::string> link;
  std::optional<std::string> chain;
  bool realRules = false;
  bool varied = false;  // chains, generate and collect
  // puzzles and collect
  bool answers = false;
  bool unique = false;
  bool design = false;  // design one-answer puzzles, with extra pieces where needed
  std::optional<std::string> threads;
  bool grade = false;  // one-answer lines end with "effort E grade G"
  std::optional<std::string> minGrade;
  std::optional<std::string> maxGrade;
  // render
  bool sheet = false;
  std::string out;
  std::optional<std::string> scale;
};
