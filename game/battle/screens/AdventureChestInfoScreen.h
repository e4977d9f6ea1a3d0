/*
 * Declares a screen that does little more than pass its params to one card. It keeps the resolver
 * between Inject and Show, because the card is injected by the screen itself each time it is
 * shown.
 */
#pragma once

#include "game/battle/screens/ChestBattleRewardItem.h"
#include "game/battle/screens/ChestInfoScreenParams.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::Battle {

// One adventure chest explained: its card with the chances by rarity and its energies.
class AdventureChestInfoScreen final : public ZazeZode::UI::BaseScreenOf<ChestInfoScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.Battle", AdventureChestInfoScreen, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;
    Platform::ComponentRef<ChestBattleRewardItem> chestBattleRewardItem;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    void OnAfterInstantiate(std::shared_ptr<const ZazeZode::UI::ScreenElement> element) override;
    Platform::Task<> Show(bool fast) override;
    void Close();

private:
    // Not owned: the resolver given to Inject has to outlive every later Show.
    Platform::IObjectResolver* resolver_ = nullptr;
};

}  // namespace Tarnwell::Game::Battle
