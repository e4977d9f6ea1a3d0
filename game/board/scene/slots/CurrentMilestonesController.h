/*
 * Declares the board component that stands between the milestone manager and the lights on items.
 * It caches pointers to milestone data, offers a lookup by item key, and exposes a stream that
 * tells listeners when to repeat the lookup.
 */
#pragma once
// The item kinds the active milestones ask for, kept for the board's lights.

#include <memory>
#include <vector>

#include "game/data/keys/MergeItemKey.h"
#include "platform/engine/Component.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {
// Forward declarations are enough here, as the header holds the data by pointer and the manager by
// shared pointer.
struct MilestoneData;
}
namespace Tarnwell::Game::Economy {
class MilestoneManager;
}

namespace Tarnwell::Game::Board {

class CurrentMilestonesController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", CurrentMilestonesController, "Tarnwell.Runtime")

public:
    void Inject(Platform::IObjectResolver& resolver) override;

    bool CheckActive(const ZazeZode::Game::MergeItemKey& itemKey) const;
    // Carries no value: a listener must call CheckActive to learn the new state.
    Platform::Observable<void> OnChangeMilestones() const { return onChangeMilestones_; }
    // Rebuilds the whole list rather than patching it, so it can be called at any time and any
    // number of times.
    void Refresh();

protected:
    void Start() override;

private:
    std::shared_ptr<Economy::MilestoneManager> milestoneManager_;
    // Non-owning pointers obtained from the manager; they are replaced together on each Refresh
    // and entries may be null.
    std::vector<const ZazeZode::Game::MilestoneData*> milestoneDatas_;
    Platform::Subject<void> onChangeMilestones_;
    // Keeps the subscription whose callback captures this, so it belongs to the component and must
    // not outlive it.
    Platform::Disposable subscription_;
};

}  // namespace Tarnwell::Game::Board
