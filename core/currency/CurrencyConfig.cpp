/*
 * Prepares the currency config for use: its component type is registered for JSON, the default
 * component is supplied, and key constants are described from the rows.
 */
#include "core/currency/CurrencyConfig.h"

#include <mutex>

#include "core/currency/InitialAmountComponent.h"
#include "core/keys/KeyGenerateUtils.h"
#include "platform/json/JsonTypes.h"

namespace ZazeZode::Modules::Currency {

CurrencyConfig::CurrencyConfig() : BaseEntityConfig("CurrencyConfig") {
    RegisterTypes();
}

void CurrencyConfig::RegisterTypes() {
    static std::once_flag once;
    // Each constructor call comes through here, and call_once keeps the registration to one run
    // even across threads.
    std::call_once(once, [] {
        Platform::JsonTypes<ICurrencyComponent>::Register<InitialAmountComponent>();
        // Registered under both bases, as the "$type" lookup is kept per base type.
        Platform::JsonTypes<Core::IBaseComponent>::Register<InitialAmountComponent>();
    });
}

std::vector<std::shared_ptr<ICurrencyComponent>> CurrencyConfig::GetDefaultComponents() const {
    return {std::make_shared<InitialAmountComponent>()};
}

Core::KeyGenerateData CurrencyConfig::GetKeyGenerateData() const {
    return Core::KeyGenerateData::For<Core::CurrencyKey>(
        [this] {
            // The rows are read when this lambda runs, through the captured this, so the config
            // must still exist then. A row without entity data gets an empty id.
            Core::KeyGenerateData::ValuesDict values;
            for (const CurrencyTitleData& entry : DataList()) {
                values.emplace_back(entry.Title(),
                                    entry.EntityData() ? entry.EntityData()->Id() : "");
            }
            return values;
        },
        KeysClassName);
}

void CurrencyConfig::UpdateScriptFiles() const {
    Core::KeyGenerateUtils::UpdateScriptFile(GetKeyGenerateData());
}

}  // namespace ZazeZode::Modules::Currency
