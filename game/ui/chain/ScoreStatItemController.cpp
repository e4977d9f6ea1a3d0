/*
 * Writes a feeding reward's score into a stat row as formatted text. Init narrows twice, first the
 * component and then the reward it holds, and the two failures end differently.
 */
#include "game/ui/chain/ScoreStatItemController.h"

#include "common/format/AmountUtils.h"
#include "game/data/merge/components/FeedingRewardComponent.h"
#include "game/data/rewards/KrakenScoreReward.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Chain {

void ScoreStatItemController::VisitFields(Platform::FieldVisitor& fields) {
    fields("valueText", valueText);
}

void ScoreStatItemController::Init(const ZazeZode::Game::IStatsComponent& component) {
    const auto* feeding = dynamic_cast<const ZazeZode::Game::FeedingRewardComponent*>(&component);
    if (feeding == nullptr) {
        HideRow();
        return;
    }
    // An empty Reward also gives null here, since dynamic_cast of a null pointer is null, so it
    // ends like a reward of another kind.
    const auto* score =
        dynamic_cast<const ZazeZode::Game::KrakenScoreReward*>(feeding->Reward.get());
    if (score == nullptr) return;
    if (Platform::TextLabel* label = valueText.Get()) {
        label->SetText(ZazeZode::Common::AmountUtils::ToPrettyString(score->Count));
    }
}

}  // namespace Tarnwell::Game::UI::Chain
