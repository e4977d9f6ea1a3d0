/*
 * Keeps a list of the data of the currently active milestones and answers whether a given item key
 * is among them. Start fills the list once and then subscribes to the milestone manager, so each
 * later change rebuilds it through Refresh. Refresh ends with a notification, on which
 * MilestoneLightController asks CheckActive again. Without a manager the list stays empty and no
 * key is active.
 */
#include "game/board/scene/slots/CurrentMilestonesController.h"

#include "game/data/milestones/MilestoneData.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::Board {

void CurrentMilestonesController::Inject(Platform::IObjectResolver& resolver) {
    milestoneManager_ = resolver.ResolveOptional<Economy::MilestoneManager>();
}

void CurrentMilestonesController::Start() {
    // The manager is resolved as optional, so a scene without one leaves the controller idle
    // instead of failing.
    if (!milestoneManager_) return;
    // Filled by hand first, since the subscription below only brings later changes.
    Refresh();
    subscription_ = milestoneManager_->OnMilestoneChanged().Subscribe([this] { Refresh(); });
}

void CurrentMilestonesController::Refresh() {
    milestoneDatas_.clear();
    // Refresh is public and may run without a manager; it then leaves an empty list and still
    // notifies.
    if (milestoneManager_) {
        for (const auto& slot : milestoneManager_->ActiveMilestones()) {
            milestoneDatas_.push_back(milestoneManager_->GetMilestoneData(slot));
        }
    }
    // Sent after the list is complete, because listeners read it back through CheckActive during
    // the call. It is sent even when the rebuilt list equals the old one.
    onChangeMilestones_.OnNext();
}

bool CurrentMilestonesController::CheckActive(const ZazeZode::Game::MergeItemKey& itemKey) const {
    // Null entries are stored as they come from the manager, so they are skipped here. Several
    // milestones may ask for the same key; the first match decides.
    for (const auto* data : milestoneDatas_) {
        if (data != nullptr && data->ItemKey == itemKey) return true;
    }
    return false;
}

}  // namespace Tarnwell::Game::Board
