/*
 * Declares the text panel that the chain screen fills anew through Init for each key it is shown
 * with.
 */
#pragma once

#include <memory>

#include "game/data/keys/MergeItemKey.h"
#include "game/data/merge/MergeConfig.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Chain {

// The chosen item kind's name and description beside its chain.
class ItemInfoPanel : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Chain", ItemInfoPanel, "Tarnwell.Game")

public:
    // Either label may be left unwired; the other is still filled.
    Platform::ComponentRef<Platform::TextLabel> titleText;
    Platform::ComponentRef<Platform::TextLabel> descriptionText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init(const ZazeZode::Game::MergeItemKey& key);

private:
    // Null until Inject, and also afterwards when no config is registered.
    std::shared_ptr<ZazeZode::Game::MergeConfig> mergeConfig_;
};

}  // namespace Tarnwell::Game::UI::Chain
