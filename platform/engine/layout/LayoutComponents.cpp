#include "platform/engine/layout/LayoutComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/layout/ContentSizeFitter.h"
#include "platform/engine/layout/GridLayoutGroup.h"
#include "platform/engine/layout/HorizontalLayoutGroup.h"
#include "platform/engine/layout/LayoutElement.h"
#include "platform/engine/layout/VerticalLayoutGroup.h"

namespace Platform {

void RegisterLayoutComponents(ComponentRegistry& registry) {
    registry.Register<LayoutElement>();
    registry.Register<HorizontalLayoutGroup>();
    registry.Register<VerticalLayoutGroup>();
    registry.Register<GridLayoutGroup>();
    registry.Register<ContentSizeFitter>();
}

}  // namespace Platform
