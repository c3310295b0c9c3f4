#pragma once
// How varied the fields of one chain search are: what each leaves after every step of its
// chain, played with the game's rules, and how many coloured cells two fields share.

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "field/field.h"
#include "field/field_text.h"
#include "rules/vanishing.h"

// A field played forward: the colours that vanished at each step (a letter per group) and the
// field left after each step.
struct PlayedChain {
  std::vector<std::string> colors;  // per step, one letter per vanishing group
  std::vector<int> sizes;           // per step, the pieces of its first group
  std::vector<Field> left;          // left[k - 1]: the field after step k
};

inline PlayedChain playChain(const Field& field) {
  PlayedChain played;
  Field board = field;
  for (VanishStep step = findVanishing(board); !step.empty(); step = findVanishing(board)) {
    std::string letters;
    for (const VanishedGroup& group : step.groups) letters += cellLetter(group.color);
    played.colors.push_back(letters);
    played.sizes.push_back(step.groups.front().size);
    clearVanishing(board, step);
    settle(board);
    played.left.push_back(board);
  }
  return played;
}

// The number of different fields the fields leave after step k (those whose chain is shorter
// left out).
inline std::size_t distinctLeftAfterStep(const std::vector<Field>& fields, std::size_t k) {
  std::set<std::string> left;
  for (const Field& field : fields) {
    const PlayedChain played = playChain(field);
    if (played.left.size() >= k) left.insert(fieldText(played.left[k - 1]));
  }
  return left.size();
}

// The share of coloured cells two fields have in common (same cell, same colour), over the
// pieces of the field with more.
inline double sharedCellShare(const Field& a, const Field& b) {
  int piecesA = 0;
  int piecesB = 0;
  int shared = 0;
  for (std::size_t i = 0; i < a.cells.size(); ++i) {
    piecesA += a.cells[i] != Empty;
    piecesB += b.cells[i] != Empty;
    shared += a.cells[i] != Empty && a.cells[i] == b.cells[i];
  }
  const int most = std::max(piecesA, piecesB);
  return most == 0 ? 0.0 : static_cast<double>(shared) / most;
}

// The median of sharedCellShare over every pair of the fields (0 for fewer than two).
inline double medianSharedCellShare(const std::vector<Field>& fields) {
  std::vector<double> shares;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    for (std::size_t j = i + 1; j < fields.size(); ++j)
      shares.push_back(sharedCellShare(fields[i], fields[j]));
  }
  if (shares.empty()) return 0.0;
  std::sort(shares.begin(), shares.end());
  const std::size_t middle = shares.size() / 2;
  return shares.size() % 2 == 1 ? shares[middle] : (shares[middle - 1] + shares[middle]) / 2;
}
