/*
 * Declares a counter that supplies its own condition and signals to BaseCounter, working from the
 * economy and battle managers it holds.
 */
#pragma once

#include <memory>

#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/economy/IPricesManager.h"
#include "game/battle/model/tool/GenerationToolManager.h"
#include "game/battle/model/tool/UpgradeGenerationManager.h"
#include "game/ui/rewards/BaseCounter.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// Shown while the summon tool's next upgrade can be started and paid.
class UpgradeGenerationCounter final : public BaseCounter {
    BUNKER_TYPE("Tarnwell.Game.UI", UpgradeGenerationCounter, "Tarnwell")

public:
    void Inject(Platform::IObjectResolver& resolver) override;
    bool IsActive() const override;

protected:
    void Subscribe() override;

private:
    // Inject fills these four managers, and IsActive and Subscribe dereference them without a null
    // check, so Inject has to run before either; an override must keep that order.
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPricesManager> pricesManager_;
    std::shared_ptr<ZazeZode::Core::ICurrencyManager> currencyManager_;
    std::shared_ptr<Managers::Battle::UpgradeGenerationManager> upgradeManager_;
    std::shared_ptr<Managers::Battle::GenerationToolManager> toolManager_;
};

}  // namespace Tarnwell::Game::UI
