#pragma once
// Where the window keeps what the user saves: puzzle pictures in the pictures folder, lists in
// the documents folder, each as the desktop names it, or a folder of the user's own choosing.

#include <filesystem>
#include <string_view>

// Puzzle pictures: KWIZBLIB_IMAGE_DIR when set; else the XDG pictures folder ($XDG_PICTURES_DIR,
// or XDG_PICTURES_DIR of $XDG_CONFIG_HOME/user-dirs.dirs); else ~/Pictures.
std::filesystem::path picturesFolder();

// Lists: KWIZBLIB_LIST_DIR when set; else the XDG documents folder ($XDG_DOCUMENTS_DIR, or
// XDG_DOCUMENTS_DIR of $XDG_CONFIG_HOME/user-dirs.dirs); else ~/Documents.
std::filesystem::path listsFolder();

// The folder a user-dirs.dirs text names for `key` (as XDG_PICTURES_DIR="$HOME/Pictures"),
// with $HOME put in; empty when it names none.
std::filesystem::path userDirectory(std::string_view userDirs, std::string_view key,
                                    const std::filesystem::path& home);
