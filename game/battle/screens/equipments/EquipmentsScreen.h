#pragma once

#include <memory>

#include "game/battle/model/hero/HeroManager.h"
#include "game/battle/views/RenderTextureSetup.h"
#include "platform/canvas/RawImage.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/tween/Sequence.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Equipments {

// The hero's home in the adventure: the hero, the six slots, the gear score and total stats,
// the hero's level, the summon widget, and the ways to battle and to the summon upgrade. The
// battle button pulses while the screen lives; hero experience gained while it is shown
// flies from the hero to the level widget.
class EquipmentsScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", EquipmentsScreen, "Tarnwell.Runtime")

public:
    // The hero's picture, the preview's render texture: where the experience flies from.
    Platform::ComponentRef<Platform::RawImage> unitRawImage;
    Platform::ComponentRef<ZazeZode::UI::UIButton> upgradeButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> battleButton;
    float pulsScale = 1.2f;
    float pulsDuration = 0.25f;
    float pulsInterval = 10.0f;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    void OnAfterInstantiate(std::shared_ptr<const ZazeZode::UI::ScreenElement> element) override;

    Platform::Task<> Show(bool fast) override;

    void OpenUpgradeScreen();
    void OpenBattleScreen();
    void DropItems();
    void ShowPulsation();

    // Null before the first show.
    const std::shared_ptr<Platform::Sequence>& Pulsation() const { return tween_; }

private:
    std::shared_ptr<Managers::Battle::HeroManager> hero_;
    // The game scene's: weak, since this screen outlives the scene.
    std::weak_ptr<Game::Battle::RenderTextureSetup> renderTextureSetup_;
    std::shared_ptr<Platform::Sequence> tween_;
    std::weak_ptr<Platform::IObjectResolver> resolver_;
};

}  // namespace Tarnwell::Game::UI::Equipments
