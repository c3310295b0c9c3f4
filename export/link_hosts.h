#pragma once
// The hosts of the two simulator pages the links point at: chosen at run time through the
// environment, else as the build set them.

#include <string>

// KWIZBLIB_PUZZLE_LINK_HOST when set and not empty, else the build's puzzle host.
std::string puzzleLinkHost();

// KWIZBLIB_CHAIN_LINK_HOST when set and not empty, else the build's chain host.
std::string chainLinkHost();

// True for a host that only stands in for a real page: one under the reserved ".example" name.
bool isPlaceholderHost(const std::string& host);

// One line (no line end) saying which hosts are still the build's placeholders and which
// variables set them; empty when both are real or chosen at run time.
std::string placeholderHostNote();
