#pragma once

#include <memory>
#include <string>

#include "core/contracts/economy/IRewardsManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"
#include "game/data/chests/ChestsConfig.h"

namespace Tarnwell::Debug {

// Opens any chest of the design data: its rewards are granted, then the chest screen shows
// them, as after a purchase.
class ChestsPage final : public ZazeZode::Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/CHESTS";

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

    Platform::Task<> OpenChest(std::string chestId);

private:
    std::shared_ptr<ZazeZode::Game::ChestsConfig> config_;
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewards_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens_;
};

}  // namespace Tarnwell::Debug
