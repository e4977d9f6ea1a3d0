#pragma once

#include <memory>
#include <string>

#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"
#include "game/data/conditions/OpenConditionsConfig.h"
#include "game/economy/availability/AvailabilityManager.h"

namespace Tarnwell::Debug {

// Opens a chosen feature. The options mark the features open when the page was built.
class OpenConditionPage final : public ZazeZode::Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/FEATURES";
    // Follows the name of a feature already open.
    static std::string OpenMark() {
        return " <color=green>(" + ZazeZode::Modules::Debug::DebugText("Debug/OPENED") +
               ")</color>";
    }

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

    void OpenCondition();

private:
    std::shared_ptr<Game::Economy::AvailabilityManager> availability_;
    std::shared_ptr<const ZazeZode::Game::OpenConditionsConfig> config_;
    int conditionIndex_ = 0;
};

}  // namespace Tarnwell::Debug
