#pragma once
// The keys of each mode of the window, one table per mode, as the command line has its table of
// commands: the key, what the key help on screen calls it and says it does, and the command it
// runs. The frame runs the commands of the keys pressed from the table of the mode it is in;
// the help lines on screen are made from the same table, so they list what the mode takes.

#include <span>
#include <string>
#include <vector>

struct UiState;

// The modes: the generator screen idle or with work running, the editor on its puzzle tab or
// its chain tab, and the play view (over the generator screen or the editor).
enum class KeyMode { Generator, Working, EditorPuzzle, EditorChain, Play };

struct KeyCommand {
  int key;           // kit::key code
  bool ctrl;         // pressed with Ctrl held; a key without it runs only while Ctrl is up
  const char* name;  // the key as the help writes it; "" when a neighbour's line covers it
  const char* help;  // what it does, a few words
  void (*run)(UiState&);
};

// The mode the window is in now.
KeyMode keyModeOf(const UiState& state);

// The table of `mode`, in the order its commands run within a frame.
std::span<const KeyCommand> keysOf(KeyMode mode);

// Runs, in table order, the command of each key pressed in this frame in the table of the mode
// the window is in as the frame starts. A key the mode does not take but its neighbour does (a
// puzzle key on the chain tab, a key that starts work while work runs) puts up a line saying why
// it does nothing.
void runKeyCommands(UiState& state);

// The key help of `mode`: "name help" entries, two spaces apart, broken into lines no wider
// than `width` drawing units by `measure`.
std::vector<std::string> keyHelpLines(KeyMode mode, int width, int (*measure)(std::string_view));

// The tables themselves, each defined beside the commands it runs.
std::span<const KeyCommand> generatorKeys();
std::span<const KeyCommand> editorPuzzleKeys();
std::span<const KeyCommand> editorChainKeys();
std::span<const KeyCommand> playKeys();
