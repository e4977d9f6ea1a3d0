#include "platform/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/async/MainLoop.h"
#include "platform/log/Log.h"

namespace Platform {

NullAudioDevice::NullAudioDevice(std::shared_ptr<AudioMixer> mixer)
    : mixer_(std::move(mixer)), block_(static_cast<std::size_t>(kBlockFrames) * 2) {}

bool NullAudioDevice::Start() {
    if (following_) return true;
    MainLoop* loop = MainLoop::TryCurrent();
    if (loop == nullptr) {
        Log::Warning(LogTag("NullAudioDevice") + "No main loop to follow; advance it by hand");
        return false;
    }
    following_ = std::make_shared<NullAudioDevice*>(this);
    FollowNextFrame(*loop, following_);
    return true;
}

void NullAudioDevice::Stop() {
    following_.reset();
}

void NullAudioDevice::FollowNextFrame(MainLoop& loop, std::weak_ptr<NullAudioDevice*> following) {
    loop.ScheduleNextFrame([&loop, following = std::move(following)]() mutable {
        std::shared_ptr<NullAudioDevice*> device = following.lock();
        if (!device) return;  // stopped or destroyed
        (*device)->Advance(loop.UnscaledDeltaTime());
        FollowNextFrame(loop, std::move(following));
    });
}

void NullAudioDevice::Advance(double seconds) {
    if (!(seconds > 0.0)) return;
    time_ += seconds;
    const auto target = static_cast<std::uint64_t>(std::floor(time_ * mixer_->SampleRate() + 1e-6));
    while (framesRendered_ < target) {
        const int frames =
            static_cast<int>(std::min<std::uint64_t>(target - framesRendered_, kBlockFrames));
        if (capture_) {
            mixer_->Mix(block_.data(), frames);
            captured_.insert(captured_.end(), block_.begin(), block_.begin() + frames * 2);
        } else {
            // Nothing is kept: only the sources' progress matters.
            mixer_->Advance(frames);
        }
        framesRendered_ += static_cast<std::uint64_t>(frames);
    }
}

}  // namespace Platform
