#include "game/data/view/StatsViewConfig.h"

#include "common/utils/ErrorCodes.h"
#include "core/contracts/RuntimeClassName.h"
#include "platform/log/Log.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

namespace {
const std::string& Tag() {
    static const std::string tag = Platform::LogTag("StatsViewConfig");
    return tag;
}
}  // namespace

Platform::Task<Common::Utils::AsyncResult<>> StatsViewConfig::Init() {
    for (std::size_t index = 0; index < StatsViewDatas.size(); ++index) {
        const StatsViewData& row = StatsViewDatas[index];
        if (!row.StatsComponent) {
            Platform::Log::Error(Tag() + "StatsViewDatas[" + std::to_string(index) +
                                 "] has no stats component");
            continue;
        }
        if (!statsViewDataDict_.emplace(row.StatComponentType(), &row).second) {
            std::string message = Tag() +
                                  "An item with the same key has already been added. Key: " +
                                  Core::RuntimeClassNameOf(*row.StatsComponent);
            Platform::Log::Error(message);
            co_return Common::Utils::AsyncResult<>::Failure(Common::ErrorCodes::JsonDeserialization,
                                                            std::move(message));
        }
    }
    co_return co_await BaseConfig::Init();
}

const StatsViewData* StatsViewConfig::GetStatsViewData(std::type_index componentType) const {
    auto found = statsViewDataDict_.find(componentType);
    if (found != statsViewDataDict_.end()) return found->second;
    Platform::Log::Error(Tag() + "No stat view for " + Platform::DescribeType(componentType));
    return nullptr;
}

}  // namespace ZazeZode::Game
