#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/contracts/screens/IScreenSystem.h"
#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"
#include "game/battle/model/BattleState.h"

namespace Tarnwell::Debug {

// Sets the adventure's level, as the player counts it (from 1), and opens the adventures
// screen.
class AdventurePage final : public ZazeZode::Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/ADVENTURE_LEVEL";

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

    // The saved level counts from 0; a level below 1 is the first.
    void SetLevel();
    void OpenAdventures();

private:
    std::shared_ptr<Game::Managers::Battle::BattleState> state_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens_;
    std::int32_t level_ = 1;
};

}  // namespace Tarnwell::Debug
