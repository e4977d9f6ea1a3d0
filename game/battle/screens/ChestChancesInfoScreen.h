/*
 * Declares a screen that takes a rarity as its params and shows matching equipment through a pool
 * of item views. The pool is made after instantiation and dropped in OnDestroy, and it is refilled
 * at each Show.
 */
#pragma once

#include <memory>
#include <optional>

#include "core/contracts/localization/ILocalizationManager.h"
#include "game/battle/screens/RarityScreenParams.h"
#include "game/ui/rewards/PeaceEquipmentRewardController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/ViewPool.h"

namespace Tarnwell::Game::Battle {

// Every piece of bunker equipment of one rarity, in config order, under the rarity's name.
class ChestChancesInfoScreen final : public ZazeZode::UI::BaseScreenOf<RarityScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.Battle", ChestChancesInfoScreen, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<UI::PeaceEquipmentRewardController> rewardTemplate;
    Platform::NodeRef rewardsRect;
    Platform::ComponentRef<Platform::TextLabel> rarityText;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    void OnAfterInstantiate(std::shared_ptr<const ZazeZode::UI::ScreenElement> element) override;
    Platform::Task<> Show(bool fast) override;
    void OnDestroy() override;
    // Does nothing without the pool or the config, so it relies on both OnAfterInstantiate and
    // Inject having run.
    Platform::Task<> CreateItems();
    void Close();

    // The reference is into the pool while there is one, so it must not be kept past OnDestroy.
    const std::vector<UI::PeaceEquipmentRewardController*>& Items() const;

private:
    std::shared_ptr<const ZazeZode::Game::PeaceEquipmentsConfig> peaceEquipmentsConfig_;
    std::shared_ptr<ZazeZode::Core::ILocalizationManager> localization_;
    // Not owned: the resolver has to outlive the screen's last fill.
    Platform::IObjectResolver* resolver_ = nullptr;
    // Optional because it needs the template and the container, which are not known at
    // construction.
    std::optional<ZazeZode::UI::ViewPool<UI::PeaceEquipmentRewardController>> itemsPool_;
};

}  // namespace Tarnwell::Game::Battle
