#include "ui/widgets/WidgetsRegistration.h"

#include "ui/widgets/AddressableImage.h"
#include "ui/widgets/IconController.h"
#include "ui/widgets/OrthographicScaler.h"
#include "ui/widgets/ScaleSetup.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIButtonLoading.h"

namespace ZazeZode::UI {

void WidgetsRegistration::Register(Core::Registry& registry) {
    registry.Component<ScaleSetup>()
        .Component<OrthographicScaler>()
        .Component<UIButton>()
        .Component<UIButtonLoading>()
        .Component<AddressableImage>()
        .Component<IconController>();
}

}  // namespace ZazeZode::UI
