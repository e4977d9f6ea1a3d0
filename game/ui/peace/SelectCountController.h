#pragma once

#include <memory>
#include <vector>

#include "core/contracts/screens/IScreenBehavior.h"
#include "game/ui/peace/ChangeCountButton.h"
#include "game/ui/peace/PeaceEquipmentItem.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Peace {

class UpgradeController;

// How many units of a stack to merge, between 1 and what is offered; it stands in for the
// upgrade view while open and hands it back on OK (choosing the count) or close.
class SelectCountController final : public Platform::Component,
                                    public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", SelectCountController, "Tarnwell.Game")

public:
    Platform::NodeRef container;
    Platform::ComponentRef<UpgradeController> upgradeController;
    Platform::ComponentRef<PeaceEquipmentItem> item;
    std::vector<Platform::ComponentRef<ChangeCountButton>> changeCountButtons;
    Platform::ComponentRef<Platform::TextLabel> countText;
    Platform::ComponentRef<ZazeZode::UI::UIButton> okButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Init() override;

    void Show(PeaceEquipmentItem& card, int maxCount);
    void ChangeCount(int step);
    void Accept();
    void Cancel();

    int Count() const { return count_; }
    bool IsOpen() const;

private:
    void WriteCount();

    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    PeaceEquipmentItem* equipmentItem_ = nullptr;
    int count_ = 1;
    int maxCount_ = 1;
};

}  // namespace Tarnwell::Game::UI::Peace
