#pragma once

#include <memory>

#include "game/data/keys/OpenConditionKey.h"
#include "game/economy/availability/IAvailabilityManager.h"
#include "game/ui/store/BaseItemsContainerOf.h"
#include "game/ui/store/BaseStoreItemController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// The chest cards, shown once the chest feature is open; they read their entries again when
// the daily refresh clears the taken marks.
class ChestsContainer final : public BaseItemsContainerOf<BaseStoreItemController> {
    BUNKER_TYPE("Tarnwell.Game.UI", ChestsContainer, "Tarnwell")

public:
    static constexpr const char* Source = "chest";

    ZazeZode::Game::OpenConditionKey openConditionKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    Platform::Task<> CreateItems() override;
    void CheckSetActive() override;

private:
    std::shared_ptr<Economy::IAvailabilityManager> availabilityManager_;
};

}  // namespace Tarnwell::Game::UI
