// Pair text: pairs that are read are written as letter pairs separated by commas, which read
// back to the same pairs and write the same text again.

#include <string>
#include <vector>

#include "field/pair_text.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

std::string pairsText(const std::vector<PairColors>& pairs) {
  std::string text;
  for (const PairColors pair : pairs) text += (text.empty() ? "" : ",") + pairText(pair);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzzText(data, size);
  const PairsTextResult read = parsePairsText(input);
  if (!read.error.empty()) return 0;
  fuzzCheck(!read.pairs.empty(), "pairs were read from text without a pair", input);
  const std::string written = pairsText(read.pairs);
  const PairsTextResult again = parsePairsText(written);
  fuzzCheck(again.error.empty(), "the written pairs are refused", input, written);
  fuzzCheck(again.pairs == read.pairs, "the written pairs read as other pairs", input, written);
  fuzzCheck(pairsText(again.pairs) == written, "the pairs are written differently", input, written);
  return 0;
}
