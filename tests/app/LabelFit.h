#pragma once
// Whether the shown labels under a node fit them, as their last layout drew them: a label
// laid out on more lines than its text has words cut a word between characters ("Забра"
// over "ть"); a wrapped label whose lines stand taller than its box runs into what lies
// above and below it.

#include <sstream>
#include <string>
#include <vector>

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

}  // namespace Bunker
