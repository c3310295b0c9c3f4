#pragma once
// Text kept inside its own box: broken into lines no wider than the box, and the last line
// shortened with an ellipsis when the text needs more lines than the box has.

#include <string>
#include <string_view>
#include <vector>

#include "kit/kit.h"

// Measures a text in drawing units.
using TextMeasure = int (*)(std::string_view);

// `text` in at most `maxLines` lines, each no wider than `width` by `measure`, broken between
// characters (after a comma or a space where one is near); when it does not fit, the last line ends
// in "…". Never splits a UTF-8 character.
std::vector<std::string> fitText(std::string_view text, int width, int maxLines,
                                 TextMeasure measure);

// Draws `text` fitted (by the kit's text width) into the box at (x, y), `width` wide, at most
// `maxLines` lines `lineStep` apart.
void drawFittedText(int x, int y, int width, int maxLines, int lineStep, std::string_view text,
                    kit::Color color);
