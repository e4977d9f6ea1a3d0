/*
 * A card part that keeps just enough of a piece, its type and id, to open the alert later. The
 * alert gets these two values rather than the record itself.
 */
#pragma once

#include <memory>
#include <string>

#include "core/contracts/screens/IScreenSystem.h"
#include "game/data/equipment/PeaceEquipmentType.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "game/ui/peace/PeaceEquipmentPart.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Peace {

// Opens the piece's information alert.
class InfoButtonPart final : public PeaceEquipmentPart {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", InfoButtonPart, "Tarnwell.Game")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> openInfoButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    // Each call adds a click subscription to disp, so clear disp before setting the part up again,
    // or one click asks for the alert twice.
    void Init(const Economy::PeaceEquipmentSaveData& saveData, Platform::CompositeDisposable& disp,
              int maxCount) override;
    // Uses the type and id stored by the latest Init, so it needs that call first.
    void OpenInfo();

private:
    std::weak_ptr<ZazeZode::Core::IScreenSystem> screens_;
    std::shared_ptr<Economy::PeaceEquipmentsManager> manager_;
    ZazeZode::Game::PeaceEquipmentType type_ = ZazeZode::Game::PeaceEquipmentType::Generator;
    std::string id_;
};

}  // namespace Tarnwell::Game::UI::Peace
