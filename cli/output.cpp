#include "cli/output.h"

std::string noPuzzleReason(std::int32_t turns) {
  return "no puzzle: there is no way to lift " + std::to_string(turns) +
         (turns == 1 ? " pair" : " pairs") + " off the column tops of this chain field";
}
