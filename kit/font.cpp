// Finding and opening the kit's font: one with Japanese glyphs, looked up through fontconfig.

#include <fontconfig/fontconfig.h>

#include <string>

#include "kit/state.h"

namespace kit::detail {

namespace {

// The file of the best match for a Gothic face with Japanese coverage; empty when there is none.
std::string japaneseFontFile() {
  std::string file;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return file;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("IPAGothic"));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  if (match != nullptr) {
    FcChar8* path = nullptr;
    FcCharSet* charset = nullptr;
    // Hiragana "a" stands for Japanese coverage; a face without it would show boxes.
    const bool japanese = FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch &&
                          FcCharSetHasChar(charset, 0x3042);
    if (japanese && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
      file = reinterpret_cast<const char*>(path);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  // Nothing else in the program uses fontconfig; this frees its caches for a clean exit.
  FcFini();
  return file;
}

}  // namespace

FontPtr openJapaneseFont(std::string& why) {
  const std::string file = japaneseFontFile();
  if (file.empty()) {
    why = "no font with Japanese glyphs was found";
    return nullptr;
  }
  SDL_RWops* stream = openRegularFile(file);
  FontPtr font(stream != nullptr ? TTF_OpenFontRW(stream, 1, FontSize) : nullptr);
  if (!font) why = "cannot open the font " + file + ": " + SDL_GetError();
  return font;
}

}  // namespace kit::detail
