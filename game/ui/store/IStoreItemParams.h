#pragma once

namespace Tarnwell::Game::UI {

// The parameters a store card is started with.
class IStoreItemParams {
public:
    virtual ~IStoreItemParams() = default;
};

}  // namespace Tarnwell::Game::UI
