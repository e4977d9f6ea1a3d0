#pragma once

namespace Tarnwell::Game::Board {

// On the message bus when the item of a feed preview leaves the bunker.
struct FeedPreviewEnded {
    friend bool operator==(const FeedPreviewEnded&, const FeedPreviewEnded&) = default;
};

}  // namespace Tarnwell::Game::Board
