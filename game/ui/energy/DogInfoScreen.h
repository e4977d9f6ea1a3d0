#pragma once

#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Energy {

// A fixed explanation of the dog, shown once when the player first finds one; its content is
// all in its view.
class DogInfoScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.UI.Energy", DogInfoScreen, "Tarnwell.Game")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> okButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    Platform::Task<> Show(bool fast) override;

private:
    void Close();
};

}  // namespace Tarnwell::Game::UI::Energy
