/*
 * Fills a grid with cards and placeholders drawn from two pools that share one parent node.
 * InitPool builds the pools and has to run after Inject, which supplies the resolver they need;
 * Init ties the list to the manager's events. A rebuild goes through CreateItems, which takes
 * everything anew for the current type, and then SortItems, which puts the nodes in display order
 * and sets the marks. Until the pools exist both calls pass without effect.
 */
#include "game/ui/peace/PeaceEquipmentsController.h"

#include "game/ui/peace/UsePart.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/reactive/Merge.h"

namespace Tarnwell::Game::UI::Peace {

namespace {

// One static empty list, so that the accessors can return a reference even when there is no pool.
const std::vector<PeaceEquipmentItem*>& NoItems() {
    static const std::vector<PeaceEquipmentItem*> none;
    return none;
}

}  // namespace

PeaceEquipmentsController::PeaceEquipmentsController() = default;
PeaceEquipmentsController::~PeaceEquipmentsController() = default;

void PeaceEquipmentsController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("content", content)
        .Required("peaceEquipmentItem", peaceEquipmentItem)
        .Required("emptyItem", emptyItem);
    fields("columnCount", columnCount)("maxEmptyItems", maxEmptyItems);
}

void PeaceEquipmentsController::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = &resolver;
    manager_ = resolver.ResolveOptional<Economy::PeaceEquipmentsManager>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

void PeaceEquipmentsController::InitPool() {
    Platform::Node* parent = content.Get();
    if (itemsPool_ || parent == nullptr || resolver_ == nullptr) return;
    if (PeaceEquipmentItem* card = peaceEquipmentItem.Get()) {
        card->GetNode().SetActive(false);
        itemsPool_ = std::make_unique<ZazeZode::UI::ViewPool<PeaceEquipmentItem>>(*card, *parent);
        itemsPool_->Init(*resolver_);
    }
    if (PeaceEquipmentItem* placeholder = emptyItem.Get()) {
        placeholder->GetNode().SetActive(false);
        emptyItemsPool_ =
            std::make_unique<ZazeZode::UI::ViewPool<PeaceEquipmentItem>>(*placeholder, *parent);
        emptyItemsPool_->Init(*resolver_);
    }
}

Platform::Task<> PeaceEquipmentsController::Init() {
    if (manager_ && screenDisposables_) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        // The subscription belongs to the screen's disposables and may outlast this component,
        // hence the weak check before the members are touched. CreateItems is virtual, so a
        // subclass's own fill runs here too.
        screenDisposables_->Disp().Add(
            Platform::Merge<void>({manager_->OnSetEquipment().AsVoid(),
                                   manager_->OnRemoveEquipmentFromSlot().AsVoid(),
                                   manager_->OnUpdate()})
                .ThrottleFrame(1)
                .Subscribe([this, weak] {
                    if (weak.expired()) return;
                    CreateItems();
                    SortItems();
                }));
    }
    co_return;
}

void PeaceEquipmentsController::SetEquipmentType(Type type) {
    currentType_ = type;
    CreateItems();
    SortItems();
}

PeaceEquipmentItem& PeaceEquipmentsController::TakeCard(const PeaceEquipmentItem::Record& piece) {
    PeaceEquipmentItem& card = itemsPool_->Get();
    card.Init(piece, -1);
    return card;
}

void PeaceEquipmentsController::TakePlaceholder() {
    if (emptyItemsPool_) emptyItemsPool_->Get();
}

void PeaceEquipmentsController::ReleaseCard(PeaceEquipmentItem& card) {
    itemsPool_->Release(card);
}

void PeaceEquipmentsController::CreateItems() {
    if (!itemsPool_ || !manager_) return;
    itemsPool_->ReleaseAll();
    if (emptyItemsPool_) emptyItemsPool_->ReleaseAll();
    const auto owned = manager_->Equipments().find(currentType_);
    int count = owned != manager_->Equipments().end() ? static_cast<int>(owned->second.size()) : 0;
    const auto used = manager_->UsedEquipments().find(currentType_);
    // The slot's entry may be there with no piece in it; that adds neither a card nor a count.
    if (used != manager_->UsedEquipments().end() && used->second) {
        TakeCard(used->second);
        ++count;
    }
    if (owned != manager_->Equipments().end()) {
        // A copy: filling a card must not see the list change under it.
        const auto pieces = owned->second;
        for (const auto& piece : pieces) TakeCard(piece);
    }
    // The placeholders also round out the last row. With 5 columns and maxEmptyItems at 15, 7
    // cards leave a rest of 2, so 13 placeholders bring the grid to 20, four full rows; with 5
    // cards the rest is 0 and all 15 are added. The rows come out full while maxEmptyItems is a
    // multiple of columnCount; a columnCount of 0 skips the division.
    const int rest = columnCount > 0 ? count % columnCount : 0;
    for (int i = 0; i < maxEmptyItems - rest; ++i) TakePlaceholder();
}

void PeaceEquipmentsController::SortItems() {
    for (PeaceEquipmentItem* placeholder : Placeholders())
        placeholder->GetNode().SetAsLastSibling();
    if (!manager_) return;
    for (PeaceEquipmentItem* card : Cards()) {
        const bool used = manager_->IsUsedEquipment(currentType_, card->Id());
        // The mark is written both on and off, since a pooled card can still carry it from the
        // piece it showed before.
        if (UsePart* mark = card->GetPart<UsePart>()) mark->SetActive(used);
        if (used) card->GetNode().SetAsFirstSibling();
    }
}

const std::vector<PeaceEquipmentItem*>& PeaceEquipmentsController::Cards() const {
    return itemsPool_ ? itemsPool_->PooledItems() : NoItems();
}

const std::vector<PeaceEquipmentItem*>& PeaceEquipmentsController::Placeholders() const {
    return emptyItemsPool_ ? emptyItemsPool_->PooledItems() : NoItems();
}

}  // namespace Tarnwell::Game::UI::Peace
