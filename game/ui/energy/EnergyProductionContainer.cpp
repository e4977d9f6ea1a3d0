/*
 * Fills one energy's section from the economy managers and the board's item storage. Inject must
 * come first; Init then shows either the locked look or the name, amounts and rate, and starts
 * CreateHeadItems without waiting for it. Head pictures load one after another, so a run can be
 * overtaken by a newer Init or by destruction; headsRun_ tells a suspended run that it is out of
 * date. Picture handles stay in cachedIcons_ across runs and are released in OnDestroy.
 */
#include "game/ui/energy/EnergyProductionContainer.h"

#include "common/extensions/AsyncOperationExtensions.h"
#include "common/format/AmountUtils.h"
#include "game/data/energy/EnergyComponent.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/MergeItemHeadComponent.h"
#include "game/economy/restoration/BunkerEnergyRestoration.h"
#include "game/economy/restoration/ItemEnergyRestoration.h"
#include "game/ui/items/BarRatio.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Energy {

namespace {

using ZazeZode::Common::AmountUtils;
using ZazeZode::Modules::Localization::LocalizationUtils;

// Static because Heads returns a reference, which must stay valid when there is no pool yet.
const std::vector<ItemHeadController*>& NoHeads() {
    static const std::vector<ItemHeadController*> none;
    return none;
}

}  // namespace

EnergyProductionContainer::EnergyProductionContainer() = default;
EnergyProductionContainer::~EnergyProductionContainer() = default;

void EnergyProductionContainer::VisitFields(Platform::FieldVisitor& fields) {
    fields("energyKey", energyKey)("icon", icon)("titleText", titleText);
    fields("amountText", amountText)("productionText", productionText)("slider", slider);
    fields("lockedState", lockedState)("bunkerItem", bunkerItem)("headItem", headItem);
    fields("headParent", headParent)("maxHeadItems", maxHeadItems);
    fields("minutesLocalize", minutesLocalize);
}

// Each service is optional and may be null, so the other methods test them before use.
void EnergyProductionContainer::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = &resolver;
    energyConfig_ = resolver.ResolveOptional<ZazeZode::Game::EnergyConfig>();
    energyManager_ = resolver.ResolveOptional<Economy::EnergyManager>();
    energyRestorationManager_ = resolver.ResolveOptional<Economy::EnergyRestorationManager>();
    itemStorageService_ = resolver.ResolveOptional<Board::IItemStorageService>();
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
}

const std::vector<ItemHeadController*>& EnergyProductionContainer::Heads() const {
    return itemsPool_ ? itemsPool_->PooledItems() : NoHeads();
}

Platform::Task<> EnergyProductionContainer::Init() {
    // The pool is built once, at the first Init that has the template, the parent and the
    // resolver, and later shows reuse its views.
    if (!itemsPool_ && headItem.Get() != nullptr && headParent.Get() != nullptr &&
        resolver_ != nullptr) {
        itemsPool_ = std::make_unique<ZazeZode::UI::ViewPool<ItemHeadController>>(
            *headItem.Get(), *headParent.Get());
        itemsPool_->Init(*resolver_);
    }
    const std::string id = energyKey.ToString();
    const ZazeZode::Game::EnergyData* row = energyConfig_ ? energyConfig_->Get(id) : nullptr;
    // Without an energy manager the energy counts as closed, which is why the code past the closed
    // branch can use energyManager_ unchecked.
    const bool open = energyManager_ && energyManager_->IsOpenedEnergy(energyKey);
    if (LockedState* locked = lockedState.Get()) locked->GetNode().SetActive(!open);
    if (!open) {
        const auto* energy = row ? row->GetComponent<ZazeZode::Game::EnergyComponent>() : nullptr;
        // The opener's name is reached in steps: energy row, its EnergyComponent, the item it
        // names, that item's description. A gap anywhere gives the locked text an empty name.
        const ZazeZode::Game::MergeItemData* opener =
            energy && itemStorageService_
                ? itemStorageService_->GetItemData(energy->OpenEnergyItem.ToString())
                : nullptr;
        const auto* description =
            opener ? opener->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
        if (LockedState* locked = lockedState.Get()) {
            locked->Init(description ? LocalizationUtils::Localize(description->Name)
                                     : std::string());
        }
        // A closed section ends here, leaving amounts, rate and heads untouched.
        co_return;
    }
    const auto* description =
        row ? row->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    if (description != nullptr) {
        if (Platform::TextLabel* label = titleText.Get()) {
            label->SetText(LocalizationUtils::Localize(description->Name));
        }
        if (ZazeZode::UI::AddressableImage* image = icon.Get()) {
            Platform::Forget(image->Init(description->Icon));
        }
    }
    const int amount = energyManager_->GetEnergyAmount(energyKey);
    const int maximum = energyManager_->CalculateMaxPool(energyKey);
    if (Platform::TextLabel* label = amountText.Get()) {
        label->SetText(AmountUtils::ToPrettyString(amount) + "/" +
                       AmountUtils::ToPrettyString(maximum));
    }
    // An energy without a maximum shows an empty bar rather than a division by zero.
    if (Platform::Slider* bar = slider.Get()) bar->SetValue(Main::BarRatio(amount, maximum));
    // Producers take longer than a minute a cycle, so a single minute holds no whole one and
    // read "+0": the rate a minute is read over many minutes.
    const float production = energyRestorationManager_
                                 ? energyRestorationManager_->CalculateRestoreProduction(
                                       energyKey, productionSeconds * rateMinutes) /
                                       rateMinutes
                                 : 0.0F;
    // The rate is already per minute: 36000 seconds are asked for, so a yield of 1800 over them
    // divides by 600 to 3, and a yield of 120 to 0.2.
    if (Platform::TextLabel* label = productionText.Get()) {
        label->SetText("+" + AmountUtils::ToPrettyString(production) + "/" +
                       LocalizationUtils::Localize(minutesLocalize));
    }
    Platform::Forget(CreateHeadItems());
}

Platform::Task<> EnergyProductionContainer::CreateHeadItems() {
    // Init doesn't wait for this task, so it holds the component's memory itself. The component
    // can still be destroyed meanwhile, hence the IsDestroyed checks.
    auto keep = shared_from_this();
    // Taking a new number makes any earlier run stop at its next check.
    const int run = ++headsRun_;
    if (itemsPool_) itemsPool_->ReleaseAll();
    if (!energyRestorationManager_) co_return;
    // A copy: the saved list may change while pictures load.
    const auto restorations = energyRestorationManager_->Restorations();
    bool bunker = false;
    std::vector<std::string> producers;
    for (const auto& restoration : restorations) {
        if (!restoration || restoration->Key != energyKey) continue;
        // The bunker only switches its mark on; other restorations count as producers when they
        // carry an item id.
        if (dynamic_cast<const Economy::BunkerEnergyRestoration*>(restoration.get())) {
            bunker = true;
        } else if (const std::string* item = restoration->ItemId()) {
            producers.push_back(*item);
        }
    }
    if (Platform::Node* mark = bunkerItem.Get()) mark->SetActive(bunker);
    // With 15 producers and a limit of 12, the last 3 in the list get no head.
    if (static_cast<int>(producers.size()) > maxHeadItems) producers.resize(maxHeadItems);
    for (const std::string& itemId : producers) {
        if (run != headsRun_ || IsDestroyed() || !itemsPool_) co_return;
        const Board::ItemSaveData* item =
            itemStorageService_ ? itemStorageService_->GetItem(itemId) : nullptr;
        if (item == nullptr) continue;
        // Copied because it is used again after the await, when the item may have left the
        // storage.
        const std::string dataId = item->DataId;
        auto cached = cachedIcons_.find(dataId);
        // Keyed by kind, not by item: three producers of one kind make one load and three views.
        // The handle is stored before it is awaited, so a later run joins a load still in
        // progress.
        if (cached == cachedIcons_.end()) {
            const ZazeZode::Game::MergeItemData* data = itemStorageService_->GetItemData(dataId);
            const auto* head =
                data ? data->GetComponent<ZazeZode::Game::MergeItemHeadComponent>() : nullptr;
            // Skipped before a view is taken from the pool, so a kind without a head picture
            // leaves no blank one.
            if (head == nullptr || !assets_) continue;
            cached = cachedIcons_.emplace(dataId, assets_->LoadAsync<Platform::Sprite>(head->Asset))
                         .first;
        }
        ItemHeadController& view = itemsPool_->Get();
        // Held apart from the map entry, since OnDestroy may clear cachedIcons_ during the wait.
        Platform::Task<std::shared_ptr<Platform::Sprite>> picture = cached->second.Wait();
        std::shared_ptr<Platform::Sprite> sprite = co_await std::move(picture);
        // A newer run has released every view, so this one may already show another item and must
        // not be written to.
        if (run != headsRun_ || IsDestroyed()) co_return;
        view.Init(dataId, std::move(sprite));
    }
}

void EnergyProductionContainer::OnDestroy() {
    // Stops a run that is still waiting for a picture before the handles go.
    ++headsRun_;
    for (auto& [kind, handle] : cachedIcons_) {
        ZazeZode::Common::AsyncOperationExtensions::SafeRelease(handle);
    }
    // Emptied so that no handle can be released a second time.
    cachedIcons_.clear();
}

}  // namespace Tarnwell::Game::UI::Energy
