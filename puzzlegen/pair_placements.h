#pragma once
// The 11 pair placements of the pair extraction, in the order they are tried: six vertical,
// then five horizontal.

#include <array>

inline constexpr int PlacementCount = 11;

// The column of each placement's first piece.
inline constexpr std::array<int, PlacementCount> placementColumns = {1, 2, 3, 4, 5, 6,
                                                                     1, 2, 3, 4, 5};

// 1 for a horizontal placement: the rotation written, and the offset of the second column.
inline constexpr std::array<int, PlacementCount> placementHorizontal = {0, 0, 0, 0, 0, 0,
                                                                        1, 1, 1, 1, 1};
