#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/masked/PDouble.h"
#include "core/contracts/currency/ICurrencyConfig.h"
#include "core/keys/CurrencyKey.h"
#include "core/save/BaseSavable.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Currency {

// The player's amount of every currency, masked. Saved as {"Currencies": {<key text>:
// <masked double>, ...}}; Init gives every configured currency missing from the save its
// starting amount.
class CurrencyState : public Core::BaseSavable {
    BUNKER_TYPE("ZazeZode.Modules.Currency", CurrencyState, "ZazeZode.Modules.Currency")

public:
    // Keys in the order of their texts, so the saved text does not depend on the run.
    struct KeyTextLess {
        bool operator()(const Core::CurrencyKey& left, const Core::CurrencyKey& right) const {
            return left.Value() < right.Value();
        }
    };
    using Amounts = std::map<Core::CurrencyKey, Common::PDouble, KeyTextLess>;

    // From the container: every registered ICurrencyConfig.
    explicit CurrencyState(Platform::IObjectResolver& resolver);
    explicit CurrencyState(std::vector<std::shared_ptr<Core::ICurrencyConfig>> configs = {});

    // Read it; change it through SetCurrency.
    Amounts Currencies;

    // Stores the amount afresh masked, adding the key when it is missing (then true), and
    // marks the state changed.
    bool SetCurrency(const Core::CurrencyKey& key, double count);

    Platform::Task<> Init() override;

    void VisitFields(Platform::JsonFields& fields) override { fields("Currencies", Currencies); }

private:
    std::vector<std::shared_ptr<Core::ICurrencyConfig>> currencyConfigs_;
};

}  // namespace ZazeZode::Modules::Currency
