#pragma once

#include <optional>
#include <string>

#include "platform/canvas/TextLabel.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"

namespace Tarnwell::Game::UI::Main {

// One reward of a milestone: its icon and its amount, "+25" for a plain count.
class RewardMilestoneItem : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", RewardMilestoneItem, "Tarnwell.Game")

public:
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> icon;
    Platform::ComponentRef<Platform::TextLabel> valueText;

    void VisitFields(Platform::FieldVisitor& fields) override;

    void Init(std::optional<Platform::AssetReference> iconReference, const std::string& amount);

    // "+" before a text of decimal digits only (also an empty one); any other text as it is.
    static std::string AmountText(const std::string& amount);
};

}  // namespace Tarnwell::Game::UI::Main
