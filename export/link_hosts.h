#pragma once
// The hosts of the two simulator pages the links point at: chosen at run time through the
// environment, else as the build set them.

#include <string>
#include <string_view>

// KWIZBLIB_PUZZLE_LINK_HOST when it holds a usable host, else the build's puzzle host.
std::string puzzleLinkHost();

// KWIZBLIB_CHAIN_LINK_HOST when it holds a usable host, else the build's chain host.
std::string chainLinkHost();

// True for a host without spaces and control characters (ASCII or U+0080 to U+009F), which would
// split a printed link over lines or into several words.
bool isUsableHost(std::string_view host);

// True for a host that only stands in for a real page: one under the reserved ".example" name.
bool isPlaceholderHost(const std::string& host);

// One line (no line end) naming the host variables refused and the host used instead, then which
// hosts are still the build's placeholders and which variables set them; empty when both hosts
// are real or chosen at run time.
std::string placeholderHostNote();
