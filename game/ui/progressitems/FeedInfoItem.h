#pragma once

#include <memory>

#include "game/data/merge/MergeItemData.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"

namespace Tarnwell::Game::Factories::Stats {
class StatInfoFactory;
}

namespace Tarnwell::Game::UI {

// What feeding a kind to the bunker gives, as its stat row shows it; hidden for a kind that
// cannot be fed.
class FeedInfoItem final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", FeedInfoItem, "Tarnwell.Game")

public:
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> icon;
    Platform::ComponentRef<Platform::TextLabel> title;
    Platform::ComponentRef<Platform::TextLabel> amount;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init(const ZazeZode::Game::MergeItemData* data);

private:
    std::shared_ptr<Factories::Stats::StatInfoFactory> statInfoFactory_;
};

}  // namespace Tarnwell::Game::UI
