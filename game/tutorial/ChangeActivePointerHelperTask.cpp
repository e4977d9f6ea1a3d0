/*
 * Looks up the board's hint hand each time the step runs and passes it the record's flag.
 */
#include "game/tutorial/ChangeActivePointerHelperTask.h"

#include "game/board/scene/hints/PointerHelperController.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Data::Tutorial {

namespace {
const std::string kTag = Platform::LogTag("ChangeActivePointerHelperTask");
}  // namespace

Platform::Task<ChangeActivePointerHelperTask::Result> ChangeActivePointerHelperTask::Execute(
    std::shared_ptr<const ChangeActivePointerHelperTaskData> data) {
    std::shared_ptr<Platform::SceneManager> scenes = scenes_.lock();
    // An expired scene manager and a scene without the hand both leave helper null, so one check
    // covers both.
    auto* helper = scenes ? scenes->FindFirstOfType<Board::PointerHelperController>(true) : nullptr;
    if (helper == nullptr) {
        Platform::Log::Warning(kTag + "No board hint hand is loaded");
        // Gives the same result as a successful change, so a missing hand is not reported as a
        // failure.
        return Done();
    }
    helper->ChangeTutorialState(data->IsEnable());
    return Done();
}

}  // namespace Tarnwell::Game::Data::Tutorial
