#pragma once

#include <memory>
#include <vector>

#include "core/contracts/screens/IScreenBehavior.h"
#include "game/data/equipment/PeaceEquipmentType.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "game/ui/peace/PeaceEquipmentItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/ViewPool.h"

namespace Tarnwell::Game::UI::Peace {

// The owned pieces of one slot type as cards: the slotted piece first with its mark, then the
// owned stacks, highest rarity first, then placeholders filling the grid. A placed, removed or
// upgraded piece refreshes the list one frame later, once per burst.
class PeaceEquipmentsController : public Platform::Component,
                                  public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", PeaceEquipmentsController, "Tarnwell.Game")

public:
    using Type = ZazeZode::Game::PeaceEquipmentType;

    Platform::NodeRef content;
    Platform::ComponentRef<PeaceEquipmentItem> peaceEquipmentItem;
    Platform::ComponentRef<PeaceEquipmentItem> emptyItem;
    int columnCount = 5;
    int maxEmptyItems = 15;

    PeaceEquipmentsController();
    ~PeaceEquipmentsController() override;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Once, after the host screen is made.
    void InitPool();
    Platform::Task<> Init() override;
    void SetEquipmentType(Type type);
    virtual void CreateItems();
    void SortItems();

    Type CurrentType() const { return currentType_; }
    void SetCurrentType(Type type) { currentType_ = type; }
    // The cards and placeholders taken now, in the order they were taken.
    const std::vector<PeaceEquipmentItem*>& Cards() const;
    const std::vector<PeaceEquipmentItem*>& Placeholders() const;

protected:
    PeaceEquipmentItem& TakeCard(const PeaceEquipmentItem::Record& piece);
    void TakePlaceholder();
    void ReleaseCard(PeaceEquipmentItem& card);

    std::shared_ptr<Economy::PeaceEquipmentsManager> manager_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;

private:
    Platform::IObjectResolver* resolver_ = nullptr;
    Type currentType_ = Type::Turret;
    std::unique_ptr<ZazeZode::UI::ViewPool<PeaceEquipmentItem>> itemsPool_;
    std::unique_ptr<ZazeZode::UI::ViewPool<PeaceEquipmentItem>> emptyItemsPool_;
};

}  // namespace Tarnwell::Game::UI::Peace
