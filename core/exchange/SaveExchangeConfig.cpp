#include "core/exchange/SaveExchangeConfig.h"

#include <utility>

#include "core/contracts/app/IManager.h"
#include "core/contracts/codes/ICodesAdapter.h"
#include "core/contracts/save/ISaveExchangeManager.h"
#include "core/exchange/SaveCodesAdapter.h"
#include "core/exchange/SaveExchangeAdapter.h"
#include "core/exchange/SaveExchangeManager.h"
#include "core/exchange/SaveExchangeSuppressor.h"
#include "core/modules/ConfigRegistration.h"
#include "core/save/IWritableSaveAdapter.h"

namespace ZazeZode::Core {

SaveExchangeConfig::SaveExchangeConfig(SaveExchangeSettings settings)
    : BaseSaveExchangeConfig("SaveExchangeConfig"), settings_(std::move(settings)) {}

void SaveExchangeConfig::Register(Platform::ContainerBuilder& builder,
                                  IBehaviourRoot* /*behaviourRoot*/) {
    RegisterConfigInstance<BaseSaveExchangeConfig, BaseModuleConfig>(builder, shared_from_this());
    builder.Register<SaveExchangeManager>().As<ISaveExchangeManager, IManager>();
    builder.Register<SaveCodesAdapter>().As<ICodesAdapter>();
    builder.Register<SaveExchangeAdapter>().As<ISaveAdapter, IWritableSaveAdapter>();
    builder.Register<SaveExchangeSuppressor>().As<ISaveSuppressor>();
}

}  // namespace ZazeZode::Core
