/*
 * Words the alert for the kind of item it was opened with, draws the item and the bunker creature,
 * and feeds the item or leaves it when a button is pressed. Show sets the path: buttons and texts
 * first, then the creature, which is awaited, then the item's picture, which is not, and last the
 * base show. The item is looked up through the parameters each time it is needed. The loaded
 * creature data is held in creature_ until a later load replaces it or the screen is destroyed.
 */
#include "game/ui/alerts/FeedAlertScreen.h"

#include "common/extensions/AsyncOperationExtensions.h"
#include "game/board/scene/items/BaseStationController.h"
#include "game/board/scene/items/ChestItemController.h"
#include "game/board/scene/items/MergeItemController.h"
#include "game/board/scene/items/ProgressItemController.h"
#include "game/board/scene/items/StorageItemController.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Alerts {

using ZazeZode::Modules::Localization::LocalizationUtils;

void FeedAlertScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields("feedButton", feedButton)("backButton", backButton)("warningText", warningText);
    fields("buttonText", buttonText)("titleText", titleText)("itemView", itemView);
    fields("bunkerSkeleton", bunkerSkeleton);
    fields("stationWarningLocalize", stationWarningLocalize);
    fields("stationButtonLocalize", stationButtonLocalize);
    fields("stationTitleLocalize", stationTitleLocalize);
    fields("progressItemWarningLocalize", progressItemWarningLocalize);
    fields("progressItemButtonLocalize", progressItemButtonLocalize);
    fields("progressItemTitleLocalize", progressItemTitleLocalize);
    fields("chestWarningLocalize", chestWarningLocalize);
    fields("chestButtonLocalize", chestButtonLocalize)("chestTitleLocalize", chestTitleLocalize);
    fields("storageWarningLocalize", storageWarningLocalize);
    fields("storageButtonLocalize", storageButtonLocalize);
    fields("storageTitleLocalize", storageTitleLocalize);
}

void FeedAlertScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    // These services are optional: without the interactions manager a confirm only closes, and
    // without the config or the assets the creature is not changed.
    itemsInteractionsManager_ = resolver.ResolveOptional<Board::ItemsInteractionsManager>();
    progressionConfig_ = resolver.ResolveOptional<ZazeZode::Game::ProgressionConfig>();
    progressionManager_ = resolver.ResolveOptional<Board::ProgressionManager>();
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
}

// Gives null when there are no parameters or the controller reference is empty. Call it again
// after a co_await instead of keeping the pointer, as the item may go away during the wait.
Board::BaseItemController* FeedAlertScreen::Item() const {
    const auto& params = Params();
    return params ? params->ItemController.Get() : nullptr;
}

// Tests the controller's class from top to bottom and the first match wins. A null item fails
// every cast and ends in the empty result. The order of the three strings is fixed, because Show
// reads them by index.
std::array<std::string, 3> FeedAlertScreen::GetText() const {
    const Board::BaseItemController* item = Item();
    auto texts = [](const std::string& warning, const std::string& button,
                    const std::string& title) -> std::array<std::string, 3> {
        return {LocalizationUtils::Localize(warning), LocalizationUtils::Localize(button),
                LocalizationUtils::Localize(title)};
    };
    if (dynamic_cast<const Board::BaseStationController*>(item) != nullptr) {
        return texts(stationWarningLocalize, stationButtonLocalize, stationTitleLocalize);
    }
    if (dynamic_cast<const Board::ProgressItemController*>(item) != nullptr) {
        const auto* description =
            item->Data() ? item->Data()->GetComponent<ZazeZode::Game::DescriptionComponent>()
                         : nullptr;
        // An item without a description puts an empty name into the warning; the button and title
        // take no parameter.
        const std::string name =
            description ? LocalizationUtils::Localize(description->Name) : std::string();
        return {LocalizationUtils::Localize(progressItemWarningLocalize, {name}),
                LocalizationUtils::Localize(progressItemButtonLocalize),
                LocalizationUtils::Localize(progressItemTitleLocalize)};
    }
    if (dynamic_cast<const Board::ChestItemController*>(item) != nullptr) {
        return texts(chestWarningLocalize, chestButtonLocalize, chestTitleLocalize);
    }
    if (dynamic_cast<const Board::StorageItemController*>(item) != nullptr) {
        return texts(storageWarningLocalize, storageButtonLocalize, storageTitleLocalize);
    }
    // Three empty strings, which Show still writes, so the prefab's own wording does not remain on
    // the labels.
    return {};
}

Platform::Task<> FeedAlertScreen::Show(bool fast) {
    // Held to the end of the coroutine, since members are used again after each wait.
    auto keep = SharedScreen();
    if (ZazeZode::UI::UIButton* button = feedButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &FeedAlertScreen::FeedClick);
    }
    if (ZazeZode::UI::UIButton* button = backButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &FeedAlertScreen::Back);
    }
    const std::array<std::string, 3> texts = GetText();
    if (Platform::TextLabel* label = warningText.Get()) label->SetText(texts[0]);
    if (Platform::TextLabel* label = buttonText.Get()) label->SetText(texts[1]);
    if (Platform::TextLabel* label = titleText.Get()) label->SetText(texts[2]);

    Platform::Task<> creature = ShowCreature();
    // Waiting here means the creature's load is over, whether or not it gave data, before the
    // screen is shown.
    co_await std::move(creature);
    Board::BaseItemController* item = Item();
    if (Main::UIItemViewController* view = itemView.Get()) {
        const ZazeZode::Game::MergeItemViewComponent* look =
            item && item->Data()
                ? item->Data()->GetComponent<ZazeZode::Game::MergeItemViewComponent>()
                : nullptr;
        // The pose is set once the picture stands; a sprite has none.
        auto pose =
            [](std::shared_ptr<Main::UIItemViewController> picture,
               const ZazeZode::Game::MergeItemViewComponent* component) -> Platform::Task<> {
            Platform::Task<> drawn = picture->Init(component, true);
            co_await std::move(drawn);
            // The shared pointer keeps the object in memory during the load, but its component may
            // have been destroyed meanwhile, so this is asked before the pose is set.
            if (!picture->IsDestroyed()) picture->SetAnimation(dragAnimationName);
        };
        // The picture and its component go in as arguments because a coroutine copies its
        // parameters into its own frame; captures would stay in the lambda object, which is gone
        // before the drawing ends.
        Platform::Forget(pose(
            std::static_pointer_cast<Main::UIItemViewController>(view->shared_from_this()), look));
    }
    Platform::Task<> shown = BaseScreenOf::Show(fast);
    co_await std::move(shown);
    // An ordinary item is fed where it was dropped; it needs no alert.
    if (dynamic_cast<Board::MergeItemController*>(Item()) != nullptr) {
        Platform::Forget(CloseCurrentScreen(true));
    }
}

Platform::Task<> FeedAlertScreen::ShowCreature() {
    auto keep = SharedScreen();
    if (!progressionConfig_ || !assets_) co_return;
    // Without a progression manager the creature is chosen as for level 1.
    const int level = progressionManager_ ? progressionManager_->Level() : 1;
    const ZazeZode::Game::CatViewData* look = nullptr;
    // The last row whose level has been reached wins, so the rows must stand in rising order. With
    // rows for 1, 5 and 10 and a level of 7, the loop takes 1, then 5, and passes over 10.
    for (const ZazeZode::Game::CatViewData& view : progressionConfig_->CatViews) {
        if (view.Level <= level) look = &view;
    }
    // The design data holds a look for the first level; without one the creature stays as it is.
    if (look == nullptr) co_return;
    Platform::AssetHandle<Platform::SkeletonData> handle =
        assets_->LoadAsync<Platform::SkeletonData>(look->SkeletonAsset);
    Platform::Task<std::shared_ptr<Platform::SkeletonData>> loaded = handle.Wait();
    std::shared_ptr<Platform::SkeletonData> data = co_await std::move(loaded);
    // The handle is not in creature_ yet, so OnDestroy could not have released it; it has to be
    // let go here.
    if (IsDestroyed()) {
        handle.Release();
        co_return;
    }
    ZazeZode::Common::AsyncOperationExtensions::SafeRelease(creature_);
    // Stored before the checks below, so that an early return still leaves the handle where
    // OnDestroy finds it.
    creature_ = handle;
    Platform::SkeletonGraphic* skeleton = bunkerSkeleton.Get();
    if (skeleton == nullptr || !data) co_return;
    skeleton->SetSkeletonData(data);
    skeleton->Initialize(true);
    // Data without this animation is still shown, just with no animation started here.
    if (data->FindAnimation(bunkerAnimation) != nullptr) {
        skeleton->SetAnimation(0, bunkerAnimation, true);
    }
}

void FeedAlertScreen::FeedClick() {
    // The item is fed by its id, and the screen closes whatever comes of the attempt.
    if (Board::BaseItemController* item = Item(); item && itemsInteractionsManager_) {
        itemsInteractionsManager_->TryFeedItem(item->Id());
    }
    Platform::Forget(CloseCurrentScreen(true));
}

void FeedAlertScreen::Back() {
    Platform::Forget(CloseCurrentScreen(true));
}

void FeedAlertScreen::OnDestroy() {
    ZazeZode::Common::AsyncOperationExtensions::SafeRelease(creature_);
    BaseScreenOf::OnDestroy();
}

}  // namespace Tarnwell::Game::UI::Alerts
