#pragma once

#include <vector>

#include "core/keys/CurrencyKey.h"
#include "platform/reactive/Observable.h"

namespace ZazeZode::Core {

// The player's currency amounts; every change is announced with the key that changed.
class ICurrencyManager {
public:
    virtual ~ICurrencyManager() = default;

    virtual Platform::Observable<CurrencyKey> OnChanged() const = 0;
    virtual std::vector<CurrencyKey> Currencies() const = 0;
    virtual double GetAmount(const CurrencyKey& key) const = 0;
    // A negative count lowers the amount; there are no bounds.
    virtual void AddCurrency(const CurrencyKey& key, double count) = 0;
    virtual bool IsCanSpend(const CurrencyKey& key, double count) const = 0;
    // Changes nothing and gives false when the amount is short.
    virtual bool SpendCurrency(const CurrencyKey& key, double count) = 0;
    virtual void SetCurrency(const CurrencyKey& key, double amount) = 0;
};

}  // namespace ZazeZode::Core
