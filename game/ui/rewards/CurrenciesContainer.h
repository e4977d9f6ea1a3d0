#pragma once

#include <vector>

#include "game/ui/rewards/CurrencyItem.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// A group of currency counters set in a template, started together: each is injected, then
// initialised, in order.
class CurrenciesContainer : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", CurrenciesContainer, "Tarnwell")

public:
    std::vector<Platform::ComponentRef<CurrencyItem>> items;

    void VisitFields(Platform::FieldVisitor& fields) override { fields("items", items); }
    void Inject(Platform::IObjectResolver& resolver) override { resolver_ = &resolver; }

    const std::vector<Platform::ComponentRef<CurrencyItem>>& Items() const { return items; }
    // Completes at once.
    Platform::Task<> Init();

private:
    Platform::IObjectResolver* resolver_ = nullptr;
};

}  // namespace Tarnwell::Game::UI
