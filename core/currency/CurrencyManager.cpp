/*
 * Reads and changes the amounts held in the shared CurrencyState. Reads go through Find and treat
 * a missing key as 0; each change works out the new amount and hands it to Store, which writes the
 * state first and then announces the key.
 */
#include "core/currency/CurrencyManager.h"

#include <utility>

#include "platform/log/Log.h"

namespace ZazeZode::Modules::Currency {

namespace {

const std::string kTag = Platform::LogTag("CurrencyManager");

}  // namespace

CurrencyManager::CurrencyManager(std::shared_ptr<CurrencyState> currencyState)
    : currencyState_(std::move(currencyState)) {}

CurrencyManager::CurrencyManager(Platform::IObjectResolver& resolver)
    : CurrencyManager(resolver.Resolve<CurrencyState>()) {}

std::vector<Core::CurrencyKey> CurrencyManager::Currencies() const {
    std::vector<Core::CurrencyKey> keys;
    keys.reserve(currencyState_->Currencies.size());
    for (const auto& entry : currencyState_->Currencies) keys.push_back(entry.first);
    return keys;
}

// Looks up without inserting, so asking for an unknown currency leaves the state as it was.
const Common::PDouble* CurrencyManager::Find(const Core::CurrencyKey& key) const {
    auto found = currencyState_->Currencies.find(key);
    return found == currencyState_->Currencies.end() ? nullptr : &found->second;
}

double CurrencyManager::GetAmount(const Core::CurrencyKey& key) const {
    const Common::PDouble* amount = Find(key);
    return amount ? amount->Value() : 0.0;
}

void CurrencyManager::AddCurrency(const Core::CurrencyKey& key, double count) {
    // The sum of the unmasked amounts, masked afresh by the state, as masked addition does.
    Store(key, GetAmount(key) + count);
}

bool CurrencyManager::IsCanSpend(const Core::CurrencyKey& key, double count) const {
    return count <= GetAmount(key);
}

bool CurrencyManager::SpendCurrency(const Core::CurrencyKey& key, double count) {
    const double amount = GetAmount(key);
    // The negated form also refuses a NaN count, which "count > amount" would let through.
    // Spending 30 of 100 stores 70, and spending all 100 is allowed; a refusal stores and
    // announces nothing.
    if (!(count <= amount)) return false;
    Store(key, amount - count);
    return true;
}

void CurrencyManager::SetCurrency(const Core::CurrencyKey& key, double amount) {
    Store(key, amount);
}

void CurrencyManager::Store(const Core::CurrencyKey& key, double amount) {
    // True means the key was newly inserted: Init has already added the configs' keys, so a new
    // one was not listed.
    if (currencyState_->SetCurrency(key, amount)) {
        Platform::Log::Warning(kTag + "Currency " + key.ToString() + " is not in the config");
    }
    // Sent for every store, even when the amount is the same as before.
    onChanged_.OnNext(key);
}

}  // namespace ZazeZode::Modules::Currency
