#pragma once

#include <memory>
#include <string>

#include "core/contracts/screens/IScreenBehavior.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Peace {

// The main buffs of the slotted pieces summed, as "+31%"; its button opens the summed
// additional buffs.
class MainBuffController final : public Platform::Component,
                                 public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", MainBuffController, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::TextLabel> valueText;
    Platform::ComponentRef<ZazeZode::UI::UIButton> infoButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Init() override;

    void UpdateValue();
    // Summed in single precision, then the ceiling of the percent: 0.1 + 0.2 gives "+31%".
    static std::string ValueText(float sum);

private:
    std::shared_ptr<Economy::PeaceEquipmentsManager> manager_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::weak_ptr<ZazeZode::Core::IScreenSystem> screens_;
};

}  // namespace Tarnwell::Game::UI::Peace
