#pragma once

#include "game/ui/stations/BuyStationItem.h"
#include "game/ui/stations/BuyStationScreenParams.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Stations {

// The alert that sells one station: it closes after a purchase or on its back button.
class BuyStationScreen final : public ZazeZode::UI::BaseScreenOf<BuyStationScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI.Stations", BuyStationScreen, "Tarnwell.Game")

public:
    Platform::ComponentRef<BuyStationItem> buyStationItem;
    Platform::ComponentRef<ZazeZode::UI::UIButton> backButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    Platform::Task<> Show(bool fast) override;
    void Back();
};

}  // namespace Tarnwell::Game::UI::Stations
