#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/modules/BaseAdsModuleConfig.h"
#include "core/modules/BaseAnalyticsModuleConfig.h"
#include "core/modules/BaseAppleModuleConfig.h"
#include "core/modules/BaseAudioModuleConfig.h"
#include "core/modules/BaseChronometerModuleConfig.h"
#include "core/modules/BaseConfigsModuleConfig.h"
#include "core/modules/BaseCurrencyModuleConfig.h"
#include "core/modules/BaseDebugModuleConfig.h"
#include "core/modules/BaseDeviceModuleConfig.h"
#include "core/modules/BaseDropItemsModuleConfig.h"
#include "core/modules/BaseEconomyModuleConfig.h"
#include "core/modules/BaseFilesModuleConfig.h"
#include "core/modules/BaseGameServerModuleConfig.h"
#include "core/modules/BaseGoogleModuleConfig.h"
#include "core/modules/BaseKALDOCodesModuleConfig.h"
#include "core/modules/BaseKALDOConnectionConfig.h"
#include "core/modules/BaseLocalizationModuleConfig.h"
#include "core/modules/BaseMediationAdsModuleConfig.h"
#include "core/modules/BaseModuleConfig.h"
#include "core/modules/BasePurchasingModuleConfig.h"
#include "core/modules/BaseSaveExchangeConfig.h"
#include "core/modules/BaseSaveModuleConfig.h"
#include "core/modules/BaseScreensModuleConfig.h"
#include "core/modules/BaseServerTimeModuleConfig.h"
#include "core/modules/BaseSettingsModuleConfig.h"
#include "core/modules/BaseTWGamesModuleConfig.h"
#include "core/modules/BaseTutorialModuleConfig.h"
#include "core/modules/IBehaviourRoot.h"
#include "core/modules/RoleList.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// The framework's module list: one slot per module, each holding that module's settings or
// nothing, typed by the module's settings base. Register runs the set slots in the one module
// order (Slots), which is also the order in which their managers start; the Apple slot comes
// last and is never registered.
//
//   modules->Set(std::make_shared<DeviceModuleConfig>(...));   // the slot its base names
//   std::shared_ptr<BaseDeviceModuleConfig> device = modules->Get<BaseDeviceModuleConfig>();
class ZazeZodeConfig : public std::enable_shared_from_this<ZazeZodeConfig> {
    BUNKER_TYPE("ZazeZode.Core", ZazeZodeConfig, "ZazeZode.Core")

public:
    using Slots =
        RoleList<BaseLocalizationModuleConfig, BaseDeviceModuleConfig, BaseFilesModuleConfig,
                 BaseKALDOConnectionConfig, BaseKALDOCodesModuleConfig, BaseConfigsModuleConfig,
                 BaseServerTimeModuleConfig, BaseSaveModuleConfig, BaseSaveExchangeConfig,
                 BaseChronometerModuleConfig, BaseCurrencyModuleConfig, BaseEconomyModuleConfig,
                 BaseScreensModuleConfig, BaseGameServerModuleConfig, BasePurchasingModuleConfig,
                 BaseGoogleModuleConfig, BaseAdsModuleConfig, BaseTWGamesModuleConfig,
                 BaseSettingsModuleConfig, BaseDropItemsModuleConfig, BaseAnalyticsModuleConfig,
                 BaseDebugModuleConfig, BaseMediationAdsModuleConfig, BaseAudioModuleConfig,
                 BaseTutorialModuleConfig, BaseAppleModuleConfig>;
    static constexpr std::size_t RegisteredSlotCount = 25;

    // Registers this object (under its own type only), then every set slot in order.
    void Register(Platform::ContainerBuilder& builder, IBehaviourRoot* behaviourRoot);
    // Every registered slot in module order, empty ones as null.
    std::vector<std::shared_ptr<BaseModuleConfig>> GetModuleConfigs() const;
    // The registered slots' names in module order ("LocalizationModuleConfig", ...).
    static std::vector<std::string> ModuleOrder();
    // Fills each set slot from "<folder>/<Key>.json" where that text exists; a slot without
    // a text keeps its defaults; a text that does not fit is logged (the members read before
    // the fault stay read).
    void LoadModuleSettings(const std::filesystem::path& folder) const;

    // The slot of the settings base Base; null when empty.
    template <class Base>
    std::shared_ptr<Base> Get() const {
        constexpr std::size_t slot = SlotOf<Base>(Slots{});
        return std::static_pointer_cast<Base>(slots_[slot]);
    }
    // Puts settings into the one slot whose base they derive; null empties it.
    template <class Config>
    void Set(std::shared_ptr<Config> config) {
        constexpr std::size_t slot = SlotOf<Config>(Slots{});
        slots_[slot] = std::move(config);
    }

private:
    template <class Config, class... Bases>
    static constexpr std::size_t SlotOf(RoleList<Bases...>) {
        static_assert((std::size_t{std::is_base_of_v<Bases, Config>} + ...) == 1,
                      "module settings derive exactly one slot's base");
        std::size_t index = 0;
        std::size_t found = 0;
        ((std::is_base_of_v<Bases, Config> ? found = index++ : index++), ...);
        return found;
    }

    std::array<std::shared_ptr<BaseModuleConfig>, RegisteredSlotCount + 1> slots_;
};

}  // namespace ZazeZode::Core
