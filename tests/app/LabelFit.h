#pragma once
// Whether the shown labels under a node fit them, as their last layout drew them: a label
// laid out on more lines than its text has words cut a word between characters ("Забра"
// over "ть"); a wrapped label whose lines stand taller than its box runs into what lies
// above and below it; a one-line label that fills a picture of its own (a badge, a button)
// and runs its text to that picture's sides seems to touch its edges.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "tests/support/NodePath.h"

namespace Bunker {

inline std::size_t Words(const std::string& text) {
    std::istringstream words(text);
    std::size_t count = 0;
    for (std::string word; words >> word;) ++count;
    return count;
}

// The shown labels whose last layout broke a word, with their text.
inline std::vector<std::string> CutLabels(const Platform::Node& root) {
    std::vector<std::string> cut;
    for (Platform::TextLabel* label : root.GetComponentsInChildren<Platform::TextLabel>()) {
        if (!label->GetNode().ActiveInHierarchy()) continue;
        const std::size_t words = Words(label->Text());
        if (words > 0 && label->LastLayout().lines.size() > words) {
            cut.push_back(TestSupport::PathOf(label->GetNode()) + ": \"" + label->Text() + "\"");
        }
    }
    return cut;
}

// The shown wrapped labels whose lines stand taller than their box, with their text.
inline std::vector<std::string> OverflowingLabels(const Platform::Node& root) {
    std::vector<std::string> over;
    for (Platform::TextLabel* label : root.GetComponentsInChildren<Platform::TextLabel>()) {
        const Platform::RectTransform* rect = label->GetNode().GetRectTransform();
        const Platform::TextLayout& layout = label->LastLayout();
        if (!label->GetNode().ActiveInHierarchy() || !label->Wrap() || rect == nullptr ||
            layout.lines.empty() || label->FontSize() <= 0) {
            continue;
        }
        // The layout is in pixels; its font size over the label's is the pixels a unit.
        const float pixels = static_cast<float>(layout.fontSize) / label->FontSize();
        if (layout.height > rect->GetRect().height * pixels + 1.0f) {
            over.push_back(TestSupport::PathOf(label->GetNode()) + ": \"" + label->Text() + "\"");
        }
    }
    return over;
}

// The shown one-line labels laid over a picture of the same box whose text stands nearer to
// the picture's sides than a quarter of its height in letters, with their text.
inline std::vector<std::string> CrampedLabels(const Platform::Node& root) {
    std::vector<std::string> cramped;
    for (Platform::TextLabel* label : root.GetComponentsInChildren<Platform::TextLabel>()) {
        const Platform::Node& node = label->GetNode();
        const Platform::Node* parent = node.Parent();
        const Platform::TextLayout& layout = label->LastLayout();
        if (!node.ActiveInHierarchy() || label->Wrap() || parent == nullptr ||
            layout.lines.size() != 1 || node.GetRectTransform() == nullptr ||
            parent->GetRectTransform() == nullptr) {
            continue;
        }
        const auto* picture = parent->GetComponent<Platform::CanvasImage>();
        if (picture == nullptr || !picture->Enabled()) continue;
        const auto box = node.GetRectTransform()->GetWorldCorners();
        const auto back = parent->GetRectTransform()->GetWorldCorners();
        const bool fills =
            std::abs(box[0].x - back[0].x) < 1.0f && std::abs(box[2].x - back[2].x) < 1.0f;
        if (!fills) continue;
        // The layout is in pixels from the box's left, as the corners are.
        const Platform::TextLine& line = layout.lines.front();
        const float left = line.runs.empty() ? 0.0f : line.runs.front().x;
        const float right = (box[2].x - box[0].x) - (left + line.width);
        if (std::min(left, right) < 0.25f * static_cast<float>(layout.fontSize)) {
            cramped.push_back(TestSupport::PathOf(node) + ": \"" + label->Text() + "\"");
        }
    }
    return cramped;
}

}  // namespace Bunker
