#pragma once

#include <memory>

#include "core/contracts/screens/IScreenSystem.h"
#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Debug {

// Opens the bunker's and the board's information screens whose heads-up callers are not in
// the game yet: the level info, the quests, the milestones, the enemies and visitors, the offline
// income.
class BunkerScreensPage final : public ZazeZode::Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/BUNKER_SCREENS";

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

private:
    void Open(const ZazeZode::Core::ScreenKey& key, bool fast,
              std::shared_ptr<const ZazeZode::Core::IScreenParams> params = nullptr);

    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens_;
    Platform::IObjectResolver* resolver_ = nullptr;
};

}  // namespace Tarnwell::Debug
