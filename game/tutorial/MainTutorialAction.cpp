/*
 * Runs the board's tutorial steps as coroutines that the action registry calls by name. A typical
 * step checks its arguments, finds a view or node, writes the pointer target and the mask into the
 * params and shows the overlay. It then waits either for the overlay to go or for a predicate on
 * the board to hold; in the second case the step closes the overlay itself. Items are matched by
 * kind in the storage service, but their positions come from views in the field, so pointing at
 * one needs the item, its view and the camera together.
 */
#include "game/tutorial/MainTutorialAction.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/board/model/interactions/ItemsInteractionsManager.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/merge/MergeManager.h"
#include "game/board/scene/bunker/BunkerController.h"
#include "game/board/scene/cameras/CamerasController.h"
#include "game/board/scene/field/FieldController.h"
#include "game/board/scene/field/MainFieldController.h"
#include "game/board/scene/input/ChooseSlotController.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/ui/bottombar/BottomBarButtonController.h"
#include "game/ui/main/ItemInfoPanel.h"
#include "game/ui/mainscreen/MainInfoController.h"
#include "platform/canvas/Camera.h"
#include "platform/reactive/Disposable.h"
#include "tutorial/screens/TutorialScreenKeys.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

namespace {

using ZazeZode::Game::MergeItemKey;
using ZazeZode::Modules::Tutorial::Screens::TutorialScreenKeys;

// DataId names the kind and Id the single item: the steps match on DataId, then fetch the view by
// Id.
bool IsOfKind(const Game::Board::ItemSaveData& item, const MergeItemKey& key) {
    return key.Equals(std::string_view(item.DataId));
}

}  // namespace

void MainTutorialAction::VisitFields(Platform::FieldVisitor& fields) {
    fields("bottomBarController", bottomBarController);
    fields("questsController", questsController);
    fields("milestoneController", milestoneController);
}

void MainTutorialAction::Inject(Platform::IObjectResolver& resolver) {
    BaseGameTutorialAction::Inject(resolver);
    itemStorageService_ = resolver.ResolveOptional<Game::Board::ItemStorageService>();
    mergeManager_ = resolver.ResolveOptional<Game::Board::MergeManager>();
    chainsConfig_ = resolver.ResolveOptional<ZazeZode::Game::ItemChainsConfig>();
    itemsInteractionsManager_ = resolver.ResolveOptional<Game::Board::ItemsInteractionsManager>();
    // Held weakly, so each lookup locks it first and treats an expired manager like a scene object
    // that is not there.
    scenes_ = resolver.ResolveOptional<Platform::SceneManager>();
}

void MainTutorialAction::Register(
    ZazeZode::Modules::Tutorial::Screens::TutorialActionRegistry& registry) {
    auto action = registry.Register<MainTutorialAction>();
    AddShowText(action);
    // The first string is the name a step is called by, so changing it cuts off data that uses the
    // old name; the second is a Russian caption.
    action.Method("PointToStation", "Указать на станцию", &MainTutorialAction::PointToStation)
        .Method("MergeItems", "Соединить предметы", &MainTutorialAction::MergeItems)
        .Method("ClickToQuests", "Указать на квесты", &MainTutorialAction::ClickToQuests)
        .Method("ShowItemStats", "Показать характеристику", &MainTutorialAction::ShowItemStats)
        .Method("SelectItem", "Выбрать предмет", &MainTutorialAction::SelectItem)
        .Method("ShowRocketInfo", "Показать цепочку", &MainTutorialAction::ShowRocketInfo)
        .Method("PointToBottomBar", "Указать на кнопку панели",
                &MainTutorialAction::PointToBottomBar)
        .Method("FeedItemToBunker", "Скормить бункеру", &MainTutorialAction::FeedItemToBunker)
        .Method("ShowMilestones", "Показать вехи", &MainTutorialAction::ShowMilestones)
        .Method("ShowBunker", "Показать бункер", &MainTutorialAction::ShowBunker);
}

Platform::Task<> MainTutorialAction::PointToStation(
    TutorialParamsPtr params, ItemKeyParams station,
    std::shared_ptr<Tarnwell::UI::Tutorial::SpawnItemsTutorialParams> spawn) {
    if (!params || !station || !spawn) throw std::invalid_argument("PointToStation: no record");
    // Nothing is shown until the station has a view and a screen point, so the overlay does not
    // open without a target.
    const ItemPosition position = co_await GetItemInfoPosition(station->ItemKey());
    params->WithEmptyAreaMask(true, position.point).WithPointerObject(&position.view->GetNode());
    co_await ShowOverlay(params);
    const MergeItemKey produced = spawn->ItemKey();
    const int count = spawn->Count();
    // The predicate holds its own copies of the storage pointer, the kind and the count, so the
    // check does not read this component while it waits.
    std::shared_ptr<Game::Board::ItemStorageService> storage = itemStorageService_;
    std::function<bool()> enough = [storage, produced, count] {
        const auto& items = storage->Items();
        // Items already on the board count too: with a count of 3 and 1 item there, 2 more end the
        // step.
        return std::count_if(items.begin(), items.end(), [&produced](const auto& item) {
                   return IsOfKind(item, produced);
               }) >= count;
    };
    co_await Platform::WaitUntil(std::move(enough));
    co_await CloseOverlay(false);
}

Platform::Task<> MainTutorialAction::MergeItems(
    TutorialParamsPtr params, std::shared_ptr<Tarnwell::UI::Tutorial::MergeItemKeysParams> keys) {
    // An empty list is refused up front because front() is called below on the keys, the points
    // and the views.
    if (!params || !keys || keys->ItemKeys().empty()) {
        throw std::invalid_argument("MergeItems: no items to merge");
    }
    // One item per key, none taken twice: the same key twice takes two items of the kind.
    std::vector<Game::Board::BaseItemController*> views;
    std::vector<Platform::Vector3> points;
    // Starts from empty lists at each look, so a failed look leaves no stale view behind for the
    // next. It gives false as soon as one key has no free item, no view or no screen point.
    auto take = [this, &keys, &views, &points] {
        views.clear();
        points.clear();
        // Holds item ids, not kinds. For keys A, A and items 1 and 2 of kind A, the second pass
        // skips 1 and takes 2; with item 1 alone it finds nothing and the wait goes on.
        std::vector<std::string> taken;
        Game::Board::FieldController* field = Field();
        if (field == nullptr) return false;
        for (const MergeItemKey& key : keys->ItemKeys()) {
            const Game::Board::ItemSaveData* found = nullptr;
            for (const Game::Board::ItemSaveData& item : itemStorageService_->Items()) {
                if (IsOfKind(item, key) &&
                    std::find(taken.begin(), taken.end(), item.Id) == taken.end()) {
                    found = &item;
                    break;
                }
            }
            if (found == nullptr) return false;
            taken.push_back(found->Id);
            Game::Board::BaseItemController* view = field->GetItemById(found->Id);
            std::optional<Platform::Vector3> point =
                view ? ScreenPoint(view->GetNode()) : std::nullopt;
            if (!point) return false;
            views.push_back(view);
            points.push_back(*point);
        }
        return true;
    };
    // Until the board has them all, with their views.
    std::function<bool()> ready = take;
    // The copy of take still fills this coroutine's views and points, because it captured them by
    // reference and they live in the coroutine's frame across the wait. Calling it once first
    // skips the wait when the board is already complete.
    if (!ready()) co_await Platform::WaitUntil(std::move(ready));
    // The first key alone decides which grade to wait for. A kind at the end of its chain has none
    // and is refused before the overlay opens.
    const ZazeZode::Game::MergeItemData* next = mergeManager_->GetNextItemGrade(
        itemStorageService_->GetItemData(keys->ItemKeys().front().ToString()));
    if (next == nullptr)
        throw std::invalid_argument("MergeItems: the first kind has no next grade");
    // The mask opens at the first item, while the moving pointer gets all the points in the order
    // of the keys.
    params->WithEmptyAreaMask(true, points.front())
        .WithMovePointer(true, points)
        .WithPointerObject(&views.front()->GetNode());
    co_await ShowOverlay(params);
    std::shared_ptr<Game::Board::ItemStorageService> storage = itemStorageService_;
    // The id is copied so that the predicate keeps no pointer to the merge data.
    const std::string nextId = next->Id();
    std::function<bool()> merged = [storage, nextId] {
        const auto& items = storage->Items();
        // The test is on kind alone, so it does not matter which items the new one was made from.
        return std::any_of(items.begin(), items.end(),
                           [&nextId](const auto& item) { return item.DataId == nextId; });
    };
    co_await Platform::WaitUntil(std::move(merged));
    co_await CloseOverlay(false);
}

Platform::Task<> MainTutorialAction::ClickToQuests(TutorialParamsPtr params) {
    // An unset reference is passed on as a null node, not refused here.
    Game::UI::Main::QuestsController* quests = questsController.Get();
    co_await PointToObject(std::move(params), quests ? &quests->GetNode() : nullptr);
}

Platform::Task<> MainTutorialAction::ShowItemStats(
    TutorialParamsPtr params, std::shared_ptr<Tarnwell::UI::Tutorial::ItemStatParams> stat) {
    if (!params || !stat) throw std::invalid_argument("ShowItemStats: no record");
    Game::UI::Main::MainScreen* screen = CurrentScreen();
    // The screen, the info controller, the panel and the row may each be absent. The null is
    // carried down to a single test, and the step then ends quietly without an overlay, where
    // other steps throw.
    Game::UI::Main::MainInfoController* info = screen ? screen->infoController.Get() : nullptr;
    Game::UI::Main::ItemInfoPanel* panel = info ? info->itemInfoPanel.Get() : nullptr;
    Platform::Node* row = panel ? panel->GetStatView(stat->StatType()) : nullptr;
    if (row == nullptr) co_return;
    // The row belongs to the interface, not to the board, so its position is used as it is,
    // without the camera conversion of ScreenPoint.
    params->WithPointerObject(row).WithEmptyAreaMask(true, row->GetTransform().Position());
    // The inner await yields the overlay that was opened, and the outer one waits for that same
    // overlay to go.
    co_await WaitOverlayGone(co_await ShowOverlay(params));
}

Platform::Task<> MainTutorialAction::SelectItem(TutorialParamsPtr params, ItemKeyParams item) {
    if (!params || !item) throw std::invalid_argument("SelectItem: no record");
    std::shared_ptr<Platform::SceneManager> scenes = scenes_.lock();
    auto* chooser =
        scenes ? scenes->FindFirstOfType<Game::Board::ChooseSlotController>(true) : nullptr;
    // Tested before the overlay opens, so this failure leaves nothing on the screen.
    if (chooser == nullptr) throw std::logic_error("SelectItem: the board has no slot choice");
    const ItemPosition position = co_await GetItemInfoPosition(item->ItemKey());
    params->WithEmptyAreaMask(true, position.point).WithPointerObject(&position.view->GetNode());
    std::shared_ptr<ZazeZode::Core::IBaseScreen> overlay = co_await ShowOverlay(params);
    // The handler and the predicate share the flag through a shared_ptr, so it lives as long as
    // either of them.
    auto done = std::make_shared<bool>(false);
    const MergeItemKey kind = item->ItemKey();
    Platform::Disposable chosen;
    chosen = chooser->OnChooseSlot().Subscribe([done, kind](Game::Board::BaseItemController* view) {
        // A choice may leave the slot empty: no view, nothing to read.
        if (view != nullptr && view->DataId() == kind) *done = true;
    });
    std::function<bool()> selected = [done] { return *done; };
    co_await Platform::WaitUntil(std::move(selected));
    // Ends the subscription before the overlay closes, so later choices no longer reach the
    // handler.
    chosen.Dispose();
    if (std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = ScreenSystem()) {
        // Closes the very overlay this step opened, where CloseOverlay names it by its screen key.
        co_await screens->CloseScreen(overlay, true);
    }
}

Platform::Task<> MainTutorialAction::ShowRocketInfo(
    TutorialParamsPtr params,
    std::shared_ptr<Tarnwell::UI::Tutorial::MergeItemsChainKeyParams> chainKey) {
    if (!params || !chainKey) throw std::invalid_argument("ShowRocketInfo: no record");
    // Without a chains config the result is the same as for an unknown chain: the step throws.
    const ZazeZode::Game::ItemChainData* chain =
        chainsConfig_ ? chainsConfig_->Find(chainKey->ChainKey().ToString()) : nullptr;
    if (chain == nullptr) throw std::invalid_argument("ShowRocketInfo: no such chain");
    std::string itemId;
    // Takes the first item in storage order that has any grade of the chain. Its id is then fixed,
    // so the wait below follows this one item and does not switch to another.
    for (const Game::Board::ItemSaveData& item : itemStorageService_->Items()) {
        const bool inChain =
            std::any_of(chain->Keys.begin(), chain->Keys.end(),
                        [&item](const MergeItemKey& key) { return IsOfKind(item, key); });
        if (inChain) {
            itemId = item.Id;
            break;
        }
    }
    if (itemId.empty()) throw std::invalid_argument("ShowRocketInfo: no item of the chain");
    Game::Board::BaseItemController* view = nullptr;
    // view is captured by reference, so the look that succeeds leaves it set for the lines after
    // the wait. The field is fetched again each time because its scene may load later.
    std::function<bool()> shown = [this, &view, itemId] {
        Game::Board::FieldController* field = Field();
        view = field ? field->GetItemById(itemId) : nullptr;
        return view != nullptr;
    };
    if (!shown()) co_await Platform::WaitUntil(std::move(shown));
    // With no camera the mask goes to a default Vector3; unlike GetItemInfoPosition, this step
    // does not wait for a screen point.
    params->WithEmptyAreaMask(true, ScreenPoint(view->GetNode()).value_or(Platform::Vector3()))
        .WithPointerObject(&view->GetNode());
    co_await WaitOverlayGone(co_await ShowOverlay(params));
}

Platform::Task<> MainTutorialAction::PointToBottomBar(
    TutorialParamsPtr params,
    std::shared_ptr<Tarnwell::UI::Tutorial::BottomBarScreenParams> screen) {
    if (!screen) throw std::invalid_argument("PointToBottomBar: no record");
    Tarnwell::UI::BottomBar::BottomBarController* bar = bottomBarController.Get();
    // A missing bar and a bar without such a button give the same null, and so the same exception.
    Tarnwell::UI::BottomBar::BottomBarButtonController* button =
        bar ? bar->FindButton(screen->ScreenKey()) : nullptr;
    if (button == nullptr)
        throw std::invalid_argument("PointToBottomBar: no button opens the screen");
    co_await PointToObject(std::move(params), &button->GetNode());
}

Platform::Task<> MainTutorialAction::FeedItemToBunker(TutorialParamsPtr params,
                                                      ItemKeyParams item) {
    if (!params || !item) throw std::invalid_argument("FeedItemToBunker: no record");
    const ItemPosition position = co_await GetItemInfoPosition(item->ItemKey());
    Platform::Node* bunker = BunkerNode();
    if (bunker == nullptr) throw std::logic_error("FeedItemToBunker: the board has no bunker");
    // If the camera gives no point for the bunker, the item's own point stands in, so the path
    // still has two ends.
    const Platform::Vector3 bunkerPoint = ScreenPoint(*bunker).value_or(position.point);
    params->WithPointerObject(&position.view->GetNode())
        .WithMovePointer(true, {position.point, bunkerPoint})
        .WithEmptyAreaMask(true, position.point);
    co_await ShowOverlay(params);
    auto done = std::make_shared<bool>(false);
    const MergeItemKey kind = item->ItemKey();
    // The feeding event ends the step, not a falling item count, so an item that leaves the board
    // by a merge does not. Any item of the kind will do, not just the one pointed at.
    Platform::Disposable fed =
        itemsInteractionsManager_->OnFeedItem().Subscribe([done, kind](const MergeItemKey& key) {
            if (key == kind) *done = true;
        });
    std::function<bool()> eaten = [done] { return *done; };
    co_await Platform::WaitUntil(std::move(eaten));
    // From here on, further feeding no longer reaches the handler.
    fed.Dispose();
    co_await CloseOverlay(true);
}

Platform::Task<> MainTutorialAction::ShowMilestones(TutorialParamsPtr params) {
    if (!params) throw std::invalid_argument("ShowMilestones: no record");
    Game::UI::Main::MilestoneController* milestones = milestoneController.Get();
    // An unset controller does not stop the step: the overlay still opens, with a null pointer
    // object. No mask area is set here, unlike in ShowBunker.
    params->WithPointerObject(milestones ? &milestones->GetNode() : nullptr);
    co_await WaitOverlayGone(co_await ShowOverlay(params));
}

Platform::Task<> MainTutorialAction::ShowBunker(TutorialParamsPtr params) {
    if (!params) throw std::invalid_argument("ShowBunker: no record");
    Platform::Node* bunker = BunkerNode();
    if (bunker == nullptr) throw std::logic_error("ShowBunker: the board has no bunker");
    params->WithPointerObject(bunker).WithEmptyAreaMask(
        true, ScreenPoint(*bunker).value_or(Platform::Vector3()));
    co_await WaitOverlayGone(co_await ShowOverlay(params));
}

Platform::Task<MainTutorialAction::ItemPosition> MainTutorialAction::GetItemInfoPosition(
    MergeItemKey key) {
    ItemPosition position;
    // Writes into position by reference, so the successful look leaves a view and a point that
    // belong together.
    std::function<bool()> found = [this, &position, key] {
        position.view = FindItemView(key);
        std::optional<Platform::Vector3> point =
            position.view ? ScreenPoint(position.view->GetNode()) : std::nullopt;
        if (point) position.point = *point;
        // A view alone is not enough: without the board's camera there is no point, and the wait
        // goes on.
        return point.has_value();
    };
    if (!found()) co_await Platform::WaitUntil(std::move(found));
    co_return position;
}

Game::Board::BaseItemController* MainTutorialAction::FindItemView(const MergeItemKey& key) const {
    Game::Board::FieldController* field = Field();
    if (field == nullptr || !itemStorageService_) return nullptr;
    for (const Game::Board::ItemSaveData& item : itemStorageService_->Items()) {
        if (IsOfKind(item, key)) return field->GetItemById(item.Id);
    }
    return nullptr;
}

Game::Board::FieldController* MainTutorialAction::Field() const {
    // Looked up on each call and not cached, so a scene that loads while a step waits is found at
    // the next look.
    std::shared_ptr<Platform::SceneManager> scenes = scenes_.lock();
    auto* main = scenes ? scenes->FindFirstOfType<Game::Board::MainFieldController>(true) : nullptr;
    return main ? main->GetFieldController() : nullptr;
}

std::optional<Platform::Vector3> MainTutorialAction::ScreenPoint(const Platform::Node& node) const {
    std::shared_ptr<Platform::SceneManager> scenes = scenes_.lock();
    auto* cameras =
        scenes ? scenes->FindFirstOfType<Game::Board::CamerasController>(true) : nullptr;
    Platform::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    if (camera == nullptr) return std::nullopt;
    // Turns the world position into screen coordinates, which the mask and the moving pointer are
    // given for board objects.
    return camera->WorldToScreenPoint(node.GetTransform().Position());
}

Platform::Node* MainTutorialAction::BunkerNode() const {
    std::shared_ptr<Platform::SceneManager> scenes = scenes_.lock();
    auto* bunker = scenes ? scenes->FindFirstOfType<Game::Board::BunkerController>(true) : nullptr;
    // Null stands for no scene manager as well as for no bunker; both callers turn it into an
    // exception.
    return bunker ? &bunker->GetNode() : nullptr;
}

Platform::Task<> MainTutorialAction::CloseOverlay(bool fast) {
    // Without a screen system there is nothing to close and the task just ends.
    if (std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = ScreenSystem()) {
        co_await screens->CloseScreen(TutorialScreenKeys::TutorialOrder::Tutorial, fast);
    }
}

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
