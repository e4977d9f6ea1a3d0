#pragma once

#include <memory>
#include <string>

#include "game/board/model/neighbours/RadioRestoreScreenParams.h"
#include "game/board/model/timers/ItemsTimeManager.h"
#include "game/board/model/timers/RadioRestorationManager.h"
#include "game/data/energy/RestoreRadioConfig.h"
#include "game/ui/ads/LimitedAdsButton.h"
#include "game/ui/prices/PriceButton.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// A timed generator out of charges: its charges, the time to the next one, and a refill of
// every charge for a price that grows with each paid refill of the day, or for an ad, a few a
// day.
class RadioRestoreScreen final
    : public ZazeZode::UI::BaseScreenOf<Board::RadioRestoreScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI", RadioRestoreScreen, "Tarnwell.Game")

public:
    static constexpr const char* Source = "radio_restore";
    static constexpr float delayButtonsInitialize = 1.0F;

    Platform::ComponentRef<Platform::TextLabel> countText;
    Platform::ComponentRef<Platform::TextLabel> timeText;
    Platform::ComponentRef<Platform::Slider> slider;
    Platform::ComponentRef<LimitedAdsButton> adsButton;
    Platform::ComponentRef<PriceButton> priceButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;
    Platform::ComponentRef<Platform::TextLabel> descriptionText;
    std::string descriptionLocalizeKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Show(bool fast) override;

    void UpdateView();
    void RestoreByPrice();
    void RestoreByAds();

private:
    void OnTimeChanged(const std::string& itemId);
    void OnClose();
    std::string ItemId() const { return Params() ? Params()->ItemId : std::string(); }

    std::shared_ptr<Board::ItemsTimeManager> itemsTimeManager_;
    std::shared_ptr<Board::RadioRestorationManager> radioRestorationManager_;
    std::shared_ptr<const ZazeZode::Game::RestoreRadioConfig> restoreRadioConfig_;
};

}  // namespace Tarnwell::Game::UI
