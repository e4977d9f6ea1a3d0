/*
 * Fills one energy's row: Init switches between the locked and the opened look, then sets picture,
 * amount, share of the pool and gain, and last the producers' heads. Inject and Awake may come in
 * either order, as whichever runs second hands the resolver to the head pool. The services are
 * optional, and the row leaves out what it cannot look up without them. Relocalize redoes only the
 * locked text, and Init uses it too for a closed energy.
 */
#include "game/ui/offline/EnergyItem.h"

#include <string>
#include <utility>

#include "common/format/AmountUtils.h"
#include "game/data/energy/EnergyComponent.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/MergeItemHeadComponent.h"
#include "game/economy/restoration/BunkerEnergyRestoration.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;

void EnergyItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("energyKey", energyKey)("icon", icon)("amountText", amountText);
    fields("addValueText", addValueText)("lockedState", lockedState)("slider", slider);
    fields("headItem", headItem)("headParent", headParent)("bunkerItem", bunkerItem);
    fields("maxHeadItems", maxHeadItems);
}

void EnergyItem::Inject(Platform::IObjectResolver& resolver) {
    energyManager_ = resolver.ResolveOptional<Economy::EnergyManager>();
    itemStorageService_ = resolver.ResolveOptional<Board::IItemStorageService>();
    energyRestorationManager_ = resolver.ResolveOptional<Economy::EnergyRestorationManager>();
    // Kept as a bare pointer for Awake, so the resolver has to live at least until then.
    resolver_ = &resolver;
    if (itemsPool_) itemsPool_->Init(resolver);
}

void EnergyItem::Awake() {
    ZazeZode::UI::AddressableImage* head = headItem.Get();
    Platform::Node* parent = headParent.Get();
    // Without both the head and its parent there is no pool: Heads is then empty, while
    // CreateHeadItems can still set the bunker's mark.
    if (head == nullptr || parent == nullptr) return;
    // Hidden before the pool takes it, so the placed head does not stand in the row as a producer.
    head->GetNode().SetActive(false);
    itemsPool_ =
        std::make_unique<ZazeZode::UI::ViewPool<ZazeZode::UI::AddressableImage>>(*head, *parent);
    if (resolver_ != nullptr) itemsPool_->Init(*resolver_);
}

void EnergyItem::OnDestroy() {
    itemsPool_.reset();
}

bool EnergyItem::IsOpened() const {
    return energyManager_ && energyManager_->IsOpenedEnergy(energyKey);
}

const std::vector<ZazeZode::UI::AddressableImage*>& EnergyItem::Heads() const {
    // Static, because the method returns a reference and needs a list that outlives the call when
    // there is no pool.
    static const std::vector<ZazeZode::UI::AddressableImage*> none;
    return itemsPool_ ? itemsPool_->PooledItems() : none;
}

Platform::Task<> EnergyItem::Init(int addValue) {
    if (!energyManager_) co_return;
    const bool opened = IsOpened();
    const ZazeZode::Game::EnergyData* data = energyManager_->GetEnergyData(energyKey);
    LockedState* locked = lockedState.Get();
    if (locked != nullptr) locked->GetNode().SetActive(!opened);
    // A closed energy's icon has no picture and would draw blank under the lock's panel.
    if (ZazeZode::UI::AddressableImage* image = icon.Get()) image->GetNode().SetActive(opened);
    // A closed energy ends here, so its amount, slider and heads keep whatever they held before.
    if (!opened) {
        Relocalize();
        co_return;
    }
    const auto* description =
        data ? data->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    if (ZazeZode::UI::AddressableImage* image = icon.Get(); image && description) {
        // Not awaited: Init can finish while the picture is still loading.
        Platform::Forget(image->Init(description->Icon));
    }
    const int amount = energyManager_->GetEnergyAmount(energyKey);
    if (Platform::TextLabel* label = amountText.Get()) {
        label->SetText(ZazeZode::Common::AmountUtils::ToPrettyString(amount));
    }
    if (Platform::Slider* bar = slider.Get()) {
        const int pool = energyManager_->CalculateMaxPool(energyKey);
        // 30 of a pool of 120 gives 0.25; without the casts the integer division would give 0. A
        // pool of zero or less gives an empty bar instead of a division by zero, and an amount
        // above the pool is passed on as more than 1.
        bar->SetValue(pool > 0 ? static_cast<float>(amount) / static_cast<float>(pool) : 0.0F);
    }
    if (Platform::TextLabel* label = addValueText.Get()) {
        label->SetText("+" + ZazeZode::Common::AmountUtils::ToPrettyString(addValue));
    }
    CreateHeadItems();
}

// The name is reached from the energy's data through its opening item's key to that item's
// description. A gap anywhere on that path leaves the name empty, and the lock's text is still
// set.
void EnergyItem::Relocalize() {
    LockedState* locked = lockedState.Get();
    if (locked == nullptr || !energyManager_ || IsOpened()) return;
    std::string name;
    const ZazeZode::Game::EnergyData* data = energyManager_->GetEnergyData(energyKey);
    const auto* energy = data ? data->GetComponent<ZazeZode::Game::EnergyComponent>() : nullptr;
    if (energy != nullptr && itemStorageService_) {
        const auto* item = itemStorageService_->GetItemData(energy->OpenEnergyItem.ToString());
        const auto* description =
            item ? item->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
        if (description != nullptr) name = LocalizationUtils::Localize(description->Name);
    }
    locked->Init(name);
}

void EnergyItem::CreateHeadItems() {
    // Earlier heads go back first, so a repeated Init does not pile them up.
    if (itemsPool_) itemsPool_->ReleaseAll();
    if (!energyRestorationManager_) return;
    bool bunker = false;
    int taken = 0;
    for (const auto& restoration : energyRestorationManager_->Restorations()) {
        if (!restoration || restoration->Key != energyKey) continue;
        // The bunker is told by its type, shows as the mark alone and takes no place among the
        // heads.
        if (dynamic_cast<const Economy::BunkerEnergyRestoration*>(restoration.get()) != nullptr) {
            bunker = true;
            continue;
        }
        const std::string* itemId = restoration->ItemId();
        // Skips instead of leaving the loop, since a bunker restoration may come later in the list
        // and still has to set the mark. With maxHeadItems 2 and three producers, the first
        // without a head picture, only the second gets a head: the first used up a place and the
        // third is past the limit.
        if (itemId == nullptr || taken >= maxHeadItems) continue;
        // A producer without a head picture still counts towards the limit.
        ++taken;
        if (!itemStorageService_ || !itemsPool_) continue;
        const Board::ItemSaveData* item = itemStorageService_->GetItem(*itemId);
        const auto* data = item ? itemStorageService_->GetItemData(item->DataId) : nullptr;
        const auto* head =
            data ? data->GetComponent<ZazeZode::Game::MergeItemHeadComponent>() : nullptr;
        if (head == nullptr) continue;
        ZazeZode::UI::AddressableImage& view = itemsPool_->Get();
        Platform::Forget(view.Init(head->Asset));
    }
    if (Platform::Node* mark = bunkerItem.Get()) mark->SetActive(bunker);
}

}  // namespace Tarnwell::Game::UI
