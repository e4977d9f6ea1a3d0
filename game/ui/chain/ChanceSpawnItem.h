#pragma once

#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/ui/main/UIItemViewController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Chain {

// One item a station or chest may give, with its weight as a per cent text.
class ChanceSpawnItem : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Chain", ChanceSpawnItem, "Tarnwell.Game")

public:
    Platform::ComponentRef<Main::UIItemViewController> viewController;
    Platform::ComponentRef<Platform::TextLabel> chanceText;

    void VisitFields(Platform::FieldVisitor& fields) override;

    void Init(const ZazeZode::Game::MergeItemViewComponent* view, int chance);
};

}  // namespace Tarnwell::Game::UI::Chain
