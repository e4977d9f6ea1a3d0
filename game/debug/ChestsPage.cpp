/*
 * Adds a button for each chest in the config; a press starts a detached coroutine that takes the
 * chest's reward and then shows the result. The order matters, as the screen's parameters are
 * built from what the taking returned.
 */
#include "game/debug/ChestsPage.h"

#include <utility>
#include <vector>

#include "debug/sheet/DebugText.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/rewards/ChestReward.h"
#include "game/economy/ChestTakeResult.h"
#include "game/ui/chest/ChestScreenParams.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Debug {

using ZazeZode::Modules::Debug::DebugText;

void ChestsPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    config_ = resolver.Resolve<ZazeZode::Game::ChestsConfig>();
    rewards_ = resolver.Resolve<ZazeZode::Adapters::Modules::Economy::IRewardsManager>();
    screens_ = resolver.Resolve<ZazeZode::Core::IScreenSystem>();
}

Platform::Task<> ChestsPage::Initialize() {
    for (const ZazeZode::Game::ChestData& chest : config_->Chests) {
        // The id is copied into the callback, because the loop's reference is gone by the time the
        // button is pressed.
        AddActionButton(DebugText("Debug/OPEN_NAMED", {chest.Name}),
                        [this, id = chest.Id] { RunDetached(OpenChest(id), "Open a chest"); });
    }
    co_return;
}

// The id is taken by value: it is needed again after the first wait, when a caller's string might
// no longer exist.
Platform::Task<> ChestsPage::OpenChest(std::string chestId) {
    auto reward = std::make_shared<ZazeZode::Game::ChestReward>();
    reward->ChestKey = ZazeZode::Game::ChestKey(chestId);
    Platform::Task<std::shared_ptr<ZazeZode::Adapters::Modules::Economy::ITakeResult>> take =
        rewards_->TakeReward(reward);
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::ITakeResult> result =
        co_await std::move(take);
    Game::UI::ChestScreenParams::TakeResults shown;
    // A chest result holds a list of results, which is passed on as it is. Another kind of result
    // becomes a list of one, and a null one leaves the list empty, though the screen still opens.
    if (const auto* chest = dynamic_cast<const ZazeZode::Game::ChestTakeResult*>(result.get())) {
        shown = chest->Results;
    } else if (result) {
        shown.push_back(result);
    }
    auto params = std::make_shared<const Game::UI::ChestScreenParams>(
        ZazeZode::Game::ChestKey(chestId), std::move(shown));
    Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> show =
        screens_->ShowScreen(ZazeZode::Game::ScreenKeys::MainOrder::Chest, false, params);
    co_await std::move(show);
}

}  // namespace Tarnwell::Debug
