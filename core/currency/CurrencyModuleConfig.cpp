/*
 * Registers the currency module's objects with the container under the interfaces by which others
 * ask for them. The registrations build on one another: CurrencyManager resolves CurrencyState,
 * which in turn collects the ICurrencyConfig instances.
 */
#include "core/currency/CurrencyModuleConfig.h"

#include "core/configs/IConfig.h"
#include "core/configs/IJsonConfig.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/currency/ICurrencyConfig.h"
#include "core/contracts/currency/ICurrencyManager.h"
#include "core/currency/CurrencyConfig.h"
#include "core/currency/CurrencyManager.h"
#include "core/currency/CurrencyState.h"
#include "core/modules/ConfigRegistration.h"
#include "core/save/ISavable.h"

namespace ZazeZode::Modules::Currency {

void CurrencyModuleConfig::Register(Platform::ContainerBuilder& builder,
                                    Core::IBehaviourRoot* /*behaviourRoot*/) {
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns this object.
    builder.RegisterInstance(shared_from_this())
        .As<Core::BaseCurrencyModuleConfig, Core::BaseModuleConfig>();
    Core::RegisterConfigClass<CurrencyConfig>(builder);
    builder.Register<CurrencyState>().As<Core::BaseSavable, Core::ISavable>();
    builder.Register<CurrencyManager>().As<Core::ICurrencyManager, Core::IManager>();
}

}  // namespace ZazeZode::Modules::Currency
