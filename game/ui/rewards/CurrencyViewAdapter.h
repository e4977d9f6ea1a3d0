#pragma once

#include <memory>
#include <string>

#include "core/contracts/currency/ICurrencyManager.h"
#include "core/currency/CurrencyConfig.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/rewards/Currency.h"
#include "game/ui/prices/BaseEconomyEntityViewAdapter.h"

namespace Tarnwell::Game::UI {

// A currency: its icon and name, the record's amount and the player's, both in the short
// form; tells when the player's amount of it changes.
class CurrencyViewAdapter final : public BaseEconomyEntityViewAdapter<ZazeZode::Game::Currency> {
public:
    // What an amount whose short form is too long for a price view shows.
    static constexpr const char* OverlongAmountText = "999Y+";
    static constexpr std::size_t OverlongAmountLength = 16;

    using BaseEconomyEntityViewAdapter::BaseEconomyEntityViewAdapter;

    void Inject(Platform::IObjectResolver& resolver) override;
    void Init() override;
    Platform::AssetReference GetIcon() const override;
    std::string GetAmount() const override;
    std::string GetCurrentAmount() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override { return {}; }

    static std::string FormatAmount(double amount);

private:
    std::shared_ptr<ZazeZode::Modules::Currency::CurrencyConfig> config_;
    std::shared_ptr<ZazeZode::Core::ICurrencyManager> currencyManager_;
    const ZazeZode::Game::DescriptionComponent* cDescription_ = nullptr;
};

}  // namespace Tarnwell::Game::UI
