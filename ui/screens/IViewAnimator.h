#pragma once

#include <optional>
#include <string>

namespace ZazeZode::UI {

// The animator of a screen's view, as the screen drives its show and hide clips: triggers,
// float parameters, the clips it has and the state it is in. A view without one fades.
class IViewAnimator {
public:
    virtual ~IViewAnimator() = default;

    // The length in seconds of the clip of that name; none when the animator has no such clip.
    virtual std::optional<float> ClipLength(const std::string& clip) const = 0;
    virtual void SetFloat(const std::string& parameter, float value) = 0;
    virtual void SetTrigger(const std::string& trigger) = 0;
    virtual std::string CurrentStateName(int layer) const = 0;
};

}  // namespace ZazeZode::UI
