#pragma once

#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"

namespace Tarnwell::Game::UI {

// One reward of a milestone: its icon and amount, a plain count written with a plus.
class RewardMilestoneItem final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", RewardMilestoneItem, "Tarnwell.Game")

public:
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> icon;
    Platform::ComponentRef<Platform::TextLabel> valueText;

    // "+" before an amount of decimal digits only (an empty one too), else the amount as is.
    static std::string AmountText(const std::string& amount);

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Init(const Platform::AssetReference& iconAddress, const std::string& amount);
};

}  // namespace Tarnwell::Game::UI
