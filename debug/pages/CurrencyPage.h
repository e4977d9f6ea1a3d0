#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/contracts/currency/ICurrencyConfig.h"
#include "core/contracts/currency/ICurrencyManager.h"
#include "debug/sheet/BaseDebugPage.h"
#include "debug/sheet/DebugText.h"

namespace ZazeZode::Modules::Currency::Debug {

// Sets or adds an amount of a chosen currency, or sets every currency to a great deal.
class CurrencyPage final : public Modules::Debug::BaseDebugPage {
public:
    static constexpr const char* TitleString = "Debug/CURRENCY";
    // Half the largest double, so that adding to it still gives a finite amount.
    static constexpr double ALotAmount = 8.988465674311579E+307;

    std::string Title() const override { return ZazeZode::Modules::Debug::DebugText(TitleString); }
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Initialize() override;

    void SetCurrency();
    void AddCurrency();
    void AddAllCurrencies();

    const std::vector<std::string>& CurrencyIds() const { return currencyIds_; }

private:
    // The chosen currency's key; none when the position is outside the ids.
    std::optional<Core::CurrencyKey> ChosenKey() const;

    std::vector<std::shared_ptr<Core::ICurrencyConfig>> currencyConfigs_;
    std::shared_ptr<Core::ICurrencyManager> currencyManager_;
    std::vector<std::string> currencyIds_;
    int currencyIndex_ = 0;
    std::int64_t count_ = 10;
};

}  // namespace ZazeZode::Modules::Currency::Debug
