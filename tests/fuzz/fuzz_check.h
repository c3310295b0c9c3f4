#pragma once
// What every fuzz target shares: a broken promise stops the run with one line, which libFuzzer
// turns into a saved input and a failure like any crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// Writes the text's bytes to the error stream, every one escaped, and ends the line.
inline void printEscaped(const char* label, std::string_view text) {
  std::fprintf(stderr, "%s (%zu bytes): ", label, text.size());
  for (const char byte : text) std::fprintf(stderr, "\\x%02x", static_cast<unsigned char>(byte));
  std::fprintf(stderr, "\n");
}

// Stops the run when `held` is false, naming the promise, the input that broke it and, when
// given, what was written from it.
inline void fuzzCheck(bool held, const char* promise, std::string_view input,
                      std::string_view written = {}) {
  if (held) return;
  std::fprintf(stderr, "round trip broken: %s\n", promise);
  printEscaped("input", input);
  if (!written.empty()) printEscaped("written", written);
  std::abort();
}

// The fuzzer's bytes as text.
inline std::string_view fuzzText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}
