// KwizBlibGenerator: makes puzzles for a falling-pair matching game in one window.

#include "app/application.h"

int main() {
  return runApplication();
}
