#pragma once

#include <optional>
#include <string>

#include "platform/assets/AssetReference.h"

namespace Tarnwell::Game::Board {

// A short board alert (a full storage, a full bunker, a blocked feed): its text, already
// localised, and its icon by address, if any. Published on the message bus.
struct BlackAlertInfo {
    std::string Text;
    std::optional<Platform::AssetReference> AssetReference;

    friend bool operator==(const BlackAlertInfo&, const BlackAlertInfo&) = default;
};

}  // namespace Tarnwell::Game::Board
