#pragma once

namespace Tarnwell::Game::Board {

// The hovering item left the bunker.
struct FeedPreviewEnded {
    friend bool operator==(const FeedPreviewEnded&, const FeedPreviewEnded&) = default;
};

}  // namespace Tarnwell::Game::Board
