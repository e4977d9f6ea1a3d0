#pragma once

#include <memory>
#include <string>

#include "game/board/model/neighbours/EnergyRestoreScreenParams.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/data/energy/RestoreEnergyConfig.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/restoration/EnergyAdsRestorationManager.h"
#include "game/ui/ads/LimitedAdsButton.h"
#include "game/ui/prices/PriceButton.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/tween/TweenManager.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/AddressableImage.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// Refills one energy to its full pool: for currency at a price that rises with each refill of
// the day, and besides it for free while free refills remain, else for a rewarded ad up to
// the day's limit. The ads button hides once the day's ad refills are used up, so an ad-skip
// ticket is never spent on a refill that would be refused.
class EnergyRestoreScreen final
    : public ZazeZode::UI::BaseScreenOf<Board::EnergyRestoreScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI", EnergyRestoreScreen, "Tarnwell")

public:
    static constexpr float delayButtonsInitialize = 1.0F;
    static constexpr const char* AdsSource = "energy_restore";
    static constexpr const char* PriceSourcePrefix = "restore_energy_";

    Platform::ComponentRef<ZazeZode::UI::AddressableImage> energyIcon;
    Platform::ComponentRef<Platform::TextLabel> energyAmountText;
    Platform::ComponentRef<Platform::TextLabel> energyTitleText;
    Platform::ComponentRef<Platform::TextLabel> freeRestoreText;
    Platform::ComponentRef<Platform::Slider> energySlider;
    Platform::ComponentRef<Platform::CanvasImage> sliderFill;
    float sliderDuration = 1.2F;
    Platform::ComponentRef<PriceButton> priceButton;
    Platform::ComponentRef<LimitedAdsButton> adsButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> freeButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;
    std::string energyOneLocalize;
    std::string energyTwoLocalize;
    std::string energyThreeLocalize;
    std::string otherLocalize;
    std::string freeRestoreLocalize;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Show(bool fast) override;
    Platform::Task<> Hide(bool fast) override;

    // The title of the energy: its own term for the three known ones, else the pattern with
    // the energy's name.
    std::string EnergyTitle(const ZazeZode::Game::EnergyKey& key) const;

private:
    void StartSlider();
    void StopSlider();
    // Fills the pool and closes the screen.
    void Refill();
    void OnAdsSuccess();
    void OnPaid();
    void OnFree();
    void OnClose();

    std::shared_ptr<Economy::EnergyManager> energyManager_;
    std::shared_ptr<Economy::EnergyAdsRestorationManager> restorationManager_;
    std::shared_ptr<const ZazeZode::Game::RestoreEnergyConfig> restoreConfig_;
    std::weak_ptr<Platform::IObjectResolver> resolver_;
    std::shared_ptr<const ZazeZode::Game::EnergyConfig> energyConfig_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    float startEnergyAmount_ = 0.0F;
    // A refill closes the screen; a second press before it hides grants nothing more.
    bool refilled_ = false;
};

}  // namespace Tarnwell::Game::UI
