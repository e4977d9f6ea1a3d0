#pragma once
// The least of the economy's view adapters that the heads-up widgets read, until the reward
// views land with their own: the icon and amount text of the reward kinds that the bunker
// levels, quests and milestones of the design data give. A kind without one here gives none.

#include <memory>
#include <optional>
#include <string>

#include "core/contracts/economy/IEconomyEntity.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/AssetReference.h"

namespace Tarnwell::Game::UI::Main {

// What a widget shows of one price or reward.
class IEconomyEntityViewAdapter {
public:
    virtual ~IEconomyEntityViewAdapter() = default;
    // None when the kind has no picture.
    virtual std::optional<Platform::AssetReference> GetIcon() const = 0;
    virtual std::string GetAmount() const = 0;
    virtual std::string GetTitle() const = 0;
};

class EconomyViewFactory {
public:
    using IEconomyEntity = ZazeZode::Adapters::Modules::Economy::IEconomyEntity;

    // A new adapter of the entity, or none for a missing entity or a kind without one.
    static std::shared_ptr<IEconomyEntityViewAdapter> Get(
        const std::shared_ptr<IEconomyEntity>& entity, Platform::IObjectResolver& resolver);
};

}  // namespace Tarnwell::Game::UI::Main
