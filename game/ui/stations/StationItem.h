#pragma once

#include <memory>
#include <string>

#include "core/contracts/screens/IScreenSystem.h"
#include "game/data/stations/StationData.h"
#include "game/ui/main/UIItemViewController.h"
#include "game/ui/prices/PriceButton.h"
#include "game/ui/stations/BasePageItem.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"

namespace ZazeZode::Game {
class FeatsMilestoneConfig;
class MergeItemData;
}  // namespace ZazeZode::Game

namespace Tarnwell::Game::Board {
class IItemStorageService;
class ItemsInfoRouter;
}  // namespace Tarnwell::Game::Board

namespace Tarnwell::Game::Economy {
class AvailabilityManager;
}

namespace Tarnwell::Game::UI::Stations {

// One station of the stations page. An open station shows its picture, name, price and info
// button (pressing the price opens the buy alert; it never pays); a closed one shows "???",
// the locked look and the quest tier that opens it. The new mark stands until the player has
// been shown the station.
class StationItem : public BasePageItem {
    BUNKER_TYPE("Tarnwell.Game.UI.Stations", StationItem, "Tarnwell.Game")

public:
    static constexpr const char* PriceSource = "buy_station";

    Platform::ComponentRef<Main::UIItemViewController> icon;
    Platform::ComponentRef<Platform::TextLabel> titleText;
    Platform::ComponentRef<Platform::TextLabel> descriptionText;
    Platform::ComponentRef<PriceButton> priceButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> infoButton;
    Platform::ComponentRef<Platform::CanvasImage> bgImage;
    Platform::ColorF unlockedColor{1.0F, 1.0F, 1.0F, 1.0F};
    Platform::ColorF lockedColor{0.5F, 0.5F, 0.5F, 1.0F};
    Platform::ColorF titleLockedColor{0.6F, 0.6F, 0.6F, 1.0F};
    Platform::ColorF titleUnlockedColor{1.0F, 1.0F, 1.0F, 1.0F};
    Platform::ColorF iconLockedColor{0.0F, 0.0F, 0.0F, 0.8F};
    Platform::NodeRef lockedButton;
    Platform::ComponentRef<Platform::TextLabel> featureUnlockText;
    Platform::NodeRef activeContainer;
    Platform::NodeRef inactiveContainer;
    Platform::NodeRef newObject;
    std::string openFeatureLocalizeKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init(const ZazeZode::Game::StationData& data);
    Platform::Task<> InitPriceButton();
    void ShowBuyScreen();
    void ShowInfo();
    // Ends the row's subscriptions before the page gives it back to the pool.
    void Dispose() override;

    ZazeZode::Game::MergeItemKey ItemKey() const { return data_.ItemKey; }
    PriceButton* GetPriceButton() const { return priceButton.Get(); }
    const ZazeZode::Game::MergeItemData* StationItemData() const { return stationItemData_; }

private:
    std::shared_ptr<ZazeZode::Game::FeatsMilestoneConfig> featsMilestoneConfig_;
    std::shared_ptr<Economy::AvailabilityManager> availabilityManager_;
    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::shared_ptr<Board::ItemsInfoRouter> itemsInfoRouter_;
    Platform::IObjectResolver* resolver_ = nullptr;
    // The row's own subscriptions: they end when the screen starts hiding, or earlier when the
    // row goes back to the pool, so a reused row never answers a press twice.
    Platform::CompositeDisposable subscriptions_;
    ZazeZode::Game::StationData data_;
    const ZazeZode::Game::MergeItemData* stationItemData_ = nullptr;
};

}  // namespace Tarnwell::Game::UI::Stations
