#pragma once

#include "game/data/buffs/BaseBuffData.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Peace {

// The sum of the buffs of one key: percentages as "15%", counts as "8"; described by the
// first buff.
class SumBuffInfoItem final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", SumBuffInfoItem, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::TextLabel> valueText;
    Platform::ComponentRef<Platform::TextLabel> descriptionText;
    float buffValue = 0;

    void VisitFields(Platform::FieldVisitor& fields) override;

    void Init(const ZazeZode::Game::BaseBuffData& buff);
    void Add(const ZazeZode::Game::BaseBuffData& buff);

private:
    void WriteValue(const ZazeZode::Game::BaseBuffData& buff);
};

}  // namespace Tarnwell::Game::UI::Peace
