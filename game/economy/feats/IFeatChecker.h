#pragma once

#include "game/data/feats/FeatType.h"
#include "game/economy/feats/FeatMilestoneSaveData.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::Economy {

// One game event for the quests, made by its reporter with the event's data and handed to
// FeatsMilestoneCheckerService::CheckFeat, which injects it and asks it about each open feat
// of its kind: whether the event counts for the feat (Check) and how (Progress). The checkers
// built without event data are also held by the container and asked at start and at every
// new tier whether a feat is met already (InitializeCheck). A feat passed in is a record of
// FeatsMilestoneState's list.
class IFeatChecker {
public:
    virtual ~IFeatChecker() = default;

    virtual ZazeZode::Game::FeatType FeatType() const = 0;
    // The services the checker reads; called before any of the questions below.
    virtual void Inject(Platform::IObjectResolver& resolver) = 0;
    virtual bool InitializeCheck(const FeatMilestoneSaveData& feat) = 0;
    virtual bool Check(const FeatMilestoneSaveData& feat) = 0;
    virtual void Progress(const FeatMilestoneSaveData& feat) = 0;
    virtual bool IsCompatible(ZazeZode::Game::FeatType featType) const = 0;
};

}  // namespace Tarnwell::Game::Economy
