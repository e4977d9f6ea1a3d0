#pragma once

#include <memory>

#include "common/device/SoftwareKeyboardAreaUtil.h"
#include "platform/engine/Component.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/IKeyboardHeightSource.h"

namespace ZazeZode::UI {

// Reads the on-screen keyboard's height once a frame and publishes its share of the
// screen's height when it changes. A desktop has no such keyboard: the share stays 0.
class KeyboardHeightWatcher : public Platform::Component, public IKeyboardHeightSource {
    BUNKER_TYPE("ZazeZode.UI", KeyboardHeightWatcher, "ZazeZode.UI")

public:
    void Inject(Platform::IObjectResolver& resolver) override;

    float HeightRatio() const override { return ratio_; }
    Platform::Observable<float> OnKeyboardHeightRatioChanged() const override {
        return changed_.AsObservable();
    }

    // Publishes the share when it differs from the last one.
    void SetHeightRatio(float ratio);

protected:
    void Update(const Platform::FrameTime& time) override;

private:
    std::shared_ptr<Common::SoftwareKeyboardAreaUtil> keyboard_;
    float ratio_ = 0.0F;
    Platform::Subject<float> changed_;
};

}  // namespace ZazeZode::UI
