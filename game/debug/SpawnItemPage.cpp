/*
 * Lists the merge items that are not enemies and creates the chosen one in a random empty slot, or
 * empties the field. Initialize fills availableItems_ first and derives the icons and the option
 * texts from it in the same order, so the picker's index leads straight back to a row. SpawnItem
 * depends on that order, and the list must not be changed without building the picker again.
 */
#include "game/debug/SpawnItemPage.h"

#include "debug/sheet/DebugText.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/ItemInfoComponent.h"
#include "game/data/merge/infos/EnemyItemInfo.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Debug {

using ZazeZode::Modules::Debug::DebugText;

namespace {

// A row without an info component, or whose component holds a null info, is not an enemy: the cast
// of a null pointer gives null.
bool IsEnemy(const ZazeZode::Game::MergeItemData& row) {
    const auto* info = row.GetComponent<ZazeZode::Game::ItemInfoComponent>();
    return info != nullptr &&
           std::dynamic_pointer_cast<ZazeZode::Game::EnemyItemInfo>(info->ItemInfo) != nullptr;
}

}  // namespace

void SpawnItemPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    factory_ = resolver.Resolve<Game::Board::ItemsFactory>();
    slots_ = resolver.Resolve<Game::Board::SlotsManager>();
    merge_ = resolver.Resolve<Game::Board::MergeManager>();
    config_ = resolver.Resolve<ZazeZode::Game::MergeConfig>();
}

Platform::Task<> SpawnItemPage::Initialize() {
    // A repeated Initialize would otherwise append the same rows again.
    availableItems_.clear();
    for (const ZazeZode::Game::MergeItemTitleData& entry : config_->DataList()) {
        const ZazeZode::Game::MergeItemData* row = entry.EntityData().get();
        // The list holds plain pointers that do not keep the rows alive; the rows have to outlive
        // the page's use of them.
        if (row != nullptr && !IsEnemy(*row)) availableItems_.push_back(row);
    }
    // Named: g++ 12 mishandles temporaries in a co_await operand.
    Platform::Task<std::vector<std::shared_ptr<const Platform::Sprite>>> loading =
        GetEntityIcons(std::vector<const ZazeZode::Core::IConfigData*>(availableItems_.begin(),
                                                                       availableItems_.end()));
    std::vector<std::shared_ptr<const Platform::Sprite>> icons = co_await std::move(loading);
    std::vector<Platform::DebugPickerOption> options;
    for (std::size_t i = 0; i < availableItems_.size(); ++i) {
        options.push_back({OptionText(*availableItems_[i]), std::move(icons[i])});
    }
    AddIndexPicker(std::move(options), itemIndex_, DebugText("Debug/ITEM"));
    AddButtonRow({{DebugText("Debug/CREATE"), [this] { SpawnItem(); }},
                  {DebugText("Debug/CLEAR_BOARD"), [this] { ClearFieldItems(); }}});
}

std::string SpawnItemPage::OptionText(const ZazeZode::Game::MergeItemData& row) const {
    const auto* description = row.GetComponent<ZazeZode::Game::DescriptionComponent>();
    // Rows without a usable name still get a label, from their title.
    if (description == nullptr || description->Name.empty()) return row.Title();
    std::string text =
        ZazeZode::Modules::Localization::LocalizationUtils::Localize(description->Name);
    const int grade = merge_->GetItemGrade(row.Id());
    // The grade tells apart items that share a localized name: "Sword" with grade 3 reads
    // "Sword_3", while grade 0 leaves the name bare.
    if (grade > 0) text += "_" + std::to_string(grade);
    return text;
}

void SpawnItemPage::SpawnItem() {
    // The index stays 0 when the list is empty, so the upper bound matters even before a choice is
    // made.
    if (itemIndex_ < 0 || static_cast<std::size_t>(itemIndex_) >= availableItems_.size()) return;
    const std::optional<Game::Board::SlotId> slot = slots_->RandomEmptySlot();
    if (!slot) return;
    factory_->CreateItem(availableItems_[static_cast<std::size_t>(itemIndex_)]->Id(), *slot,
                         std::nullopt, nullptr);
}

void SpawnItemPage::ClearFieldItems() {
    // The ids are gathered first because removing an item changes the slots, which must not happen
    // while they are being walked.
    std::vector<std::string> items;
    for (const Game::Board::SlotSaveData& slot : slots_->FieldSlots()) {
        if (!slot.IsEmpty()) items.push_back(slot.ItemId());
    }
    for (const std::string& item : items) slots_->RemoveItemFromSlot(item);
}

}  // namespace Tarnwell::Debug
