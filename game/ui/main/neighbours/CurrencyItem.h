#pragma once
// The currency counter of a screen, in the least form the currency group needs until the
// counter widget lands: it counts its injections and starts.

#include "platform/engine/Component.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

class CurrencyItem : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", CurrencyItem, "Tarnwell")

public:
    void Inject(Platform::IObjectResolver& /*resolver*/) override { ++injections_; }
    virtual void Init() { ++inits_; }

    int Injections() const { return injections_; }
    int Inits() const { return inits_; }

private:
    int injections_ = 0;
    int inits_ = 0;
};

}  // namespace Tarnwell::Game::UI
