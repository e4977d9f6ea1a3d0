/*
 * Resolves a station, a page button or a storage row on the stations screen and passes its button
 * to the base class's pointing helpers. The two row steps take a record from the step's data and
 * throw when the record, the page or the row is absent. PointToStorage may also suspend, so it has
 * to look its row up again before using it.
 */
#include "game/tutorial/StationsTutorialAction.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "game/ui/stations/StationItem.h"
#include "game/ui/stations/StorageUpgradeItem.h"
#include "platform/async/WaitUntil.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

void StationsTutorialAction::VisitFields(Platform::FieldVisitor& fields) {
    fields("stationsController", stationsController);
    fields("storagesPageButton", storagesPageButton);
    fields("storagesController", storagesController);
}

void StationsTutorialAction::Register(
    ZazeZode::Modules::Tutorial::Screens::TutorialActionRegistry& registry) {
    auto action = registry.Register<StationsTutorialAction>();
    AddShowText(action);
    action.Method("PointToStation", "Купить станцию", &StationsTutorialAction::PointToStation)
        .Method("PointToStorages", "Открыть хранилища", &StationsTutorialAction::PointToStorages)
        .Method("PointToStorage", "Улучшить хранилище", &StationsTutorialAction::PointToStorage);
}

Platform::Task<> StationsTutorialAction::PointToStation(
    TutorialParamsPtr params, std::shared_ptr<Tarnwell::UI::Tutorial::MergeItemKeyParams> item) {
    if (!item) throw std::invalid_argument("PointToStation: no record");
    Game::UI::Stations::StationPageController* page = stationsController.Get();
    // An absent page and an unknown key both give a null row, so the one check below covers the
    // two cases.
    Game::UI::Stations::StationItem* row = page ? page->GetStationItem(item->ItemKey()) : nullptr;
    if (row == nullptr) throw std::invalid_argument("PointToStation: the page has no such station");
    co_await PointToPriceButton(std::move(params), row->GetPriceButton());
}

Platform::Task<> StationsTutorialAction::PointToStorages(TutorialParamsPtr params) {
    Game::UI::Stations::PageButton* page = storagesPageButton.Get();
    // A missing page button is passed on as null, which leaves that case to PointToButton.
    co_await PointToButton(std::move(params), page ? page->Button() : nullptr);
}

Platform::Task<> StationsTutorialAction::PointToStorage(
    TutorialParamsPtr params, std::shared_ptr<Tarnwell::UI::Tutorial::UpgradeKeyParams> upgrade) {
    if (!upgrade) throw std::invalid_argument("PointToStorage: no record");
    Game::UI::Stations::StoragePageController* page = storagesController.Get();
    Game::UI::Stations::StorageUpgradeItem* row =
        page ? page->GetStorageItem(upgrade->UpgradeKey().ToString()) : nullptr;
    if (row == nullptr) throw std::invalid_argument("PointToStorage: the page has no such storage");
    // The row may be destroyed during the wait, so it is held through a reference that can be
    // asked again, not through the raw pointer.
    Platform::ComponentRef<Game::UI::Stations::StorageUpgradeItem> kept(row);
    // A vanished row also ends the wait; testing IsInited alone would leave nothing to finish it.
    std::function<bool()> ready = [kept] {
        Game::UI::Stations::StorageUpgradeItem* alive = kept.Get();
        return alive == nullptr || alive->IsInited();
    };
    if (!row->IsInited()) co_await Platform::WaitUntil(std::move(ready));
    // The wait ends for either of two reasons, so the row is read again to tell a finished set-up
    // from a lost row.
    row = kept.Get();
    if (row == nullptr) throw std::logic_error("PointToStorage: the row went before its set-up");
    co_await PointToPriceButton(std::move(params), row->GetPriceButton());
}

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
