#pragma once

#include <string>
#include <utility>

#include "core/contracts/screens/IScreenParams.h"

namespace ZazeZode::UI {

// One toast of the notification screen.
struct NotificationScreenParams final : Core::IScreenParams {
    NotificationScreenParams(std::string title, std::string description)
        : Title(std::move(title)), Description(std::move(description)) {}

    std::string Title;
    std::string Description;
};

}  // namespace ZazeZode::UI
