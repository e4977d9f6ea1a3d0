#include "platform/engine/layout/LayoutElement.h"

#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/layout/LayoutRebuilder.h"

namespace Platform {

void LayoutElement::VisitFields(FieldVisitor& fields) {
    fields("ignoreLayout", ignoreLayout_)("minWidth", minWidth_)("minHeight", minHeight_);
    fields("preferredWidth", preferredWidth_)("preferredHeight", preferredHeight_);
    fields("flexibleWidth", flexibleWidth_)("flexibleHeight", flexibleHeight_);
    fields("layoutPriority", layoutPriority_);
}

void LayoutElement::SetDirty() {
    if (RectTransform* rect = GetNode().GetRectTransform()) {
        rect->MarkLayoutDirty();
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

}  // namespace Platform
