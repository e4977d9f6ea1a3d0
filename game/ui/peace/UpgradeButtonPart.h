/*
 * Declares the card part that reports presses and carries the chosen mark, leaving the decision to
 * choose to its subscribers.
 */
#pragma once

#include <string>

#include "game/ui/peace/PeaceEquipmentPart.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Peace {

// Picks the card as upgrade material; its mark shows while the card is chosen.
class UpgradeButtonPart final : public PeaceEquipmentPart {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", UpgradeButtonPart, "Tarnwell.Game")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> chooseButton;
    // The active flag of this node is the only record of the choice in this part, and Init
    // switches it off.
    Platform::NodeRef choosenState;

    void VisitFields(Platform::FieldVisitor& fields) override;
    // The subscription goes into the caller's disposables, so they decide how long presses are
    // heard.
    void Init(const Economy::PeaceEquipmentSaveData& saveData, Platform::CompositeDisposable& disp,
              int maxCount) override;
    void SetChoosenState(bool chosen);
    bool IsChosen() const;

    Platform::Observable<std::string> OnChooseClick() const {
        return onChooseClick_.AsObservable();
    }

private:
    Platform::Subject<std::string> onChooseClick_;
    std::string id_;
};

}  // namespace Tarnwell::Game::UI::Peace
