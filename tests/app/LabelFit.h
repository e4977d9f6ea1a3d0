#pragma once
// Whether the shown labels under a node fit them, as their last layout drew them: a label
// laid out on more lines than its text has words cut a word between characters ("Забра"
// over "ть"); a wrapped label whose lines stand taller than its box runs into what lies
// above and below it; a one-line label over a picture of its parent or of a sibling it
// overlaps (a badge, a button, a panel) that runs its text to that picture's sides seems to
// touch its edges; a wrapped label that leaves a number alone on a line ("ур." over "1") parts
// it from the word it counts; a label that does not wrap and is wider than its box runs over
// what stands beside it.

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

// The shown labels with a later line that holds nothing but a number, with their text.
inline std::vector<std::string> LoneNumberLabels(const Platform::Node& root) {
    std::vector<std::string> lone;
    for (Platform::TextLabel* label : root.GetComponentsInChildren<Platform::TextLabel>()) {
        // Lines the text itself breaks are the writer's choice.
        const std::string& written = label->Text();
        if (!label->GetNode().ActiveInHierarchy() || !label->Wrap() ||
            written.find('\n') != std::string::npos || written.find("<br>") != std::string::npos) {
            continue;
        }
        const auto& lines = label->LastLayout().lines;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::string text;
            for (const Platform::TextRun& run : lines[i].runs) text += run.text;
            while (!text.empty() && text.back() == ' ') text.pop_back();
            const bool number =
                !text.empty() && text.find_first_not_of("0123456789+%.,") == std::string::npos;
            if (number) {
                lone.push_back(TestSupport::PathOf(label->GetNode()) + ": \"" + written + "\"");
                break;
            }
        }
    }
    return lone;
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

// The pictures a label stands on: its parent's, and those of its shown siblings whose boxes
// overlap its own (a panel laid beside the label rather than under it).
inline std::vector<const Platform::Node*> PicturesUnder(const Platform::Node& node) {
    std::vector<const Platform::Node*> pictures;
    const Platform::Node* parent = node.Parent();
    if (parent == nullptr) return pictures;
    auto shown = [](const Platform::Node& owner) {
        const auto* picture = owner.GetComponent<Platform::CanvasImage>();
        return picture != nullptr && picture->Enabled() && owner.GetRectTransform() != nullptr;
    };
    if (shown(*parent)) pictures.push_back(parent);
    const auto box = node.GetRectTransform()->GetWorldCorners();
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        const Platform::Node& sibling = parent->Child(i);
        if (&sibling == &node || !sibling.ActiveInHierarchy() || !shown(sibling)) continue;
        const auto back = sibling.GetRectTransform()->GetWorldCorners();
        const bool overlaps = box[0].x < back[2].x && back[0].x < box[2].x &&
                              box[0].y < back[2].y && back[0].y < box[2].y;
        if (overlaps) pictures.push_back(&sibling);
    }
    return pictures;
}

// The shown one-line labels laid within the sides of a picture they stand on (their parent's
// or an overlapping sibling's) whose text stands nearer to those sides than a quarter of its
// height in letters, with their text.
inline std::vector<std::string> CrampedLabels(const Platform::Node& root) {
    std::vector<std::string> cramped;
    for (Platform::TextLabel* label : root.GetComponentsInChildren<Platform::TextLabel>()) {
        const Platform::Node& node = label->GetNode();
        const Platform::TextLayout& layout = label->LastLayout();
        if (!node.ActiveInHierarchy() || layout.lines.size() != 1 ||
            node.GetRectTransform() == nullptr) {
            continue;
        }
        const auto box = node.GetRectTransform()->GetWorldCorners();
        // The layout is in pixels from the box's left, as the corners are.
        const Platform::TextLine& line = layout.lines.front();
        const float start = box[0].x + (line.runs.empty() ? 0.0f : line.runs.front().x);
        for (const Platform::Node* picture : PicturesUnder(node)) {
            const auto back = picture->GetRectTransform()->GetWorldCorners();
            const bool within = box[0].x > back[0].x - 1.0f && box[2].x < back[2].x + 1.0f;
            if (!within) continue;
            const float left = start - back[0].x;
            const float right = back[2].x - (start + line.width);
            if (std::min(left, right) < 0.25f * static_cast<float>(layout.fontSize)) {
                cramped.push_back(TestSupport::PathOf(node) + ": \"" + label->Text() + "\"");
                break;
            }
        }
    }
    return cramped;
}

// The shown one-line labels that do not wrap whose text is wider than their box, with their
// text: it runs out over whatever lies beside the box.
inline std::vector<std::string> WideLabels(const Platform::Node& root) {
    std::vector<std::string> wide;
    for (Platform::TextLabel* label : root.GetComponentsInChildren<Platform::TextLabel>()) {
        const Platform::RectTransform* rect = label->GetNode().GetRectTransform();
        const Platform::TextLayout& layout = label->LastLayout();
        if (!label->GetNode().ActiveInHierarchy() || label->Wrap() || rect == nullptr ||
            layout.lines.size() != 1 || label->FontSize() <= 0 || rect->GetRect().width <= 0) {
            continue;
        }
        const float pixels = static_cast<float>(layout.fontSize) / label->FontSize();
        if (layout.width > rect->GetRect().width * pixels + 1.0f) {
            wide.push_back(TestSupport::PathOf(label->GetNode()) + ": \"" + label->Text() + "\"");
        }
    }
    return wide;
}

}  // namespace Bunker
