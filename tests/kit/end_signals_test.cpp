// SIGTERM and SIGINT end the kit's loop as a window close does, only while the kit is open, and
// the handlers that were there before come back when it closes.

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>

#include "kit/kit.h"
#include "tests/support/case_names.h"

namespace {

// Counts calls to the test's own handler. It is volatile sig_atomic_t because countCall runs as a
// signal handler.
volatile std::sig_atomic_t ownHandlerCalls = 0;

void countCall(int) {
  ownHandlerCalls = ownHandlerCalls + 1;
}

struct SignalCase {
  const char* name;
  int number;
};

void PrintTo(const SignalCase& signal, std::ostream* out) {
  *out << signal.name;
}

class EndSignalTest : public ::testing::TestWithParam<SignalCase> {
 protected:
  void SetUp() override {
    ownHandlerCalls = 0;
    // The test's own handler goes in before each test and the earlier one is kept. A signal the
    // kit does not take is then counted instead of ending the test process, and TearDown can put
    // the earlier handler back.
    previous_ = std::signal(GetParam().number, countCall);
  }
  void TearDown() override {
    // The kit is closed first, so it has handed the signal back to countCall before the earlier
    // handler is reinstalled.
    kit::close();
    std::signal(GetParam().number, previous_);
  }

  static void open() {
    std::string error;
    ASSERT_TRUE(kit::openOffscreen(error)) << error;
  }

  void (*previous_)(int) = SIG_DFL;
};

TEST_P(EndSignalTest, EndsTheLoopAndKeepsItEnded) {
  ASSERT_NO_FATAL_FAILURE(open());
  EXPECT_TRUE(kit::processMessages());
  // std::raise returns only after the handler has run, so the next processMessages already sees
  // the signal.
  ASSERT_EQ(std::raise(GetParam().number), 0);
  EXPECT_FALSE(kit::processMessages());
  EXPECT_FALSE(kit::processMessages()) << "stays ended";
  EXPECT_EQ(ownHandlerCalls, 0) << "the kit took the signal";
}

TEST_P(EndSignalTest, ReopenedKitForgetsAnEarlierSignal) {
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_EQ(std::raise(GetParam().number), 0);
  kit::close();
  ASSERT_NO_FATAL_FAILURE(open());
  EXPECT_TRUE(kit::processMessages());
}

TEST_P(EndSignalTest, ClosedKitGivesTheSignalBackToTheEarlierHandler) {
  ASSERT_NO_FATAL_FAILURE(open());
  kit::close();
  // After close the kit's handler must be gone, so the raised signal reaches countCall exactly
  // once.
  ASSERT_EQ(std::raise(GetParam().number), 0);
  EXPECT_EQ(ownHandlerCalls, 1);
  ASSERT_NO_FATAL_FAILURE(open());
  // The signal was raised while the kit was closed, so a fresh opening must not treat it as a
  // request to end.
  EXPECT_TRUE(kit::processMessages()) << "a signal before opening is not the kit's";
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignalTest,
                         ::testing::Values(SignalCase{"SIGTERM", SIGTERM},
                                           SignalCase{"SIGINT", SIGINT}),
                         CaseName());

}  // namespace
