#pragma once

#include "platform/async/Task.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"

namespace Tarnwell::Game::UI {

// One head picture of an enemy's entry: a chain of the items it asks for.
class HeadItemController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", HeadItemController, "Tarnwell.Game")

public:
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> headIcon;

    void VisitFields(Platform::FieldVisitor& fields) override { fields("headIcon", headIcon); }

    void Init(const Platform::AssetReference& asset);
    const Platform::AssetReference& Asset() const { return asset_; }

private:
    Platform::AssetReference asset_;
};

}  // namespace Tarnwell::Game::UI
