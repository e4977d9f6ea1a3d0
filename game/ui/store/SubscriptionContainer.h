#pragma once

#include "game/ui/pro/ProItemController.h"
#include "game/ui/store/BaseItemsContainer.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// The Pro section's one card: started on every show with the saved subscription entry's row.
class SubscriptionContainer final : public BaseItemsContainer {
    BUNKER_TYPE("Tarnwell.Game.UI", SubscriptionContainer, "Tarnwell")

public:
    Platform::ComponentRef<ProItemController> proItem;

    void VisitFields(Platform::FieldVisitor& fields) override;

    Platform::Task<> Init() override;
};

}  // namespace Tarnwell::Game::UI
