#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "game/data/boosts/BoostsConfig.h"
#include "game/data/keys/BoostKey.h"
#include "game/economy/boosts/BoostsState.h"
#include "game/economy/buffs/IBuffsManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// The boosts the player owns: permanent bundles of buffs, put in force at every start and
// when a boost is added. Adding a boost again adds its buffs again; the store offers a boost
// only until it is owned.
class BoostsManager final : public ZazeZode::Core::IManager {
    BUNKER_TYPE("Tarnwell.Game.Economy", BoostsManager, "Tarnwell.Game")

public:
    // The state, the boosts config and the buffs.
    explicit BoostsManager(Platform::IObjectResolver& resolver);

    // Puts the owned boosts' buffs in force as restored ones; an owned id the config no
    // longer holds is logged and skipped.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;

    // Owns the boost, adds its buffs and announces it. False, logged, with nothing changed,
    // for an id the config does not hold.
    bool AddBoost(const std::string& id);
    // None, logged, for a key the config does not hold.
    std::shared_ptr<ZazeZode::Game::BoostData> GetBoostData(
        const ZazeZode::Game::BoostKey& boostKey) const;

    const std::vector<std::string>& Boosts() const { return state_->Boosts(); }
    Platform::Observable<std::string> OnBoostAdded() const { return boostAdded_.AsObservable(); }

private:
    std::shared_ptr<BoostsState> state_;
    std::shared_ptr<IBuffsManager> buffsManager_;
    std::shared_ptr<const ZazeZode::Game::BoostsConfig> boostsConfig_;
    Platform::Subject<std::string> boostAdded_;
};

}  // namespace Tarnwell::Game::Economy
