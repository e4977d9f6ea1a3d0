#include "ui/widgets/WidgetsRegistration.h"

#include "ui/widgets/AddressableImage.h"
#include "ui/widgets/CustomGridLayoutGroup.h"
#include "ui/widgets/ErrorInputView.h"
#include "ui/widgets/GradientImage.h"
#include "ui/widgets/IconController.h"
#include "ui/widgets/KeyboardUtility.h"
#include "ui/widgets/LocalizedLabel.h"
#include "ui/widgets/MultiGradientImage.h"
#include "ui/widgets/OrthographicScaler.h"
#include "ui/widgets/ScaleSetup.h"
#include "ui/widgets/StateExtendedInputField.h"
#include "ui/widgets/TermText.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIButtonLoading.h"
#include "ui/widgets/VirtualCameraOrthographicScaler.h"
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

void WidgetsRegistration::Register(Core::Registry& registry) {
    registry.Component<ScaleSetup>()
        .Component<OrthographicScaler>()
        .Component<VirtualCameraOrthographicScaler>()
        .Component<UIButton>()
        .Component<UIButtonLoading>()
        .Component<AddressableImage>()
        .Component<IconController>()
        .Component<GradientImage>()
        .Component<MultiGradientImage>()
        .Component<StateExtendedInputField>()
        .Component<ErrorInputView>()
        .Component<KeyboardUtility>()
        .Component<LocalizedLabel>()
        .Component<SafeAreaOffset>()
        .Component<SafeAreaNegativeOffset>()
        .Component<SafeAreaPos>()
        .Component<SafeAreaNegativePos>()
        .Component<SafeAreaSize>()
        .Component<SafeAreaNegativeSize>()
        .Component<SafeAreaLayoutGroup>()
        .Component<SafeAreaNegativeLayoutGroup>()
        .Component<SafeAreaLayoutElementSize>()
        .Component<SafeAreaNegativeLayoutElementSize>()
        .Component<BottomSafeAreaOffsetWithScale>()
        .Component<BottomSafeAreaNegativeOffsetWithScale>()
        .Component<BottomSafeAreaNegativePosWithScale>()
        .Component<CustomGridLayoutGroup>()
        .Component<Utility::SmoothLayout::HorizontalLayoutGroup>()
        .Component<Utility::SmoothLayout::SmoothVerticalLayoutGroup>()
        .Component<Utility::SmoothLayout::SmoothGridLayoutGroup>()
        .Component<Utility::SmoothLayout::SmoothLayoutElement>()
        .Component<TermText>();
}

}  // namespace ZazeZode::UI
