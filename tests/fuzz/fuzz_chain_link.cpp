// Chain links: a field that is read from a chain link is written as a whole link, which reads
// back to the same field and writes the same link again.

#include "export/chain_link_reader.h"
#include "export/links.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzzText(data, size);
  const ChainLinkContents read = readChainLink(input);
  if (!read.error.empty()) return 0;
  const std::string written = buildChainLink(read.field);
  const ChainLinkContents again = readChainLink(written);
  fuzzCheck(again.error.empty(), "the written chain link is refused", input, written);
  fuzzCheck(again.field == read.field, "the written chain link reads as another field", input,
            written);
  fuzzCheck(buildChainLink(again.field) == written, "the chain link is written differently", input,
            written);
  return 0;
}
