#pragma once

#include <memory>

#include "core/contracts/screens/IScreenCalculator.h"
#include "platform/canvas/DeviceScreen.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/Rect.h"
#include "platform/engine/RectTransform.h"

namespace ZazeZode::UI {

// The base of the components that keep a view clear of the screen's unsafe areas (notches,
// rounded corners, the gesture bar). At its first injection it reads the screen's safe area
// once, makes the side insets equal to the larger of the two, turns them from screen pixels
// into canvas units of the screen's layer (the injected IScreenCalculator) and hands them to
// UpdatePaddings, which adds them to one value of the view. A later change of the safe area
// is not followed; ForceUpdateSafeArea adds the current insets once more.
class SafeAreaElement : public Platform::Component {
public:
    // Extra divisor of the insets; 0 counts as 1.
    float scaleFactor = 1.0F;
    // Multiplies the bottom inset only.
    float bottomSafeAreaFactor = 1.0F;

    void VisitFields(Platform::FieldVisitor& fields) override;
    // The screen calculator and the screen from the container; the insets are applied at the
    // first injection only.
    void Inject(Platform::IObjectResolver& resolver) override;

    void ForceUpdateSafeArea() { UpdateSafeArea(); }

    // In canvas units.
    float TopOffset() const;
    float BottomOffset() const;
    float LeftOffset() const;
    float RightOffset() const;
    // The symmetric safe area last read, in pixels.
    const Platform::Rect& SafeArea() const { return safeArea_; }

protected:
    virtual void UpdatePaddings() = 0;
    Platform::RectTransform& Rect() const { return *GetNode().GetRectTransform(); }

private:
    void UpdateSafeArea();
    Platform::Vector2 ScreenSize() const;

    std::shared_ptr<Core::IScreenCalculator> screenCalculator_;
    std::shared_ptr<Platform::DeviceScreen> screen_;
    Platform::Rect safeArea_;
    float calcScaleFactor_ = 0.0F;
    bool isInject_ = false;
};

}  // namespace ZazeZode::UI
