#pragma once
// Whether generated art is painted on the main loop's worker pool instead of on the thread
// that loads it. A sprite load started while it is on completes at a later frame, and loads
// that start together paint side by side; off (the default), a load of generated art
// completes at once. Start-up turns it on only while it asks for the art its first screens
// name, behind the loader, and waits for Idle() before it builds them. Main thread only.

#include <cstddef>

namespace Platform {

class ArtPaintingPool {
public:
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }

    // Paintings handed to the workers and not back yet.
    std::size_t Pending() const { return pending_; }
    bool Idle() const { return pending_ == 0; }

    // Kept by each painting while it runs on the workers.
    class Ticket {
    public:
        explicit Ticket(ArtPaintingPool& pool) : pool_(&pool) { ++pool_->pending_; }
        ~Ticket() { --pool_->pending_; }
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;

    private:
        ArtPaintingPool* pool_;
    };

private:
    bool enabled_ = false;
    std::size_t pending_ = 0;
};

}  // namespace Platform
