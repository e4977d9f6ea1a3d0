#include "ui/widgets/WidgetsComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/widgets/AddressableImage.h"
#include "ui/widgets/CustomGridLayoutGroup.h"
#include "ui/widgets/ErrorInputView.h"
#include "ui/widgets/GradientImage.h"
#include "ui/widgets/IconController.h"
#include "ui/widgets/KeyboardHeightWatcher.h"
#include "ui/widgets/KeyboardUtility.h"
#include "ui/widgets/LocalizedLabel.h"
#include "ui/widgets/MultiGradientImage.h"
#include "ui/widgets/OrthographicScaler.h"
#include "ui/widgets/ScaleSetup.h"
#include "ui/widgets/SimpleErrorView.h"
#include "ui/widgets/SimpleTextEntry.h"
#include "ui/widgets/StateExtendedInputField.h"
#include "ui/widgets/TermText.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIButtonLoading.h"
#include "ui/widgets/layout/HorizontalLayoutGroup.h"
#include "ui/widgets/layout/SmoothGridLayoutGroup.h"
#include "ui/widgets/layout/SmoothLayoutElement.h"
#include "ui/widgets/layout/SmoothVerticalLayoutGroup.h"
#include "ui/widgets/safearea/BottomSafeAreaNegativeOffsetWithScale.h"
#include "ui/widgets/safearea/BottomSafeAreaNegativePosWithScale.h"
#include "ui/widgets/safearea/BottomSafeAreaOffsetWithScale.h"
#include "ui/widgets/safearea/SafeAreaLayoutElementSize.h"
#include "ui/widgets/safearea/SafeAreaLayoutGroup.h"
#include "ui/widgets/safearea/SafeAreaOffset.h"
#include "ui/widgets/safearea/SafeAreaPos.h"
#include "ui/widgets/safearea/SafeAreaSize.h"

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
    registry.Register<LocalizedLabel>();
    registry.Register<SafeAreaOffset>();
    registry.Register<SafeAreaNegativeOffset>();
    registry.Register<SafeAreaPos>();
    registry.Register<SafeAreaNegativePos>();
    registry.Register<SafeAreaSize>();
    registry.Register<SafeAreaNegativeSize>();
    registry.Register<SafeAreaLayoutGroup>();
    registry.Register<SafeAreaNegativeLayoutGroup>();
    registry.Register<SafeAreaLayoutElementSize>();
    registry.Register<SafeAreaNegativeLayoutElementSize>();
    registry.Register<BottomSafeAreaOffsetWithScale>();
    registry.Register<BottomSafeAreaNegativeOffsetWithScale>();
    registry.Register<BottomSafeAreaNegativePosWithScale>();
    registry.Register<CustomGridLayoutGroup>();
    registry.Register<Utility::SmoothLayout::HorizontalLayoutGroup>();
    registry.Register<Utility::SmoothLayout::SmoothVerticalLayoutGroup>();
    registry.Register<Utility::SmoothLayout::SmoothGridLayoutGroup>();
    registry.Register<Utility::SmoothLayout::SmoothLayoutElement>();
    registry.Register<SimpleTextEntry>();
    registry.Register<SimpleErrorView>();
    registry.Register<KeyboardHeightWatcher>();
    registry.Register<TermText>();
}

}  // namespace ZazeZode::UI
