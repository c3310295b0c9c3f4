#pragma once
// How a puzzle's grade is written beside it, on the screen and on the sheets alike.

#include <string>

// "難易度" and one star per grade ("難易度 ★★★" for grade 3).
std::string gradeText(int grade);
