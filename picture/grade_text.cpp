/*
 * Writes a grade as a label followed by that many stars.
 */
#include "picture/grade_text.h"

std::string gradeText(int grade) {
  std::string text = "難易度 ";
  for (int star = 0; star < grade; ++star) text += "★";
  return text;
}
