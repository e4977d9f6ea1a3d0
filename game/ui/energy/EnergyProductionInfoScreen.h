#pragma once

#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Energy {

// Each energy's amount, production and producers, one section each; the sections fill
// themselves at every show. It always plays its show animation, even when asked to be fast.
class EnergyProductionInfoScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.UI.Energy", EnergyProductionInfoScreen, "Tarnwell.Game")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    Platform::Task<> Show(bool fast) override;

private:
    void Close();
};

}  // namespace Tarnwell::Game::UI::Energy
