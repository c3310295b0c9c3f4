#pragma once
// New files named with a number (kwizblib-puzzle-7.png), which never replace one that exists.

#include <string>
#include <string_view>

namespace filesave {

// The highest N of the names STEM-N.EXTENSION in `folder` (N plain decimal digits), found in one
// reading of the folder; 0 when there is none, or the folder cannot be read.
long long highestNumber(const std::string& folder, const std::string& stem,
                        const std::string& extension);

// Writes `bytes` whole (as replaceFile does) as a new file of `folder` (made when missing)
// named STEM-N.EXTENSION, N one more than the highest number there, and the next one when
// another program takes that name meanwhile; never replaces a file. The path written, or empty
// with `error` one line saying why.
std::string writeNumberedFile(const std::string& folder, const std::string& stem,
                              const std::string& extension, std::string_view bytes,
                              std::string& error);

}  // namespace filesave
