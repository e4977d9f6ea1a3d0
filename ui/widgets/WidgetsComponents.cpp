#include "ui/widgets/WidgetsComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/widgets/AddressableImage.h"
#include "ui/widgets/ErrorInputView.h"
#include "ui/widgets/GradientImage.h"
#include "ui/widgets/IconController.h"
#include "ui/widgets/KeyboardUtility.h"
#include "ui/widgets/MultiGradientImage.h"
#include "ui/widgets/OrthographicScaler.h"
#include "ui/widgets/ScaleSetup.h"
#include "ui/widgets/StateExtendedInputField.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIButtonLoading.h"

namespace ZazeZode::UI {

void RegisterWidgetsComponents(Platform::ComponentRegistry& registry) {
    registry.Register<ScaleSetup>();
    registry.Register<OrthographicScaler>();
    registry.Register<UIButton>();
    registry.Register<UIButtonLoading>();
    registry.Register<AddressableImage>();
    registry.Register<IconController>();
    registry.Register<GradientImage>();
    registry.Register<MultiGradientImage>();
    registry.Register<StateExtendedInputField>();
    registry.Register<ErrorInputView>();
    registry.Register<KeyboardUtility>();
}

}  // namespace ZazeZode::UI
