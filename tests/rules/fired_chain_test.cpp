// What a chain field fires: its steps and their colours, and whether the colour steps of
// the generator can say it (one group per step).

#include "rules/fired_chain.h"

#include <gtest/gtest.h>

#include "tests/support/field_picture.h"

namespace {

TEST(FiredChain, ReadsTheStepsAndTheirColours) {
  // Four reds vanish, the greens above them fall onto the other greens: a 2-chain.
  const FiredChain chain = firedChain(picture({"G.....", "R.....", "R.....", "RGG...", "RRG..."}));
  EXPECT_EQ(chain.length(), 2);
  EXPECT_TRUE(chain.oneGroupPerStep());
  EXPECT_EQ(chain.stepColors(), (std::vector<CellCode>{Red, Green}));
  EXPECT_EQ(firedChainText(chain), "R,G");
  EXPECT_TRUE(chain.isExactly(std::vector<CellCode>{Red, Green}));
  EXPECT_FALSE(chain.isExactly(std::vector<CellCode>{Green, Red}));
  EXPECT_FALSE(chain.isExactly(std::vector<CellCode>{Red}));
  EXPECT_FALSE(chain.isExactly(std::vector<CellCode>{Red, Green, Blue}));
}

TEST(FiredChain, SaysWhenAStepVanishesTwoGroups) {
  const FiredChain chain = firedChain(picture({"R.....", "R.....", "RB....", "RBBB.."}));
  EXPECT_EQ(chain.length(), 1);
  EXPECT_FALSE(chain.oneGroupPerStep());
  EXPECT_EQ(firedChainText(chain), "RB");
  EXPECT_FALSE(chain.isExactly(std::vector<CellCode>{Red}));
}

TEST(FiredChain, AFieldThatFiresNothing) {
  const FiredChain chain = firedChain(picture({"RRGG..", "GGRR.."}));
  EXPECT_EQ(chain.length(), 0);
  EXPECT_EQ(firedChainText(chain), "");
}

}  // namespace
