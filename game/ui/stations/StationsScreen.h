#pragma once

#include "game/ui/stations/PagesController.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"

namespace Tarnwell::Game::UI::Stations {

// The stations screen: stations to buy, storage upgrades and research upgrades, one page at a
// time.
class StationsScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.UI.Stations", StationsScreen, "Tarnwell.Game")

public:
    Platform::ComponentRef<PagesController> pagesController;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void OnAfterInstantiate(std::shared_ptr<const ZazeZode::UI::ScreenElement> element) override;
    Platform::Task<> Show(bool fast) override;

private:
    void Close();
};

}  // namespace Tarnwell::Game::UI::Stations
