#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/contracts/economy/IRewardsManager.h"
#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"
#include "game/board/model/progression/ProgressionManager.h"
#include "game/data/progression/ProgressionConfig.h"

namespace Tarnwell::Debug {

// Sets the bunker's level or score. A level is reached as the ladder would have given it, as
// far as features and fields go: the feature rewards of every row below it are granted, and
// the field reward of the highest of them that has one; currencies, items and chests are not.
class KrakenLevelPage final : public ZazeZode::Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/BUNKER_LEVEL";

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

    // A level past the ladder is its last level; one below 0 is 0.
    void SetLevel();
    void SetScore();

private:
    std::shared_ptr<Game::Board::ProgressionManager> progression_;
    std::shared_ptr<const ZazeZode::Game::ProgressionConfig> config_;
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewards_;
    std::int32_t level_ = 0;
    std::int32_t score_ = 0;
};

}  // namespace Tarnwell::Debug
