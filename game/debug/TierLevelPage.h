#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/contracts/economy/IRewardsManager.h"
#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"
#include "game/board/model/neighbours/IFeatsMilestoneManager.h"
#include "game/data/feats/FeatsMilestoneConfig.h"

namespace Tarnwell::Debug {

// Moves the quests to a tier, granting the rewards of the tiers passed on the way, or to the
// next tier with the current one's reward, whether or not its quests are done.
class TierLevelPage final : public ZazeZode::Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/QUEST_TIER";

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

    // Tiers are counted from 1; the rewards of tiers 1 to level - 1 that the table has.
    void SetLevel();
    void IterateLevel();

private:
    std::shared_ptr<Game::Board::IFeatsMilestoneManager> feats_;
    std::shared_ptr<const ZazeZode::Game::FeatsMilestoneConfig> config_;
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewards_;
    std::int32_t level_ = 0;
};

}  // namespace Tarnwell::Debug
