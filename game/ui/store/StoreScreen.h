#pragma once

#include "game/ui/rewards/CurrenciesContainer.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// The store: one long scroll of sections (Pro, market, chests, real money) under its tab bar
// and the player's currencies; its behaviours start the tabs and the item containers at each
// show. The close button goes back to the main screen, as the bottom bar's home button does.
class StoreScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.UI", StoreScreen, "Tarnwell")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;
    Platform::ComponentRef<CurrenciesContainer> currencies;

    void VisitFields(Platform::FieldVisitor& fields) override;

    Platform::Task<> Show(bool fast) override;
    Platform::Task<> Leave();
};

}  // namespace Tarnwell::Game::UI
