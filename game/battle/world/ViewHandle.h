#pragma once

#include <functional>
#include <utility>

namespace Tarnwell::Game::Battle {

// The handle of an instantiated view: releasing it destroys the view. Released once; an
// empty or released handle is ignored.
class ViewHandle {
public:
    ViewHandle() = default;
    explicit ViewHandle(std::function<void()> release) : release_(std::move(release)) {}

    bool IsValid() const { return static_cast<bool>(release_); }
    void Release() {
        std::function<void()> release = std::move(release_);
        release_ = nullptr;
        if (release) release();
    }

private:
    std::function<void()> release_;
};

}  // namespace Tarnwell::Game::Battle
