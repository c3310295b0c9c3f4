#pragma once
// Which screen the window shows: the generator screen, the editor, or the play view opened over
// one of them (Escape there goes back to it). Work on the worker runs beside any of them; the
// keys each screen takes are in ui/key_tables.h.

enum class Screen { Generator, Editor, PlayOverGenerator, PlayOverEditor };

// True while the play view is shown.
inline bool playViewShown(Screen screen) {
  return screen == Screen::PlayOverGenerator || screen == Screen::PlayOverEditor;
}

// True while the editor is open, under the play view or not.
inline bool editorOpen(Screen screen) {
  return screen == Screen::Editor || screen == Screen::PlayOverEditor;
}
