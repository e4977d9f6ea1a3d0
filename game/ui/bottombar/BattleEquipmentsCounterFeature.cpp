/*
 * Works out whether the badge is lit from the current state of several managers, and does so
 * afresh on each signal that may change the answer. The signals carry no result into the badge;
 * UpdateCounter reads everything again.
 */
#include "game/ui/bottombar/BattleEquipmentsCounterFeature.h"

#include "game/data/keys/CurrencyKeys.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/rewards/Currency.h"

namespace Tarnwell::UI::BottomBar {

using ZazeZode::Game::CurrencyKeys;

void BattleEquipmentsCounterFeature::Inject(Platform::IObjectResolver& resolver) {
    BaseBottomBarFeature::Inject(resolver);
    availabilityManager_ = resolver.ResolveOptional<Game::Economy::AvailabilityManager>();
    pricesManager_ =
        resolver.ResolveOptional<ZazeZode::Adapters::Modules::Economy::IPricesManager>();
    currencyManager_ = resolver.ResolveOptional<ZazeZode::Core::ICurrencyManager>();
    upgradeGeneration_ =
        resolver.ResolveOptional<Game::Managers::Battle::UpgradeGenerationManager>();
    generationTool_ = resolver.ResolveOptional<Game::Managers::Battle::GenerationToolManager>();
}

void BattleEquipmentsCounterFeature::Init(const ZazeZode::Core::ScreenKey& /*currentScreen*/) {
    // Sets the badge once at the start, as the subscriptions only report later changes.
    UpdateCounter();
    if (upgradeGeneration_) {
        Listen(upgradeGeneration_->OnUpgradeStarted(), [this] { UpdateCounter(); });
    }
    if (generationTool_) Listen(generationTool_->OnLevelChanged(), [this] { UpdateCounter(); });
    if (currencyManager_) {
        Listen(currencyManager_->OnChanged(), [this](const ZazeZode::Core::CurrencyKey& key) {
            // Other currencies cannot change the answer: Hard pays for the upgrade and Rocket is
            // counted directly.
            if (key == CurrencyKeys::Hard || key == CurrencyKeys::Rocket) UpdateCounter();
        });
    }
}

void BattleEquipmentsCounterFeature::UpdateCounter() {
    // A closed feature darkens the badge, even if rockets are waiting.
    if (!availabilityManager_ ||
        !availabilityManager_->IsFeatureOpen(ZazeZode::Game::OpenConditionKeys::Meta)) {
        SetCounter(false);
        return;
    }
    bool canUpgrade = false;
    if (pricesManager_ && upgradeGeneration_ && generationTool_) {
        auto price = std::make_shared<ZazeZode::Game::Currency>(
            CurrencyKeys::Hard, static_cast<double>(upgradeGeneration_->UpgradePrice()));
        // With a price of 100, enough Hard lights the badge only while no upgrade is running and
        // the tool is below its top level.
        canUpgrade = pricesManager_->CheckCanPayPrice(price) &&
                     !upgradeGeneration_->UpgradeInProcess() && !generationTool_->IsMaxLevel();
    }
    const bool rockets =
        currencyManager_ && currencyManager_->GetAmount(CurrencyKeys::Rocket) > 0.0;
    SetCounter(canUpgrade || rockets);
}

}  // namespace Tarnwell::UI::BottomBar
