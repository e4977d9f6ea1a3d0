#include "core/modules/ZazeZodeConfig.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "core/contracts/RuntimeClassName.h"
#include "platform/json/JsonError.h"
#include "platform/log/Log.h"

namespace ZazeZode::Core {

namespace {

const std::string kTag = Platform::LogTag("ZazeZodeConfig");

}  // namespace

std::vector<std::shared_ptr<BaseModuleConfig>> ZazeZodeConfig::GetModuleConfigs() const {
    return {slots_.begin(), slots_.begin() + RegisteredSlotCount};
}

namespace {

// "BaseDeviceModuleConfig" names the slot "DeviceModuleConfig".
template <class... Bases>
std::vector<std::string> SlotNames(RoleList<Bases...>) {
    return {RuntimeClassName(typeid(Bases)).substr(std::string_view("Base").size())...};
}

}  // namespace

std::vector<std::string> ZazeZodeConfig::ModuleOrder() {
    std::vector<std::string> names = SlotNames(Slots{});
    names.resize(RegisteredSlotCount);
    return names;
}

void ZazeZodeConfig::Register(Platform::ContainerBuilder& builder, IBehaviourRoot* behaviourRoot) {
    builder.RegisterInstance(shared_from_this());
    for (const std::shared_ptr<BaseModuleConfig>& config : GetModuleConfigs()) {
        if (config) {
            config->Register(builder, behaviourRoot);
        }
    }
}

void ZazeZodeConfig::LoadModuleSettings(const std::filesystem::path& folder) const {
    for (const std::shared_ptr<BaseModuleConfig>& config : GetModuleConfigs()) {
        if (!config || config->Key().empty()) {
            continue;
        }
        const std::filesystem::path path = folder / (config->Key() + ".json");
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) {
            continue;
        }
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        if (!file) {
            Platform::Log::Error(kTag + "Cannot read " + path.string());
            continue;
        }
        try {
            config->LoadFromJSON(text.str());
        } catch (const Platform::JsonError& failure) {
            Platform::Log::Error(kTag + "Settings " + path.string() +
                                 " ignored: " + failure.what());
        }
    }
}

}  // namespace ZazeZode::Core
