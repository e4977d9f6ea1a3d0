#pragma once

#include "platform/canvas/CanvasGroup.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/TweenManager.h"

namespace ZazeZode::UI {

// How a sheet with a text field makes room for the on-screen keyboard, given its height as
// a share r of the screen: the field's root rises to max(0, h·r − offset·r), h being the
// root's own height; in portrait the action button's container rises to max(0, h·r) while
// its group fades out and takes no touches, and fades back (taking touches again) once the
// moves have settled, after twice the move's time on the unscaled clock.
struct KeyboardAvoidance {
    struct Timing {
        // Seconds of each move, eased in and out.
        double transitionStep = 0.2;
        // Seconds of each fade of the button's group.
        double fadeStep = 0.1;
    };

    // Without tweens everything is placed at once. A running move of either container is
    // stopped first; the button's container and group are optional.
    static void Follow(Platform::TweenManager* tweens, Platform::RectTransform& root,
                       Platform::RectTransform* buttonContainer, Platform::CanvasGroup* buttonGroup,
                       float ratio, float keyboardOffset, bool portrait, Timing timing,
                       bool atOnce = false);

    static float RootY(float rootHeight, float ratio, float keyboardOffset);
    static float ButtonY(float rootHeight, float ratio);
};

}  // namespace ZazeZode::UI
