/*
 * Turns a press on a chest card into an opened chest. OnTakeClick checks the entry, runs the base
 * take and passes the main reward to OpenChest, which waits for the rewards manager and hands the
 * results to the chest screen.
 */
#include "game/ui/store/ChestStoreItemController.h"

#include <utility>

#include "game/data/keys/ScreenKeys.h"
#include "game/data/rewards/ChestReward.h"
#include "game/economy/ChestTakeResult.h"
#include "game/ui/chest/ChestScreenParams.h"
#include "platform/async/Forget.h"

namespace Tarnwell::Game::UI {

void ChestStoreItemController::OnTakeClick(bool /*takeReward*/) {
    // Tested before the base take, so a press on an entry already received has no effect.
    if (!SaveData() || SaveData()->Received || !Data()) return;
    StoreItemController::OnTakeClick(false);
    auto chest = Data()->MainReward();
    // This check also makes the static_cast in OpenChest valid.
    if (dynamic_cast<const ZazeZode::Game::ChestReward*>(chest.get()) == nullptr) return;
    Platform::Forget(OpenChest(std::move(chest)));
}

Platform::Task<> ChestStoreItemController::OpenChest(
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward> chest) {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    const auto& key = static_cast<const ZazeZode::Game::ChestReward&>(*chest).ChestKey;
    // A copy is needed because key refers into the reward, which is moved away in the next
    // statement.
    ZazeZode::Game::ChestKey chestKey = key;
    Platform::Task<std::shared_ptr<ZazeZode::Adapters::Modules::Economy::ITakeResult>> take =
        GetRewardsManager().TakeReward(std::move(chest));
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::ITakeResult> result =
        co_await std::move(take);
    const auto* opened = dynamic_cast<const ZazeZode::Game::ChestTakeResult*>(result.get());
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = GetScreenSystem();
    // A null result or one of another type ends here with no screen shown.
    if (opened == nullptr || !screens) co_return;
    auto params = std::make_shared<const ChestScreenParams>(std::move(chestKey), opened->Results);
    Platform::Forget(screens->ShowScreen(ZazeZode::Game::ScreenKeys::MainOrder::Chest, false,
                                         std::move(params)));
}

}  // namespace Tarnwell::Game::UI
