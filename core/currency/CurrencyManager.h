#pragma once

#include <memory>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "core/contracts/currency/ICurrencyManager.h"
#include "core/currency/CurrencyState.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Currency {

// The only writer of the player's currencies: every change goes through CurrencyState and is
// then announced with its key, so a subscriber reading GetAmount sees the new amount.
// Amounts have no bounds. A key missing from the state (a currency the config does not list)
// reads as 0; a change to it adds it and is logged.
class CurrencyManager final : public Core::ICurrencyManager, public Core::IManager {
    BUNKER_TYPE("ZazeZode.Modules.Currency", CurrencyManager, "ZazeZode.Modules.Currency")

public:
    explicit CurrencyManager(std::shared_ptr<CurrencyState> currencyState);
    explicit CurrencyManager(Platform::IObjectResolver& resolver);

    Platform::Observable<Core::CurrencyKey> OnChanged() const override {
        return onChanged_.AsObservable();
    }
    std::vector<Core::CurrencyKey> Currencies() const override;
    double GetAmount(const Core::CurrencyKey& key) const override;
    void AddCurrency(const Core::CurrencyKey& key, double count) override;
    bool IsCanSpend(const Core::CurrencyKey& key, double count) const override;
    bool SpendCurrency(const Core::CurrencyKey& key, double count) override;
    void SetCurrency(const Core::CurrencyKey& key, double amount) override;

private:
    // Null when the state has no such key.
    const Common::PDouble* Find(const Core::CurrencyKey& key) const;
    void Store(const Core::CurrencyKey& key, double amount);

    std::shared_ptr<CurrencyState> currencyState_;
    Platform::Subject<Core::CurrencyKey> onChanged_;
};

}  // namespace ZazeZode::Modules::Currency
