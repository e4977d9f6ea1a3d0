/*
 * Decides whether the upgrade badge is active by combining price, running upgrade and level limit,
 * and names the signals that can change the answer. Inject resolves the managers that both
 * IsActive and Subscribe depend on.
 */
#include "game/ui/rewards/UpgradeGenerationCounter.h"

#include "game/data/keys/CurrencyKeys.h"
#include "game/data/rewards/Currency.h"
#include "platform/di/IObjectResolver.h"
namespace Tarnwell::Game::UI {

void UpgradeGenerationCounter::Inject(Platform::IObjectResolver& resolver) {
    BaseCounter::Inject(resolver);
    pricesManager_ = resolver.Resolve<ZazeZode::Adapters::Modules::Economy::IPricesManager>();
    currencyManager_ = resolver.Resolve<ZazeZode::Core::ICurrencyManager>();
    upgradeManager_ = resolver.Resolve<Managers::Battle::UpgradeGenerationManager>();
    toolManager_ = resolver.Resolve<Managers::Battle::GenerationToolManager>();
}

bool UpgradeGenerationCounter::IsActive() const {
    // The price is built anew on each call, so it follows the current UpgradePrice.
    auto price = std::make_shared<ZazeZode::Game::Currency>(ZazeZode::Game::CurrencyKeys::Hard,
                                                            upgradeManager_->UpgradePrice());
    return pricesManager_->CheckCanPayPrice(price) && !upgradeManager_->UpgradeInProcess() &&
           !toolManager_->IsMaxLevel();
}

void UpgradeGenerationCounter::Subscribe() {
    Follow(upgradeManager_->OnUpgradeStarted());
    Follow(toolManager_->OnLevelChanged());
    // The upgrade is priced in Hard, so changes of other currencies cannot affect affordability
    // and are filtered out.
    Follow(currencyManager_->OnChanged().Where([](const ZazeZode::Core::CurrencyKey& key) {
        return key == ZazeZode::Game::CurrencyKeys::Hard;
    }));
}

}  // namespace Tarnwell::Game::UI
