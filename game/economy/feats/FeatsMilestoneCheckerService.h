#pragma once

#include <memory>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/economy/feats/FeatsMilestoneState.h"
#include "game/economy/feats/IFeatChecker.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// The single entry of game events into the quests: each event's checker is asked about every
// open feat of its kind in the current tier, and a feat it moves is announced (and completed
// once its goal is reached). At start and at every new tier, the container's checkers find
// the feats that are met already.
class FeatsMilestoneCheckerService final : public ZazeZode::Core::IManager,
                                           public Board::IFeatsMilestoneCheckerService {
    BUNKER_TYPE("Tarnwell.Game.Economy", FeatsMilestoneCheckerService, "Tarnwell.Game")

public:
    // The feats manager and state; the registered checkers at PostInit.
    explicit FeatsMilestoneCheckerService(Platform::IObjectResolver& resolver);

    // Runs the initial check, and again at every new tier.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> PostInit() override;

    void CheckFeat(std::shared_ptr<IFeatChecker> checker) override;
    // Completes each open feat that the first registered checker of its kind finds met.
    void InitializeCheck();

    // A copy of each feat that moved or completed, after the change.
    Platform::Observable<FeatMilestoneSaveData> OnFeatProgress() const {
        return onFeatProgress_.AsObservable();
    }

private:
    Platform::IObjectResolver& resolver_;
    std::shared_ptr<FeatsMilestoneManager> featsManager_;
    std::shared_ptr<FeatsMilestoneState> state_;
    std::vector<std::shared_ptr<IFeatChecker>> checkers_;
    Platform::Subject<FeatMilestoneSaveData> onFeatProgress_;
    Platform::Disposable tierChanged_;
};

}  // namespace Tarnwell::Game::Economy
