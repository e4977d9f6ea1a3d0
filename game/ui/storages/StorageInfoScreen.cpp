/*
 * Shows a storage item's picture, name, description and slot count, with nothing to buy. Show
 * awaits the base screen, looks the item up by the key in Params(), and passes the row to the
 * component lookups and to Capacity. A missing service or missing Params() gives a null row, in
 * which case the name and description are cleared and the picture is left alone.
 */
#include "game/ui/storages/StorageInfoScreen.h"

#include <utility>

#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/ItemInfoComponent.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/data/merge/infos/StorageItemInfo.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;

// Slots at a zero-based level, or -1 if there is no row, no storage info or no such level. With
// SlotsCount {4, 6}, level 1 gives 6 and level 2 gives -1.
int StorageInfoScreen::Capacity(const ZazeZode::Game::MergeItemData* row, int level) {
    const auto* info = row ? row->GetComponent<ZazeZode::Game::ItemInfoComponent>() : nullptr;
    const auto* storage =
        info ? dynamic_cast<const ZazeZode::Game::StorageItemInfo*>(info->ItemInfo.get()) : nullptr;
    // The sign is tested before the cast, as a negative level would turn into a huge unsigned
    // value.
    if (storage == nullptr || level < 0 ||
        static_cast<std::size_t>(level) >= storage->SlotsCount.size()) {
        return -1;
    }
    return storage->SlotsCount[static_cast<std::size_t>(level)];
}

void StorageInfoScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields("viewController", viewController)("titleText", titleText);
    fields("descriptionText", descriptionText)("slotsDescriptionText", slotsDescriptionText);
    fields("slotsDescLocalize", slotsDescLocalize);
    fields.Required("closeButton", closeButton);
}

void StorageInfoScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    itemStorageService_ = resolver.ResolveOptional<Board::IItemStorageService>();
}

void StorageInfoScreen::OnClose() {
    Platform::Forget(CloseCurrentScreen(false));
}

Platform::Task<> StorageInfoScreen::Show(bool fast) {
    Platform::Task<> show = BaseScreenOf::Show(fast);
    co_await std::move(show);
    const auto* row = itemStorageService_ && Params()
                          ? itemStorageService_->GetItemData(Params()->ItemKey.ToString())
                          : nullptr;
    if (Main::UIItemViewController* view = viewController.Get(); view && row) {
        Platform::Forget(
            view->Init(row->GetComponent<ZazeZode::Game::MergeItemViewComponent>(), true));
    }
    const auto* description =
        row ? row->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    // Kept in a variable because it goes into both the title and the slots text.
    const std::string name =
        description ? LocalizationUtils::Localize(description->Name) : std::string();
    if (Platform::TextLabel* label = titleText.Get()) label->SetText(name);
    if (Platform::TextLabel* label = descriptionText.Get()) {
        label->SetText(description ? LocalizationUtils::Localize(description->Description)
                                   : std::string());
    }
    if (Platform::TextLabel* label = slotsDescriptionText.Get()) {
        // The name is the first argument and the count the second. Level 0 is the first entry of
        // SlotsCount, whatever level the storage has reached.
        label->SetText(LocalizationUtils::Localize(slotsDescLocalize,
                                                   {name, std::to_string(Capacity(row, 0))}));
    }
    // Connected even when no item was found, so the screen can still be closed.
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &StorageInfoScreen::OnClose);
    }
}

}  // namespace Tarnwell::Game::UI
