#include "platform/canvas/Graphic.h"

#include "platform/canvas/Canvas.h"
#include "platform/engine/Node.h"

namespace Platform {

RectTransform* Graphic::GetRectTransform() const {
    return GetNode().GetRectTransform();
}

Canvas* Graphic::GetCanvas() const {
    for (const Node* node = &GetNode(); node != nullptr; node = node->Parent()) {
        if (Canvas* canvas = node->GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled()) {
            return canvas;
        }
    }
    return nullptr;
}

}  // namespace Platform
