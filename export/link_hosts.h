#pragma once
// The hosts of the two simulator pages the links point at: chosen at run time through the
// environment, else as the build set them. While a host is still the build's placeholder, its
// links open the program's own pages on this machine instead, when they are there.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// KWIZBLIB_PUZZLE_LINK_HOST when it holds a usable host, else the build's puzzle host.
std::string puzzleLinkHost();

// KWIZBLIB_CHAIN_LINK_HOST when it holds a usable host, else the build's chain host.
std::string chainLinkHost();

// True for a host without spaces and control characters (ASCII or U+0080 to U+009F), which would
// split a printed link over lines or into several words.
bool isUsableHost(std::string_view host);

// True for a host that only stands in for a real page: one under the reserved ".example" name.
bool isPlaceholderHost(const std::string& host);

// Where the pages may be, in order: web/ beside the program (a build folder), the installed
// folder beside it (../share/kwizblib/web), then the installed folder of the build's prefix.
std::vector<std::filesystem::path> pagesFolderCandidates(
    const std::optional<std::filesystem::path>& executableFolder);

// The first candidate that holds both pages (simu/pn.html and blib/rensim/index.html).
std::optional<std::filesystem::path> firstPagesFolder(
    const std::vector<std::filesystem::path>& candidates);

// The pages folder of this process; nothing when no candidate holds the pages.
std::optional<std::filesystem::path> localPagesFolder();

// "file://" and the absolute folder, each byte other than a letter, a digit or -._~/ written as
// %XX, so that the address stays one word.
std::string fileAddress(const std::filesystem::path& folder);

// What a puzzle link's body follows: "http://HOST/simu/pn.html?"; while the host is the build's
// placeholder and the pages are on this machine, "file://FOLDER/simu/pn.html?".
std::string puzzlePageAddress();

// What a chain link's digits follow: "http://HOST/blib/rensim/??"; while the host is the build's
// placeholder and the pages are on this machine, "file://FOLDER/blib/rensim/index.html??".
std::string chainPageAddress();

// One line (no line end) naming the host variables refused and the host used instead, then which
// hosts are still the build's placeholders, where their links open instead (the pages on this
// machine, when they are there) and how to share them; empty when both hosts are real or chosen
// at run time.
std::string placeholderHostNote();
