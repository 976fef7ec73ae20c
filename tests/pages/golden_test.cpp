// The golden files themselves: a screen with no golden never passes, so a misspelt name or a
// golden left out of a commit shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/golden_screen.h"
#include "support/page_stage.h"

namespace {

TEST(Golden, AScreenWithoutItsFileFailsAndSaysHowToWriteIt) {
  if (std::getenv("VIDORAZO_WRITE_GOLDENS") != nullptr) GTEST_SKIP() << "writing the goldens";
  testing_support::PageStage stage;
  const ::testing::AssertionResult result =
      testing_support::ScreenIs(stage.screen(), testing_support::Golden{"no_such_golden"});
  EXPECT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("make goldens"), std::string::npos) << result.message();
}

}  // namespace
