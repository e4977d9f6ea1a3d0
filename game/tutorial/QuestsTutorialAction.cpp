/*
 * Finds the widget that a quests-screen step is about and hands it to the pointing helpers of the
 * base class. TakeReward joins two sources: saved feats decide which quest is meant, and the
 * screen's rows supply its button. The other two steps need only the fields bound in VisitFields.
 */
#include "game/tutorial/QuestsTutorialAction.h"

#include <stdexcept>
#include <utility>

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

void QuestsTutorialAction::VisitFields(Platform::FieldVisitor& fields) {
    fields("feats", feats);
    fields("closeButton", closeButton);
}

void QuestsTutorialAction::Inject(Platform::IObjectResolver& resolver) {
    BaseGameTutorialAction::Inject(resolver);
    // Optional, so the action can be injected where there is no milestone manager; TakeReward is
    // the one step that then fails.
    featsMilestoneManager_ = resolver.ResolveOptional<Game::Economy::FeatsMilestoneManager>();
}

void QuestsTutorialAction::Register(
    ZazeZode::Modules::Tutorial::Screens::TutorialActionRegistry& registry) {
    auto action = registry.Register<QuestsTutorialAction>();
    AddShowText(action);
    action.Method("TakeReward", "Забрать награду", &QuestsTutorialAction::TakeReward)
        .Method("CloseScreen", "Закрыть экран", &QuestsTutorialAction::CloseScreen)
        .Method("ShowQuest", "Показать квест", &QuestsTutorialAction::ShowQuest);
}

Platform::Task<> QuestsTutorialAction::TakeReward(TutorialParamsPtr params) {
    if (!featsMilestoneManager_) throw std::logic_error("TakeReward: no quests");
    const Game::Economy::FeatMilestoneSaveData* finished = nullptr;
    for (const auto& feat : featsMilestoneManager_->Feats()) {
        // With feats A (completed, received), B and C (both completed, not received), the search
        // stops at B.
        if (feat.Completed && !feat.IsReceived) {
            finished = &feat;
            break;
        }
    }
    if (finished == nullptr) throw std::invalid_argument("TakeReward: no finished quest");
    Game::UI::FeatItemController* row = nullptr;
    for (const auto& ref : feats) {
        Game::UI::FeatItemController* candidate = ref.Get();
        // Rows are matched by id and not by position, so the screen may order them differently
        // from the save. Empty references are skipped.
        if (candidate != nullptr && candidate->Id() == finished->FeatId) {
            row = candidate;
            break;
        }
    }
    if (row == nullptr) throw std::invalid_argument("TakeReward: the finished quest has no row");
    co_await PointToButton(std::move(params), row->RewardButton());
}

Platform::Task<> QuestsTutorialAction::CloseScreen(TutorialParamsPtr params) {
    co_await PointToButton(std::move(params), closeButton.Get());
}

Platform::Task<> QuestsTutorialAction::ShowQuest(TutorialParamsPtr params) {
    Game::UI::FeatItemController* first = feats.empty() ? nullptr : feats.front().Get();
    // Looks at the front entry alone: an empty front reference fails the step even if later rows
    // exist.
    if (first == nullptr) throw std::invalid_argument("ShowQuest: the screen has no quest row");
    co_await PointToObject(std::move(params), &first->GetNode());
}

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
