/*
 * Finds the highest existing number in one scan of the folder, then writes the bytes once into a
 * temporary file beside the first target. It then hard-links that file under successively higher
 * numbers until a name is free. Any temporary name still left is removed when the TemporaryFile is
 * destroyed.
 */
#include "filesave/numbered_file.h"

#include <dirent.h>

#include <filesystem>
#include <system_error>

#include "filesave/temporary_file.h"

namespace filesave {

namespace {

// Numbers stay within nine digits; names taken by others meanwhile are passed over this often.
constexpr long long LargestNumber = 999999999;
constexpr int NameTries = 100;

// N of a name STEM-N.EXTENSION, or 0 for any other name.
long long numberOf(std::string_view name, const std::string& stem, const std::string& extension) {
  // At least one digit is required: with stem "p" and extension ".png", "p-7.png" (7 characters,
  // more than 6) gives 7, while "p-.png" gives 0.
  if (name.size() <= stem.size() + 1 + extension.size()) return 0;
  if (!name.starts_with(stem) || name[stem.size()] != '-' || !name.ends_with(extension)) return 0;
  const std::string_view digits =
      name.substr(stem.size() + 1, name.size() - stem.size() - 1 - extension.size());
  // Nine digits at most keep the number within LargestNumber and clear of overflow.
  if (digits.size() > 9) return 0;
  long long number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number;
}

std::string inFolder(const std::string& folder, const std::string& name) {
  // An empty folder means the current one, so the bare name is used.
  return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

long long highestNumber(const std::string& folder, const std::string& stem,
                        const std::string& extension) {
  DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
  if (listing == nullptr) return 0;
  long long highest = 0;
  while (const dirent* entry = readdir(listing)) {
    const long long number = numberOf(entry->d_name, stem, extension);
    if (number > highest) highest = number;
  }
  closedir(listing);
  return highest;
}

std::string writeNumberedFile(const std::string& folder, const std::string& stem,
                              const std::string& extension, std::string_view bytes,
                              std::string& error) {
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) {
    error = "cannot make the folder " + folder + ": " + made.message();
    return "";
  }
  long long number = highestNumber(folder, stem, extension) + 1;
  const std::string first = inFolder(folder, stem + "-" + std::to_string(number) + extension);
  std::string why;
  // A mode of -1 creates the file with permissions 0666, subject to the umask, and makes no later
  // change.
  detail::TemporaryFile temporary(detail::folderOf(first), detail::nameOf(first), -1, why);
  if (!temporary.created() || !temporary.fill(bytes, why)) {
    error = "cannot write " + first + ": " + why;
    return "";
  }
  // When the highest number is already at the limit, no name is tried and the result is the
  // no-free-name error.
  for (int attempt = 0; attempt < NameTries && number <= LargestNumber; ++attempt, ++number) {
    const std::string path = inFolder(folder, stem + "-" + std::to_string(number) + extension);
    bool taken = false;
    if (temporary.linkAs(path, taken, why)) return path;
    // Only a name that already exists moves on to the next number; any other failure ends the
    // attempt.
    if (!taken) {
      error = "cannot write " + path + ": " + why;
      return "";
    }
  }
  error = "no free name for " + stem + "-N" + extension + " in " + folder;
  return "";
}

}  // namespace filesave
