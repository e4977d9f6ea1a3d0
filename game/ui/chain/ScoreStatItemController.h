#pragma once

#include "game/ui/chain/ChainStatController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Chain {

// The bunker score that feeding the item gives, as designed (without buffs). A feeding reward
// of another kind leaves the row and its text as they were.
class ScoreStatItemController final : public ChainStatController {
    BUNKER_TYPE("Tarnwell.Game.UI.Chain", ScoreStatItemController, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::TextLabel> valueText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    ZazeZode::Game::StatsType Type() const override { return ZazeZode::Game::StatsType::Feed; }
    void Init(const ZazeZode::Game::IStatsComponent& component) override;
};

}  // namespace Tarnwell::Game::UI::Chain
