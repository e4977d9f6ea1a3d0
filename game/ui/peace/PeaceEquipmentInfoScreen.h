/*
 * Declares the alert that shows a single piece, named by the slot type and id in its parameters.
 * The references and text keys are public fields beside a VisitFields override, while the services
 * it works with are private and shared. SetOrRemove, OpenUpgrade and Close take no arguments, so
 * what they act on has to come from the screen's own state. The rows for additional buffs are kept
 * as a list whose order and length callers can read but not change.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/localization/ILocalizationManager.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "game/ui/peace/BuffInfoItem.h"
#include "game/ui/peace/MainBuffItem.h"
#include "game/ui/peace/PeaceEquipmentInfoScreenParams.h"
#include "game/ui/peace/PeaceEquipmentItem.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Peace {

// One bunker-equipment piece: its card, name, level of the maximum, rarity, main buff now and
// next, additional buffs; it places the piece in its slot or takes it out, and leads to the
// upgrade.
class PeaceEquipmentInfoScreen final
    : public ZazeZode::UI::BaseScreenOf<PeaceEquipmentInfoScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", PeaceEquipmentInfoScreen, "Tarnwell.Game")

public:
    Platform::ComponentRef<PeaceEquipmentItem> peaceEquipmentItem;
    Platform::ComponentRef<Platform::TextLabel> titleText;
    Platform::ComponentRef<Platform::TextLabel> levelText;
    Platform::ComponentRef<Platform::TextLabel> rarityText;
    Platform::ComponentRef<Platform::TextLabel> buttonText;
    Platform::ComponentRef<ZazeZode::UI::UIButton> setButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> upgradeButton;
    Platform::ComponentRef<BuffInfoItem> buffInfoItem;
    Platform::NodeRef buffsContainer;
    Platform::ComponentRef<MainBuffItem> mainBuffItem;
    std::string levelKey;
    std::string setKey;
    std::string removeKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Show(bool fast) override;

    void SetOrRemove();
    void OpenUpgrade();
    void Close();

    // Hands out the live list, not a copy: a reference kept by the caller shows later changes to
    // the rows, and the pointers in it carry no ownership.
    const std::vector<BuffInfoItem*>& BuffRows() const { return buffInfoItems_; }

private:
    void MakeBuffRows(const ZazeZode::Game::PeaceEquipmentInfo& info);

    std::shared_ptr<Economy::PeaceEquipmentsManager> manager_;
    std::shared_ptr<ZazeZode::Game::PeaceEquipmentsConfig> config_;
    std::shared_ptr<ZazeZode::Core::ILocalizationManager> localization_;
    // Borrowed, not owned, and null by default, so it must be set before it is used.
    Platform::IObjectResolver* resolver_ = nullptr;
    std::vector<BuffInfoItem*> buffInfoItems_;
};

}  // namespace Tarnwell::Game::UI::Peace
