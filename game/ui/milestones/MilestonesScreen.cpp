/*
 * Fills the milestones screen at each show: first the creature for the player's level, then the
 * slots from the active milestones, then the close button, and last the base show. The managers
 * and configs are resolved as optional, so the screen also opens without them, at level 1 or with
 * no milestones.
 */
#include "game/ui/milestones/MilestonesScreen.h"

#include <utility>

#include "platform/assets/AssetManager.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI {

void MilestonesScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreen::VisitFields(fields);
    fields.Required("closeButton", closeButton);
    fields("bunkerSkeleton", bunkerSkeleton)("milestoneItems", milestoneItems);
}

void MilestonesScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreen::Inject(resolver);
    milestoneManager_ = resolver.ResolveOptional<Economy::MilestoneManager>();
    progressionConfig_ = resolver.ResolveOptional<ZazeZode::Game::ProgressionConfig>();
    progressionManager_ = resolver.ResolveOptional<Board::ProgressionManager>();
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
}

void MilestonesScreen::OnDestroy() {
    creature_.Release();
    BaseScreen::OnDestroy();
}

void MilestonesScreen::OnClose() {
    Platform::Forget(CloseCurrentScreen(true));
}

Platform::Task<> MilestonesScreen::Show(bool fast) {
    const int level = progressionManager_ ? progressionManager_->Level() : 1;
    // The creature is awaited before the slots are filled, so the slots get their content only
    // once its load is over.
    Platform::Task<> creature =
        creature_.Load(assets_.get(), progressionConfig_.get(), level, bunkerSkeleton);
    co_await std::move(creature);
    static const std::vector<Economy::MilestoneSaveData> none;
    const auto& active = milestoneManager_ ? milestoneManager_->ActiveMilestones() : none;
    // Slots and milestones pair up by index, and the number of slots sets the limit: with three
    // slots and five active milestones the last two are not shown. An unset slot is skipped but
    // still uses up its index, so the milestone at that place is not moved to the next slot.
    for (std::size_t i = 0; i < milestoneItems.size(); ++i) {
        MilestoneItem* slot = milestoneItems[i].Get();
        if (slot == nullptr) continue;
        slot->Init(i < active.size() ? &active[i] : nullptr, static_cast<int>(i), Disp());
    }
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &MilestonesScreen::OnClose);
    }
    // The base show is started but not awaited, so this task can end before it does.
    Platform::Forget(BaseScreen::Show(fast));
}

}  // namespace Tarnwell::Game::UI
