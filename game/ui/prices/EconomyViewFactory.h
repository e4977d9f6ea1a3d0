#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "game/ui/prices/IEconomyEntityViewAdapter.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI {

// Picks and builds the view adapter of a price or reward record by the record's exact kind.
// The adapters are listed by their folders' registrations (Register), in place of a scan of
// the program's classes: one adapter per record kind, for the whole run.
class EconomyViewFactory {
public:
    using Entity = IEconomyEntityViewAdapter::Entity;
    using Maker = std::shared_ptr<IEconomyEntityViewAdapter> (*)(const Entity& entity,
                                                                 Platform::IObjectResolver&);

    // A missing record gives the shared free-price view; a kind without an adapter logs
    // "No view adapter found for price type: {0}" and gives null; otherwise a new adapter,
    // injected through the resolver and initialised, which the caller owns.
    static std::shared_ptr<IEconomyEntityViewAdapter> Get(const Entity& entity,
                                                          Platform::IObjectResolver& resolver);
    static const std::shared_ptr<IEconomyEntityViewAdapter>& FreePriceViewAdapter();

    // TAdapter derives BaseEconomyEntityViewAdapter<Kind>; registering it again is harmless,
    // a second adapter for one kind is a composition error (std::logic_error).
    template <class TAdapter>
    static void Register() {
        using Kind = typename TAdapter::EntityType;
        Add(std::type_index(typeid(Kind)), std::type_index(typeid(TAdapter)),
            [](const Entity& entity,
               Platform::IObjectResolver& resolver) -> std::shared_ptr<IEconomyEntityViewAdapter> {
                auto adapter = std::make_shared<TAdapter>(std::dynamic_pointer_cast<Kind>(entity));
                adapter->Inject(resolver);
                adapter->Init();
                return adapter;
            });
    }

private:
    static void Add(std::type_index kind, std::type_index adapter, Maker maker);
};

}  // namespace Tarnwell::Game::UI
