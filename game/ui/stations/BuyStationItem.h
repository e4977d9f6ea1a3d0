/*
 * Declares a view that joins a picture, a title and a price button, and offers OnBuy to those who
 * need to know of the purchase. Inject gathers the services, Init prepares the view for one
 * station, and SpawnItem runs from the button's payment signal.
 */
#pragma once

#include <memory>

#include "game/data/stations/StationData.h"
#include "game/ui/main/SkeletonOrImageController.h"
#include "game/ui/stations/BuyItemPriceButton.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"

namespace ZazeZode::Game {
// Forward declarations suffice here because the members hold these types through pointers.
class GameAnalyticsManager;
class MergeItemData;
}  // namespace ZazeZode::Game

namespace Tarnwell::Game::Board {
class IItemStorageService;
class IItemsFactory;
class SlotsManager;
}  // namespace Tarnwell::Game::Board

namespace Tarnwell::Game::UI::Stations {

// The buy alert's station: its large picture, its name and the button that pays and places
// it in the board's first empty slot.
class BuyStationItem final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Stations", BuyStationItem, "Tarnwell.Game")

public:
    Platform::ComponentRef<Main::SkeletonOrImageController> icon;
    Platform::ComponentRef<Platform::TextLabel> titleText;
    Platform::ComponentRef<BuyItemPriceButton> buyButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init(const ZazeZode::Game::StationData& data);
    // Takes no payment itself; a direct call creates the item for free.
    void SpawnItem();
    Platform::Observable<void> OnBuy() const { return onBuy_.AsObservable(); }

private:
    // Not owned, and kept so that Init can inject the button; it must outlive that use.
    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::shared_ptr<Board::IItemsFactory> itemsFactory_;
    std::shared_ptr<Board::SlotsManager> slotsManager_;
    std::shared_ptr<ZazeZode::Game::GameAnalyticsManager> gameAnalyticsManager_;
    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
    // Not owned; set by Init from the storage service and read again when the payment succeeds.
    const ZazeZode::Game::MergeItemData* itemData_ = nullptr;
    // Holds the payment subscription when no ScreenDisposables was resolved.
    Platform::CompositeDisposable ownSubscriptions_;
    Platform::Subject<void> onBuy_;
};

}  // namespace Tarnwell::Game::UI::Stations
