/*
 * Keeps the player's amounts by currency key and completes them from the configs. Init adds an
 * entry for each configured currency that has none yet, and SetCurrency overwrites or adds one;
 * both mark the state as changed when they write.
 */
#include "core/currency/CurrencyState.h"

#include <typeindex>
#include <utility>

#include "core/configs/IEntityConfig.h"
#include "core/currency/InitialAmountComponent.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Currency {

CurrencyState::CurrencyState(Platform::IObjectResolver& resolver)
    : CurrencyState(resolver.ResolveAll<Core::ICurrencyConfig>()) {}

CurrencyState::CurrencyState(std::vector<std::shared_ptr<Core::ICurrencyConfig>> configs)
    : currencyConfigs_(std::move(configs)) {}

bool CurrencyState::SetCurrency(const Core::CurrencyKey& key, double count) {
    // The second member is true for an insertion and false when an existing amount was
    // overwritten.
    const bool added = Currencies.insert_or_assign(key, Common::PDouble(count)).second;
    SetChanged(true);
    return added;
}

Platform::Task<> CurrencyState::Init() {
    bool added = false;
    for (const std::shared_ptr<Core::ICurrencyConfig>& config : currencyConfigs_) {
        // ICurrencyConfig is cast across to IEntityConfig to reach the rows; a config that does
        // not implement both is logged and passed over.
        const auto* rows = dynamic_cast<const Core::IEntityConfig*>(config.get());
        if (!rows) {
            Platform::Log::Error(Platform::LogTag(ClassName()) +
                                 "A currency config without rows is skipped");
            continue;
        }
        for (const Core::IConfigData* row : rows->GetDataList()) {
            const auto* initial = dynamic_cast<const InitialAmountComponent*>(
                row->GetComponent(std::type_index(typeid(InitialAmountComponent))));
            // A row without an InitialAmountComponent starts at 0.
            const double amount = initial ? initial->Amount : 0.0;
            // An amount read from the save is never replaced.
            if (Currencies.try_emplace(Core::CurrencyKey(row->Id()), amount).second) added = true;
        }
    }
    // Marked only after a real addition, so a state that already had every currency is not flagged
    // by Init.
    if (added) SetChanged(true);
    co_return;
}

}  // namespace ZazeZode::Modules::Currency
