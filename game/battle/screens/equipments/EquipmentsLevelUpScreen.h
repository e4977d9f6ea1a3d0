#pragma once

#include <memory>

#include "core/contracts/audio/IAudioSystem.h"
#include "core/keys/AudioKey.h"
#include "game/battle/model/hero/HeroManager.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Equipments {

// The celebration of a new hero level: the level over a skeletal animation with a sound; a tap
// anywhere closes it. Every show starts the animation again.
class EquipmentsLevelUpScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", EquipmentsLevelUpScreen, "Tarnwell.Runtime")

public:
    static constexpr const char* emptyIdleAnimation = "1_idle_empty";
    static constexpr const char* startAnimation = "2_start";
    static constexpr const char* idleAnimation = "3_idle2";

    Platform::ComponentRef<Platform::SkeletonGraphic> skeleton;
    Platform::ComponentRef<Platform::TextLabel> levelText;
    Platform::ComponentRef<ZazeZode::UI::UIButton> bgCloseButton;
    ZazeZode::Core::AudioKey audioKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Show(bool fast) override;
    Platform::Task<> Animation();

private:
    Platform::Task<> Close();

    std::shared_ptr<Managers::Battle::HeroManager> hero_;
    std::shared_ptr<ZazeZode::Core::IAudioSystem> audio_;
};

}  // namespace Tarnwell::Game::UI::Equipments
