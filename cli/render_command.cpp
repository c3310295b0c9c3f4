// The render command: a puzzle, or every puzzle of a list, drawn as PNG pictures with the
// window's own drawing and piece images, without any display.

#include <CLI/CLI.hpp>
#include <cstddef>
#include <filesystem>
#include <istream>
#include <iterator>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/bad_input.h"
#include "cli/commands.h"
#include "cli/given_puzzle.h"
#include "cli/options.h"
#include "filesave/whole_file.h"
#include "kit/kit.h"
#include "lists/list_lines.h"
#include "picture/piece_images.h"
#include "picture/puzzle_picture.h"
#include "solver/effort.h"
#include "text/shown_text.h"

namespace {

// The kit opened for pictures with the piece images, closed again when done.
class PictureKit {
 public:
  // Opens the kit and loads the piece images; empty `error` when both worked.
  explicit PictureKit(std::string& error) {
    if (!kit::openForPictures(error)) {
      error = "cannot draw: " + error;
      return;
    }
    std::vector<std::string> unloaded;
    images = loadPieceImagesFromDataFolder(unloaded);
    if (!unloaded.empty()) {
      error = "cannot draw: cannot load the piece image " + unloaded.front() +
              "; KWIZBLIB_DATA_DIR names the folder holding blib/";
    }
  }
  ~PictureKit() { kit::close(); }
  PictureKit(const PictureKit&) = delete;
  PictureKit& operator=(const PictureKit&) = delete;

  PieceImages images;
};

int refuseToDraw(Output output, const std::string& error) {
  output.console << "kwizblib-cli: " << shownText(error) << '\n';
  return StatusNothingMade;
}

// Writes the canvas to `path`, replacing a file there, and prints the path at once; false, with
// `error` set, when it cannot.
bool writePicture(const kit::Canvas& canvas, const std::string& path, Output output,
                  std::string& error) {
  if (!canvas.valid()) {
    error = "cannot draw: the picture is too large";
    return false;
  }
  std::string png;
  if (!canvas.encodePng(png, error) || !filesave::replaceFile(path, png, error)) return false;
  output.written << shownText(path) << '\n' << std::flush;
  return true;
}

// Refuses an --out that names a folder: a picture is a file (in it, or anywhere else).
void checkOutIsNoFolder(const std::string& out) {
  std::error_code unused;
  if (!out.empty() && (out.back() == '/' || std::filesystem::is_directory(out, unused))) {
    throw BadInput("--out: " + out + " is a folder; name a PNG file (" +
                   (out.back() == '/' ? out : out + "/") + "puzzle.png, for one)");
  }
}

// The sheet files of `out`: itself for one sheet, else FILE-1.png, FILE-2.png, ... beside it.
std::string sheetPath(const std::string& out, std::size_t sheet, std::size_t sheets) {
  if (sheets == 1) return out;
  const std::size_t dot = out.rfind('.');
  const std::size_t slash = out.rfind('/');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string stem = hasExtension ? out.substr(0, dot) : out;
  const std::string extension = hasExtension ? out.substr(dot) : ".png";
  return stem + "-" + std::to_string(sheet + 1) + extension;
}

// The puzzles of the list on standard input, numbered from 1, with their answers and grades when
// the lines carry them.
std::vector<SheetPuzzle> sheetPuzzlesFrom(std::istream& input) {
  const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
  const KeptListResult read = readKeptList(text);
  if (!read.error.empty()) throw BadInput("--sheet: standard input: " + read.error);
  if (read.list.kind == ListKind::ChainFields) {
    throw BadInput(
        "--sheet: standard input holds chain fields; a sheet shows the puzzle lines of "
        "puzzles or collect");
  }
  std::vector<SheetPuzzle> puzzles;
  for (std::size_t i = 0; i < read.list.puzzles.size(); ++i) {
    SheetPuzzle entry{shownPuzzleOf(read.list.puzzles[i]), static_cast<int>(i + 1), {}, {}};
    if (i < read.list.answers.size()) entry.answers = read.list.answers[i];
    if (i < read.list.efforts.size()) entry.grade = effortGrade(read.list.efforts[i]);
    puzzles.push_back(entry);
  }
  return puzzles;
}

int renderSheet(const std::vector<SheetPuzzle>& puzzles, int scale, const std::string& out,
                Output output) {
  std::string error;
  PictureKit kit(error);
  if (!error.empty()) return refuseToDraw(output, error);
  const std::size_t sheets = (puzzles.size() + PuzzlesPerSheet - 1) / PuzzlesPerSheet;
  for (std::size_t sheet = 0; sheet < sheets; ++sheet) {
    const std::span<const SheetPuzzle> page =
        std::span(puzzles)
            .subspan(sheet * PuzzlesPerSheet)
            .first(
                std::min<std::size_t>(PuzzlesPerSheet, puzzles.size() - sheet * PuzzlesPerSheet));
    const std::string path = sheetPath(out, sheet, sheets);
    if (!writePicture(*sheetPicture(kit.images, page, scale), path, output, error)) {
      return refuseToDraw(output, error);
    }
  }
  return StatusDone;
}

}  // namespace

void setUpRender(CLI::App& command, Settings& settings) {
  addGivenPuzzle(command, settings);
  CLI::Option* sheet = command.add_flag(
      "--sheet", settings.sheet,
      "Draw every puzzle of the list on standard input (lines of puzzles or collect) on sheets "
      "of 12; more than one sheet goes to FILE-1.png, FILE-2.png, ...");
  sheet->excludes("--field")->excludes("--pairs")->excludes("--link")->excludes("--chain");
  command
      .add_option("--out", settings.out,
                  "The PNG file to write (a regular file there is replaced, whole or not at all)")
      ->required();
  command.add_option("--scale", settings.scale, "Pixels per unit, 1 or 2 (default 1)")
      ->type_name("INT");
}

int runRender(const Settings& settings, Output output) {
  const int scale =
      settings.scale ? static_cast<int>(numberFrom(*settings.scale, "--scale", 1, 2)) : 1;
  checkOutIsNoFolder(settings.out);
  if (settings.sheet)
    return renderSheet(sheetPuzzlesFrom(output.input), scale, settings.out, output);
  const GivenPuzzle given = givenPuzzleFrom(settings, "render");
  std::string error;
  PictureKit kit(error);
  if (!error.empty()) return refuseToDraw(output, error);
  const ShownPuzzle puzzle{given.field, given.pairs, given.goal};
  if (!writePicture(*puzzlePicture(kit.images, puzzle, scale), settings.out, output, error)) {
    return refuseToDraw(output, error);
  }
  return StatusDone;
}
