#include "game/data/view/LevelsViewConfig.h"

#include "platform/log/Log.h"

namespace ZazeZode::Game {

const LevelBgInfo* LevelsViewConfig::GetGradeInfo(int grade) const {
    if (grade >= 1 && static_cast<std::size_t>(grade) <= LevelBgInfos.size()) {
        return &LevelBgInfos[static_cast<std::size_t>(grade) - 1];
    }
    Platform::Log::Error(Platform::LogTag("LevelsViewConfig") + "No badge for grade " +
                         std::to_string(grade));
    return nullptr;
}

}  // namespace ZazeZode::Game
