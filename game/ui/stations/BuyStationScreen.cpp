/*
 * Fills the alert's item from the screen's parameters, runs the base show, and only then listens
 * for presses. The back button and the item's buy event both end in Back.
 */
#include "game/ui/stations/BuyStationScreen.h"

#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Stations {

void BuyStationScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields("buyStationItem", buyStationItem)("backButton", backButton);
}

Platform::Task<> BuyStationScreen::Show(bool fast) {
    // Holds the screen across both awaits, since the code after them still touches its members.
    auto keep = SharedScreen();
    BuyStationItem* item = buyStationItem.Get();
    if (item != nullptr && Params()) co_await item->Init(Params()->stationData);
    co_await BaseScreenOf::Show(fast);
    if (ZazeZode::UI::UIButton* back = backButton.Get()) {
        SubscribeWhileAlive(back->OnClick(), &BuyStationScreen::Back);
    }
    if (item != nullptr) SubscribeWhileAlive(item->OnBuy(), &BuyStationScreen::Back);
}

void BuyStationScreen::Back() {
    Platform::Forget(CloseCurrentScreen(false));
}

}  // namespace Tarnwell::Game::UI::Stations
