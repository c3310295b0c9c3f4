#pragma once
// Names for the cases of parameterised tests, readable and the same in every build (the default
// for a struct without a printer is its bytes).

#include <gtest/gtest.h>

#include <string>

// Names each case after its `name` member.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

// "At330x120" for the screen point (330, 120).
inline std::string pointName(int x, int y) {
  return "At" + std::to_string(x) + "x" + std::to_string(y);
}

// `word` followed by the number, "Minus" before a negative one: "Code5", "CodeMinus1".
inline std::string numberName(const std::string& word, int number) {
  return number < 0 ? word + "Minus" + std::to_string(-number) : word + std::to_string(number);
}
