#pragma once

#include "game/data/merge/IStatsComponent.h"
#include "game/data/merge/StatsType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Chain {

// One stat row of the new chain alert: the kind of stat it shows and how it shows a component
// of that kind. A component of another class hides the row.
class ChainStatController : public Platform::Component {
public:
    virtual ZazeZode::Game::StatsType Type() const = 0;
    virtual void Init(const ZazeZode::Game::IStatsComponent& component) = 0;

protected:
    void HideRow() { GetNode().SetActive(false); }
};

}  // namespace Tarnwell::Game::UI::Chain
