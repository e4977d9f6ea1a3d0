#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/contracts/screens/IScreenParams.h"

namespace ZazeZode::UI {

// The error alert's record: empty texts show the alert's default terms.
struct ErrorScreenParam final : Core::IScreenParams {
    explicit ErrorScreenParam(std::string title = "", std::string description = "",
                              std::string acceptButtonText = "",
                              std::function<void()> clickHandler = {})
        : Title(std::move(title)),
          Description(std::move(description)),
          AcceptButtonText(std::move(acceptButtonText)),
          ClickHandler(std::move(clickHandler)) {}

    std::string Title;
    std::string Description;
    std::string AcceptButtonText;
    std::function<void()> ClickHandler;
};

}  // namespace ZazeZode::UI
