#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/merge/StatsType.h"
#include "game/ui/items/StatColorInfo.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/RectTransform.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"

namespace Tarnwell::Game::UI::Main {

// One stat row: icon, signed value ("+12", "-3"), title, and the colours of its kind. The
// title, background and border may be left out of a template; the row skips what needs them.
class StatItem : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", StatItem, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::RectTransform> container;
    Platform::ComponentRef<Platform::RectTransform> defaultPosition;
    Platform::ComponentRef<Platform::RectTransform> activePosition;
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> icon;
    Platform::ComponentRef<Platform::TextLabel> valueText;
    Platform::ComponentRef<Platform::TextLabel> titleText;
    Platform::ComponentRef<Platform::CanvasImage> bgImage;
    Platform::ComponentRef<Platform::CanvasImage> borderImage;
    Platform::ColorF lockedColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::vector<StatColorInfo> statColorInfos;

    void VisitFields(Platform::FieldVisitor& fields) override;

    ZazeZode::Game::StatsType StatType() const { return statType_; }

    Platform::Task<> Init(ZazeZode::Game::StatsType statType, Platform::AssetReference asset,
                          std::int32_t value, std::string title, bool showLocked);
    void ChangeState(bool isActive);
    void ResetState();

    // "+" and the amount for zero and more; a negative amount carries its own minus.
    static std::string FormatValue(std::int32_t value);

private:
    ZazeZode::Game::StatsType statType_ = ZazeZode::Game::StatsType::None;
    const StatColorInfo* statInfo_ = nullptr;
};

}  // namespace Tarnwell::Game::UI::Main
