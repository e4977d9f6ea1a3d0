// The adventures strip's window of level numbers around the level to fight.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/battle/screens/AdventureLevelsController.h"

namespace BattleTests {
namespace {

using Tarnwell::Game::Battle::AdventureLevelsController;
using Levels = std::vector<std::int32_t>;

// The cases take both sides of each turning point: levels 3 and 4 at the low end, 27 and 28 at the
// high one.
TEST(AdventureLevelsTest, TheWindowCentresTheCurrentLevelExceptAtTheCampaignsEnds) {
    struct Case {
        std::int32_t current, count, last;
        Levels expected;
    };
    // Each expected window starts at current minus count / 2, held between 1 and last - count + 1.
    // Level 15 starts at 13; level 30 would start at 28 and is held at 26.
    const Case cases[] = {
        {1, 5, 30, {1, 2, 3, 4, 5}},
        {3, 5, 30, {1, 2, 3, 4, 5}},
        {4, 5, 30, {2, 3, 4, 5, 6}},
        {15, 5, 30, {13, 14, 15, 16, 17}},
        {27, 5, 30, {25, 26, 27, 28, 29}},
        {28, 5, 30, {26, 27, 28, 29, 30}},
        {30, 5, 30, {26, 27, 28, 29, 30}},
        {4, 4, 30, {2, 3, 4, 5}},
        {1, 0, 30, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdventureLevelsController::LevelWindow(c.current, c.count, c.last), c.expected)
            << "level " << c.current << " of " << c.last << " in " << c.count << " items";
    }
}

}  // namespace
}  // namespace BattleTests
