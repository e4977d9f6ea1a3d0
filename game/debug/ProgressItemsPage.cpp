/*
 * Offers the rows of the progress config in a picker and acts on the chosen one from two buttons.
 * Initialize builds the picker after its icons have loaded and binds it to itemIndex_. Both
 * buttons turn that index back into a config row through ChosenRow, so the order of the options
 * has to match the order of the config. Inject has to run before Initialize, since the rows and
 * the item data come from the services it resolves.
 */
#include "game/debug/ProgressItemsPage.h"

#include <algorithm>
#include <vector>

#include "debug/sheet/DebugText.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Debug {

using ZazeZode::Modules::Debug::DebugText;

void ProgressItemsPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    slots_ = resolver.Resolve<Game::Board::SlotsManager>();
    storage_ = resolver.Resolve<Game::Board::ItemStorageService>();
    progress_ = resolver.Resolve<Game::Board::ProgressItemsManager>();
    config_ = resolver.Resolve<ZazeZode::Game::ProgressItemsConfig>();
}

Platform::Task<> ProgressItemsPage::Initialize() {
    std::vector<const ZazeZode::Core::IConfigData*> items;
    std::vector<Platform::DebugPickerOption> options;
    for (const ZazeZode::Game::ItemProgressData& row : config_->Items) {
        const ZazeZode::Game::MergeItemData* item = storage_->GetItemData(row.KeyName.ToString());
        const auto* description =
            item != nullptr ? item->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
        // Pushed even when no item was found, and the option then gets an empty label. Each row
        // adds one entry to both lists, so option 3 stands for Items[3] and takes icons[3];
        // skipping a row here would shift the choices after it.
        items.push_back(item);
        options.push_back(
            {description != nullptr
                 ? ZazeZode::Modules::Localization::LocalizationUtils::Localize(description->Name)
                 : std::string()});
    }
    // Named: g++ 12 mishandles temporaries in a co_await operand.
    Platform::Task<std::vector<std::shared_ptr<const Platform::Sprite>>> loading =
        GetEntityIcons(std::move(items));
    std::vector<std::shared_ptr<const Platform::Sprite>> icons = co_await std::move(loading);
    for (std::size_t i = 0; i < options.size(); ++i) options[i].icon = std::move(icons[i]);
    AddIndexPicker(std::move(options), itemIndex_, DebugText("Debug/ITEM"));
    AddButtonRow({{DebugText("Debug/OPEN"), [this] { TryUnlockItem(); }},
                  {DebugText("Debug/SPAWN"), [this] { SpawnItem(); }}});
}

const ZazeZode::Game::ItemProgressData* ProgressItemsPage::ChosenRow() const {
    // With an empty config even the starting index 0 is out of range, and both buttons then do
    // nothing.
    if (itemIndex_ < 0 || static_cast<std::size_t>(itemIndex_) >= config_->Items.size()) {
        return nullptr;
    }
    return &config_->Items[static_cast<std::size_t>(itemIndex_)];
}

void ProgressItemsPage::TryUnlockItem() {
    const ZazeZode::Game::ItemProgressData* row = ChosenRow();
    if (row == nullptr) return;
    const std::string id = row->KeyName.ToString();
    const auto& active = progress_->ActivatedProgressItems();
    // Null records are passed over. An item already activated is found by its id and is not
    // unlocked a second time.
    const bool unlocked = std::any_of(active.begin(), active.end(), [&id](const auto& record) {
        return record && record->Id == id;
    });
    if (!unlocked) progress_->UnlockSpecificItem(*row, true);
}

void ProgressItemsPage::SpawnItem() {
    const ZazeZode::Game::ItemProgressData* row = ChosenRow();
    if (row == nullptr) return;
    // Comes before the lookup below, so that an item not activated until now can have a record to
    // fill.
    TryUnlockItem();
    const std::string id = row->KeyName.ToString();
    // The slot is only tested for, not passed on.
    if (progress_->IsActiveOnField(id) || !slots_->RandomEmptySlot()) return;
    if (Game::Board::ProgressItemsManager::Record record = progress_->GetItem(id)) {
        progress_->SetSpecificProgress(record, config_->MaxPercents);
    }
}

}  // namespace Tarnwell::Debug
