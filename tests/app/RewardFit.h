#pragma once
// Whether the shown reward views under a node keep their amount clear of their icon, as their
// last layout drew them: "lvl 3" written over the picture of the reward hides both.

#include <algorithm>
#include <string>
#include <vector>

#include "game/ui/rewards/RewardController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "tests/support/NodePath.h"

namespace Bunker {

// The shown reward views whose amount's letters stand over their icon's box, with the amount.
inline std::vector<std::string> CoveredRewardIcons(const Platform::Node& root) {
    std::vector<std::string> covered;
    for (auto* reward : root.GetComponentsInChildren<Tarnwell::Game::UI::RewardController>()) {
        const Platform::TextLabel* amount = reward->rewardText.Get();
        const auto* icon = reward->View();
        if (!reward->GetNode().ActiveInHierarchy() || amount == nullptr || icon == nullptr ||
            !amount->GetNode().ActiveInHierarchy() || !icon->GetNode().ActiveInHierarchy() ||
            amount->Text().empty() || amount->GetNode().GetRectTransform() == nullptr ||
            icon->GetNode().GetRectTransform() == nullptr) {
            continue;
        }
        const Platform::TextLayout& layout = amount->LastLayout();
        if (layout.lines.empty()) continue;
        // The layout is in pixels from the box's top left, as the corners are; a line's top
        // and bottom fifth are the font's spacing, not letters.
        const auto box = amount->GetNode().GetRectTransform()->GetWorldCorners();
        const float spacing = 0.2f * layout.lineHeight;
        const float top = box[1].y - layout.lines.front().y - spacing;
        const float bottom = box[1].y - layout.lines.back().y - layout.lineHeight + spacing;
        float left = box[2].x;
        float right = box[0].x;
        for (const Platform::TextLine& line : layout.lines) {
            if (line.runs.empty()) continue;
            left = std::min(left, box[0].x + line.runs.front().x);
            right = std::max(right, box[0].x + line.runs.front().x + line.width);
        }
        const auto picture = icon->GetNode().GetRectTransform()->GetWorldCorners();
        const bool across = left < picture[2].x - 1.0f && right > picture[0].x + 1.0f;
        const bool over = bottom < picture[1].y - 1.0f && top > picture[0].y + 1.0f;
        if (across && over) {
            covered.push_back(TestSupport::PathOf(amount->GetNode()) + ": \"" + amount->Text() +
                              "\"");
        }
    }
    return covered;
}

}  // namespace Bunker
