/*
 * Opens item chains from the rewards of a station and alerts the player to them. TryOpenChain
 * gathers unopened chains from the station's random rewards, OpenChains records them in the saved
 * state at once, and a detached task waits for the main screen before it shows the alert.
 * Recording does not depend on the alert, so a chain counts as opened even if the task is
 * cancelled while waiting.
 */
#include "game/board/model/stations/OpenedStationChainsManager.h"

#include <algorithm>

#include "game/board/model/neighbours/NewChainScreenParams.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/merge/components/InteractionRewardComponent.h"
#include "game/data/merge/components/ItemInfoComponent.h"
#include "game/data/merge/infos/StationItemInfo.h"
#include "game/data/rewards/ItemReward.h"
#include "game/data/rewards/RandomReward.h"
#include "platform/async/Forget.h"
#include "platform/async/WaitUntil.h"

namespace Tarnwell::Game::Board {

using ZazeZode::Game::MergeItemData;
using ZazeZode::Game::ScreenKeys;

OpenedStationChainsManager::OpenedStationChainsManager(Platform::IObjectResolver& resolver)
    : state_(resolver.Resolve<OpenedStationChainsState>()),
      chainsConfig_(resolver.Resolve<ZazeZode::Game::ItemChainsConfig>()),
      screenSystem_(resolver.ResolveLazy<ZazeZode::Core::IScreenSystem>()) {}

OpenedStationChainsManager::~OpenedStationChainsManager() {
    // A pending wait reads this object's screen system in its condition, so it must end with the
    // object.
    alive_.Cancel();
}

bool OpenedStationChainsManager::IsOpenedChain(std::string_view chainId) const {
    return OpenedStationItemsChains().Contains(chainId);
}

void OpenedStationChainsManager::OpenChain(const std::string& chainId) {
    state_->OpenChain(chainId);
}

bool OpenedStationChainsManager::CheckSpawnedItem(const MergeItemData& itemData) const {
    const auto* info = itemData.GetComponent<ZazeZode::Game::ItemInfoComponent>();
    // Both parts are needed: a reward component, which TryOpenChain then reads without a null
    // check, and info of the station kind.
    return itemData.HasComponent<ZazeZode::Game::InteractionRewardComponent>() && info &&
           dynamic_cast<const ZazeZode::Game::StationItemInfo*>(info->ItemInfo.get());
}

void OpenedStationChainsManager::TryOpenChain(const MergeItemData& itemData) {
    if (!CheckSpawnedItem(itemData)) return;
    std::vector<std::string> chains;
    const auto* pool = itemData.GetComponent<ZazeZode::Game::InteractionRewardComponent>();
    for (const auto& reward : pool->Rewards) {
        const auto* random = dynamic_cast<const ZazeZode::Game::RandomReward*>(reward.get());
        if (!random) continue;
        for (const ZazeZode::Game::RandomRewardData& entry : random->RandomRewards) {
            const auto* item =
                dynamic_cast<const ZazeZode::Game::ItemReward*>(entry.RandomReward.get());
            if (!item) continue;
            const ZazeZode::Game::ItemChainData* chain =
                chainsConfig_->GetItemChain(item->MergeItemKey);
            // Nothing is opened during the scan, so a chain reached through two entries is added
            // twice and OpenChains removes the repeat. Entries leading to chains A, A and B give a
            // list of three and a queue of two.
            if (chain && !IsOpenedChain(chain->Id)) chains.push_back(chain->Id);
        }
    }
    if (!chains.empty()) OpenChains(chains, itemData);
}

void OpenedStationChainsManager::OpenChains(const std::vector<std::string>& chainIds,
                                            const MergeItemData& parent) {
    std::vector<std::string> queue;
    for (const std::string& id : chainIds) {
        OpenChain(id);
        if (std::ranges::find(queue, id) == queue.end()) queue.push_back(id);
    }
    // The chains of the very first station are recorded without an alert.
    if (queue.empty() || OpenedStationItemsChains().Size() < 2) return;
    Platform::Forget(ShowWhenOnMainScreen(std::move(queue), &parent));
}

// Takes the chains by value, since the task can outlive the call that starts it. The parent is
// held by address alone, so its item data has to stay alive through the wait.
Platform::Task<> OpenedStationChainsManager::ShowWhenOnMainScreen(std::vector<std::string> chains,
                                                                  const MergeItemData* parent) {
    const bool onMain = co_await Platform::WaitUntil(
        [this] {
            const std::shared_ptr<ZazeZode::Core::IBaseScreen> current =
                screenSystem_->CurrentScreen();
            return current && current->ScreenKey() == ScreenKeys::MainOrder::Main;
        },
        alive_.Token());
    // Leaves without touching a member when the wait did not end on the main screen, as after the
    // destructor's cancel.
    if (!onMain) co_return;
    Platform::Forget(screenSystem_->ShowScreen(
        ScreenKeys::AlertOrder::NewChain, false,
        std::make_shared<NewChainScreenParams>(std::move(chains), parent)));
}

}  // namespace Tarnwell::Game::Board
