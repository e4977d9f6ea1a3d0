#pragma once

#include <memory>

#include "core/contracts/screens/IScreenBehavior.h"
#include "game/battle/model/hero/HeroManager.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Equipments {

// The hero's level (counted from 1) and the experience towards the next one; a full bar and
// no numbers at the last level. Follows every change of experience, also while hidden.
class UnitLevelController final : public Platform::Component,
                                  public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", UnitLevelController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::Slider> slider;
    Platform::ComponentRef<Platform::TextLabel> levelText;
    Platform::ComponentRef<Platform::TextLabel> progressText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    void UpdateView();

private:
    std::shared_ptr<Managers::Battle::HeroManager> hero_;
    // One for the widget's life: each show replaces it.
    Platform::Disposable onProgressChanged_;
};

}  // namespace Tarnwell::Game::UI::Equipments
