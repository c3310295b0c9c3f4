#pragma once
// What every fuzz target shares: a broken promise stops the run with one line, which libFuzzer
// turns into a saved input and a failure like any crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// Stops the run when `held` is false, naming the promise and the input that broke it.
inline void fuzzCheck(bool held, const char* promise, std::string_view input) {
  if (held) return;
  std::fprintf(stderr, "round trip broken: %s\ninput (%zu bytes): ", promise, input.size());
  for (const char byte : input) std::fprintf(stderr, "\\x%02x", static_cast<unsigned char>(byte));
  std::fprintf(stderr, "\n");
  std::abort();
}

// The fuzzer's bytes as text.
inline std::string_view fuzzText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}
