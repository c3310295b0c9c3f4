/*
 * Loads piece images before building the widgets; each test frame samples input first, then
 * updates the UI state.
 */
#include "app/application.h"
#include "app/frame_services.h"
#include "tests/ui/ui_test_support.h"
#include "ui/commands.h"
#include "ui/widget_setup.h"

void WidgetTest::SetUp() {
  DeskTest::SetUp();
  loadPieceImages();
  setupWidgets(appState().ui);
}

void WidgetTest::frame() {
  updateInput();
  updateFrame(appState().ui);
}
