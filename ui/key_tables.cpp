/*
 * Chooses the key table for the screen in use and runs each command whose key and Ctrl state match
 * this frame's fresh presses. Working mode is the generator's table filtered once into a static
 * copy. For some modes a neighbouring table is checked too, so a key that belongs there but not
 * here puts up a message saying why it does nothing. The same tables make the wrapped key help
 * lines.
 */
#include "ui/key_tables.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "ui/background_work.h"
#include "ui/screen_message.h"
#include "ui/ui_state.h"

namespace {

// The generator's keys that neither start work nor change what it reads: those that still run
// while it runs.
bool runsWhileWorking(const KeyCommand& command) {
  // These six keys are left out of the working table; Ctrl is not looked at, so both their plain
  // and Ctrl forms go.
  static constexpr int Idle[] = {kit::key::C, kit::key::T, kit::key::O,
                                 kit::key::G, kit::key::V, kit::key::E};
  return std::find(std::begin(Idle), std::end(Idle), command.key) == std::end(Idle);
}

const std::vector<KeyCommand>& workingKeys() {
  // Built on first use and kept, so the filter runs once.
  static const std::vector<KeyCommand> keys = [] {
    std::vector<KeyCommand> kept;
    for (const KeyCommand& command : generatorKeys()) {
      if (runsWhileWorking(command)) kept.push_back(command);
    }
    return kept;
  }();
  return keys;
}

bool pressedWith(const UiState& state, const KeyCommand& command) {
  // Ctrl must match exactly: a plain command does not fire while Ctrl is held.
  return state.input.keyPressed(command.key) && command.ctrl == state.input.ctrlHeld();
}

// The mode whose keys a key of `mode` may belong to, and why it does nothing here.
struct Neighbour {
  KeyMode mode;
  const char* why;
};
std::optional<Neighbour> neighbourOf(KeyMode mode) {
  switch (mode) {
    case KeyMode::Working:
      return Neighbour{KeyMode::Generator, "作業中は使えません (Escで中断)"};
    case KeyMode::EditorChain:
      return Neighbour{KeyMode::EditorPuzzle, "問題の編集のキーです (Tabで問題へ)"};
    default:
      return std::nullopt;
  }
}

}  // namespace

// The play view comes before the editor, and the editor before the work check.
KeyMode keyModeOf(const UiState& state) {
  if (playViewShown(state.screen)) return KeyMode::Play;
  if (editorOpen(state.screen)) {
    return state.editor.subject == EditSubject::Puzzle ? KeyMode::EditorPuzzle
                                                       : KeyMode::EditorChain;
  }
  return workRunning(state) ? KeyMode::Working : KeyMode::Generator;
}

std::span<const KeyCommand> keysOf(KeyMode mode) {
  switch (mode) {
    case KeyMode::Generator:
      return generatorKeys();
    case KeyMode::Working:
      return workingKeys();
    case KeyMode::EditorPuzzle:
      return editorPuzzleKeys();
    case KeyMode::EditorChain:
      return editorChainKeys();
    case KeyMode::Play:
      return playKeys();
  }
  return {};
}

void runKeyCommands(UiState& state) {
  const KeyMode mode = keyModeOf(state);
  const std::span<const KeyCommand> keys = keysOf(mode);
  // Every matching command runs, in table order.
  for (const KeyCommand& command : keys) {
    if (pressedWith(state, command)) command.run(state);
  }
  const std::optional<Neighbour> neighbour = neighbourOf(mode);
  if (!neighbour) return;
  for (const KeyCommand& command : keysOf(neighbour->mode)) {
    // A neighbour key counts as taken when this mode has the same key with the same Ctrl state, so
    // it never triggers the message.
    const bool taken = std::any_of(keys.begin(), keys.end(), [&](const KeyCommand& own) {
      return own.key == command.key && own.ctrl == command.ctrl;
    });
    if (!taken && pressedWith(state, command)) showScreenMessage(state, neighbour->why);
  }
}

std::vector<std::string> keyHelpLines(KeyMode mode, int width, int (*measure)(std::string_view)) {
  std::vector<std::string> lines;
  std::string line;
  for (const KeyCommand& command : keysOf(mode)) {
    // Commands with an empty name are left out of the help.
    if (command.name[0] == '\0') continue;
    const std::string entry = std::string(command.name) + " " + command.help;
    const std::string longer = line.empty() ? entry : line + "  " + entry;
    // An entry that would overflow starts a new line; a first entry wider than the width still
    // goes on a line of its own.
    if (!line.empty() && measure(longer) > width) {
      lines.push_back(line);
      line = entry;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}
