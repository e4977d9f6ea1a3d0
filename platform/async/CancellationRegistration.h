#pragma once
// A callback registered on a cancellation token; destroying or disposing the registration
// removes the callback if it has not run. Main thread only.

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/async/CancellationState.h"

namespace Platform {

class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<Internal::CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    CancellationRegistration(CancellationRegistration&& other) noexcept
        : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept {
        if (this != &other) {
            Dispose();
            state_ = std::move(other.state_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }

    void Dispose() {
        if (id_ == 0) return;
        if (std::shared_ptr<Internal::CancellationState> state = state_.lock()) state->Remove(id_);
        state_.reset();
        id_ = 0;
    }

private:
    std::weak_ptr<Internal::CancellationState> state_;
    std::uint64_t id_ = 0;
};

}  // namespace Platform
