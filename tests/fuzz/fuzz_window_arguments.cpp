// The window's arguments, the fuzzer's bytes cut into arguments at each zero byte: arguments that
// are read are written as "--seed S", "--open FILE" and "--help", which read back to the same
// settings and write the same arguments again.

#include <string>
#include <vector>

#include "startup/window_arguments.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

std::vector<std::string> argumentsOf(std::string_view bytes) {
  std::vector<std::string> arguments;
  if (bytes.empty()) return arguments;
  for (std::size_t start = 0;;) {
    const std::size_t end = bytes.find('\0', start);
    arguments.emplace_back(bytes.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return arguments;
    start = end + 1;
  }
}

std::vector<std::string> writtenArguments(const WindowArguments& read) {
  std::vector<std::string> arguments;
  if (read.seed) arguments.insert(arguments.end(), {"--seed", std::to_string(*read.seed)});
  if (read.open) arguments.insert(arguments.end(), {"--open", *read.open});
  if (read.help) arguments.emplace_back("--help");
  return arguments;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzzText(data, size);
  const WindowArguments read = readWindowArguments(argumentsOf(input));
  if (!read.error.empty()) {
    fuzzCheck(read.error.find('\n') == std::string::npos, "a refusal spans lines", input);
    return 0;
  }
  const std::vector<std::string> written = writtenArguments(read);
  const WindowArguments again = readWindowArguments(written);
  fuzzCheck(again.error.empty(), "the written arguments are refused", input);
  fuzzCheck(again.seed == read.seed && again.open == read.open && again.help == read.help,
            "the written arguments read as other settings", input);
  fuzzCheck(writtenArguments(again) == written, "the arguments are written differently", input);
  return 0;
}
