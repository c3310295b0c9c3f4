// Field text: a field that is read is written as 78 letters, which read back to the same field
// and write the same letters again.

#include "field/field_text.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzzText(data, size);
  const FieldTextResult read = parseFieldText(input);
  if (!read.error.empty()) return 0;
  const std::string written = fieldText(read.field);
  const FieldTextResult again = parseFieldText(written);
  fuzzCheck(again.error.empty(), "the written field text is refused", input, written);
  fuzzCheck(again.field == read.field, "the written field text reads as another field", input,
            written);
  fuzzCheck(fieldText(again.field) == written, "the field text is written differently", input,
            written);
  return 0;
}
