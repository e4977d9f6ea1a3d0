/*
 * Compares the key of the screen system's current screen with the key in the condition's data. No
 * result is kept between checks, so each answer follows the screen that is current at that moment.
 */
#pragma once

#include <memory>

#include "core/contracts/screens/IScreenSystem.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialCondition.h"
#include "tutorial/screens/TutorialCurrentScreenConditionData.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// True while a screen is current and has the record's key, shown yet or not.
class TutorialCurrentScreenCondition final
    : public BaseTutorialCondition<TutorialCurrentScreenConditionData> {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", TutorialCurrentScreenCondition,
                "ZazeZode.Modules.Tutorial")

public:
    void Inject(Platform::IObjectResolver& resolver) override {
        // Must run before the first check, since CheckCondition uses screenSystem_ without a null
        // test.
        screenSystem_ = resolver.Resolve<Core::IScreenSystem>();
    }

protected:
    bool CheckCondition(const TutorialCurrentScreenConditionData& data) const override {
        // The shared pointer keeps the screen alive while its key is read.
        const std::shared_ptr<Core::IBaseScreen> current = screenSystem_->CurrentScreen();
        return current != nullptr && current->ScreenKey() == data.ScreenKey;
    }

private:
    std::shared_ptr<const Core::IScreenSystem> screenSystem_;
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
