// Lists of every kind (chain fields, puzzles with or without answer counts, collected puzzles,
// designed puzzles with their extra pieces): a list that is read is written as lines, which read
// back to the same list and write the same lines again.

#include <string>

#include "lists/list_lines.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

bool sameList(const KeptList& a, const KeptList& b) {
  return a.kind == b.kind && a.chainFields == b.chainFields && a.puzzles == b.puzzles &&
         a.answers == b.answers && a.extraPieces == b.extraPieces;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzzText(data, size);
  const KeptListResult read = readKeptList(input);
  if (!read.error.empty()) return 0;
  const std::string written = keptListText(read.list);
  const KeptListResult again = readKeptList(written);
  fuzzCheck(again.error.empty(), "the written list is refused", input, written);
  fuzzCheck(sameList(again.list, read.list), "the written list reads as another list", input,
            written);
  fuzzCheck(keptListText(again.list) == written, "the list is written differently", input, written);
  return 0;
}
