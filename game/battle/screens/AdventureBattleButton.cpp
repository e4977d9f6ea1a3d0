/*
 * Writes the campaign progress on a button and opens the adventures screen when it is pressed.
 * Init does both parts, using the level from the battle manager and the screen's shared set of
 * subscriptions, so Inject has to come first. A press reaches ShowAdventuresScreen through a weak
 * reference.
 */
#include "game/battle/screens/AdventureBattleButton.h"

#include <string>

#include "game/battle/model/BattleManager.h"
#include "game/battle/views/ScreenDisposablesOf.h"
#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::Battle {

using ZazeZode::Modules::Localization::LocalizationUtils;

void AdventureBattleButton::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("button", button)("progressText", progressText);
    fields("progressLocalize", progressLocalize);
}

void AdventureBattleButton::Inject(Platform::IObjectResolver& resolver) {
    // Init uses this one unchecked; the two below are tested before use.
    battleManager_ = resolver.Resolve<Managers::Battle::BattleManager>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    screenDisposables_ = ScreenDisposablesOf(*this, resolver);
}

Platform::Task<> AdventureBattleButton::Init() {
    const Data::Battle::MainLevelData* level = battleManager_->LevelData();
    if (Platform::TextLabel* label = progressText.Get()) {
        // With the localized label "Level" and level 7 the text is "<color=#F6A960>Level:</color>
        // 7". Without level data the number is 0.
        label->SetText(LocalizationUtils::Format("<color=#F6A960>{0}:</color> {1}",
                                                 LocalizationUtils::Localize(progressLocalize),
                                                 level ? level->Level : 0));
    }
    ZazeZode::UI::UIButton* pressed = button.Get();
    if (pressed == nullptr || !screenDisposables_) co_return;
    std::weak_ptr<Platform::Component> self = weak_from_this();
    // The subscription goes into the screen's set, and this class never removes it itself. The
    // weak pointer keeps a stored handler from prolonging the button's life; a press after its end
    // does nothing.
    screenDisposables_->Disp().Add(pressed->OnClick().Subscribe([self] {
        if (auto alive = self.lock())
            static_cast<AdventureBattleButton*>(alive.get())->ShowAdventuresScreen();
    }));
}

void AdventureBattleButton::ShowAdventuresScreen() {
    if (!screenSystem_) return;
    Platform::Forget(
        screenSystem_->ShowScreen(ZazeZode::Game::ScreenKeys::MainOrder::AdventuresScreen, false));
}

}  // namespace Tarnwell::Game::Battle
