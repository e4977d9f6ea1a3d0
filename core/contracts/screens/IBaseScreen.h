#pragma once

#include <memory>

#include "core/contracts/screens/IScreenParams.h"
#include "core/keys/OrderKey.h"
#include "core/keys/ScreenKey.h"
#include "platform/async/Task.h"

namespace ZazeZode::Core {

// A screen as the screen system drives it. The accessors of the screen's view and its
// transform join once the object tree exists.
class IBaseScreen {
public:
    virtual ~IBaseScreen() = default;

    virtual Core::ScreenKey ScreenKey() const = 0;
    virtual Core::OrderKey OrderKey() const = 0;
    virtual bool IsShowed() const = 0;

    // Before every show; null when the screen was opened without a record.
    virtual void InjectParams(std::shared_ptr<const IScreenParams> params) = 0;
    virtual Platform::Task<> Prepare() = 0;
    virtual Platform::Task<> Show(bool fast) = 0;
    virtual Platform::Task<> Hide(bool fast) = 0;
    virtual Platform::Task<> OnFocused() = 0;
    virtual Platform::Task<> OnFocusLost() = 0;
};

}  // namespace ZazeZode::Core
