/*
 * Holds the state of one upgrade in progress and the view parts that show it. The selection maps
 * card ids to units, the temporary experience follows it, and the previewed level and leftover are
 * computed from that experience. Init must come before choices are made, since it sets the piece
 * they are counted towards.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/contracts/localization/ILocalizationManager.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "game/ui/peace/PeaceEquipmentItem.h"
#include "game/ui/peace/SelectCountController.h"
#include "game/ui/peace/UpgradePeaceEquipmentsController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"

namespace ZazeZode::Game {
// A forward declaration is enough, as the class only stores a pointer to it.
struct DescriptionComponent;
}

namespace Tarnwell::Game::UI::Peace {

// Levels one piece up by merging other pieces of its slot type into it. Each chosen unit adds
// its merge experience; the view previews the level reached (never past the rarity's
// maximum), the experience bar there and the main buff before and after.
class UpgradeController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", UpgradeController, "Tarnwell.Game")

public:
    using Type = ZazeZode::Game::PeaceEquipmentType;
    using Rarity = ZazeZode::Game::PeaceEquipmentRarityType;

    // Hidden while the count selector is open and shown again through Show.
    Platform::NodeRef container;
    Platform::ComponentRef<PeaceEquipmentItem> item;
    Platform::ComponentRef<Platform::TextLabel> titleText;
    Platform::ComponentRef<Platform::TextLabel> rarityText;
    Platform::ComponentRef<Platform::TextLabel> levelText;
    Platform::ComponentRef<Platform::TextLabel> newLevelText;
    Platform::ComponentRef<Platform::TextLabel> currentBuffValueText;
    Platform::ComponentRef<Platform::TextLabel> nextBuffValueText;
    Platform::ComponentRef<Platform::TextLabel> chosenItemsCountText;
    Platform::ComponentRef<Platform::Slider> expSlider;
    Platform::ComponentRef<ZazeZode::UI::UIButton> upgradeButton;
    Platform::NodeRef unavailableUpgradeState;
    // Supplies the material cards and reports their presses.
    Platform::ComponentRef<UpgradePeaceEquipmentsController> equipmentsController;
    Platform::ComponentRef<SelectCountController> selectCountController;
    std::string mergeCountKey;
    std::string levelKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void InitPool();
    // Resets the selection and the preview, so it also serves to reload after an upgrade.
    void Init(Type type, const std::string& id);
    // Only adds subscriptions, which last as long as the screen's disposables keep them.
    void InitSubscribe();
    void Show();
    // A card pressed in the material list: unchosen when chosen, else chosen (a stack asks
    // for a count first).
    void ChooseOrUnchoose(PeaceEquipmentItem* card);
    // Records the card with its units and sets its mark; a count of zero or less is ignored.
    void ChooseItem(PeaceEquipmentItem& card, int count);
    // Changes only the experience and the preview, leaving the selection and the marks to the
    // caller. RemoveItem is its exact counterpart.
    void ChooseItem(Rarity rarity, int level, int count);
    void RemoveItem(Rarity rarity, int level, int count);
    // Does nothing while no material is chosen.
    void Upgrade();

    const std::map<std::string, int>& SelectedItems() const { return selectedItems_; }
    int TempLevel() const { return tempLevel_; }
    float NewExp() const { return newExp_; }
    const std::string& EquipmentId() const { return equipmentId_; }

private:
    void UpdatePreview();
    std::string BuffPercent(int level) const;

    std::shared_ptr<Economy::PeaceEquipmentsManager> manager_;
    std::shared_ptr<ZazeZode::Game::PeaceEquipmentsConfig> config_;
    std::shared_ptr<ZazeZode::Core::ILocalizationManager> localization_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;

    Type type_ = Type::Generator;
    std::string equipmentId_;
    // Null when the manager has no such piece; the preview and the upgrade then do nothing.
    PeaceEquipmentItem::Record equipment_;
    // Points into data obtained through the manager and is not owned here; null when the piece's
    // data lacks this component.
    const ZazeZode::Game::PeaceEquipmentInfo* equipmentInfo_ = nullptr;
    const ZazeZode::Game::DescriptionComponent* desription_ = nullptr;
    Rarity rarityType_ = Rarity::Common;
    // Card id to the number of units to merge, each at least 1.
    std::map<std::string, int> selectedItems_;
    // Stored progress of the piece plus the experience of all chosen units, not reduced for levels
    // gained.
    float tempExp_ = 0;
    int tempLevel_ = 1;
    // Experience left over at tempLevel_, zero when the preview is at the limit.
    float newExp_ = 0;
};

}  // namespace Tarnwell::Game::UI::Peace
