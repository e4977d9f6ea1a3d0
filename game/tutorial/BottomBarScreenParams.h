/*
 * Carries one screen key from a tutorial step's JSON record to the action method that looks up the
 * matching bottom-bar button.
 */
#pragma once

#include <utility>

#include "core/keys/ScreenKey.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/ITutorialArgument.h"

namespace Tarnwell::UI::Tutorial {

// A step's argument: the screen that the wanted bottom-bar button opens.
class BottomBarScreenParams final : public ZazeZode::Modules::Tutorial::Screens::ITutorialArgument {
    BUNKER_TYPE("Tarnwell.UI.Tutorial", BottomBarScreenParams, "Tarnwell")

public:
    // Leaves the key value-initialised, ready for VisitFields to fill.
    BottomBarScreenParams() = default;
    explicit BottomBarScreenParams(ZazeZode::Core::ScreenKey value)
        : screenKey_(std::move(value)) {}

    const ZazeZode::Core::ScreenKey& ScreenKey() const { return screenKey_; }

    // The quoted name is the JSON field's, so it has to match the records rather than the member.
    void VisitFields(Platform::JsonFields& fields) { fields("ScreenKey", screenKey_); }

private:
    ZazeZode::Core::ScreenKey screenKey_{};
};

}  // namespace Tarnwell::UI::Tutorial
