#pragma once
// A burst of particles: each child with a sprite renderer is one particle, whose local
// position at rest is where it ends. Play shows the children at the centre and moves each
// out to its rest point over the main duration, scaling from startScale to endScale and
// fading out; then they are hidden. Runs on game time; nothing is allocated once played.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Vector3.h"
#include "platform/types/TypeName.h"

namespace Platform {

class SpriteRenderer;

class ParticleSystem final : public Component {
    BUNKER_TYPE("Platform", ParticleSystem, "Platform")

public:
    void VisitFields(FieldVisitor& fields) override {
        fields("duration", duration_)("startScale", startScale_)("endScale", endScale_);
    }

    // The main duration, in seconds.
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool IsPlaying() const { return playing_; }

    void Play();
    void Stop();
    // Moves the particles on; Update calls it with the frame's game time.
    void Advance(double seconds);

protected:
    void Update(const FrameTime& time) override;

private:
    struct Particle {
        SpriteRenderer* renderer = nullptr;
        Vector3 rest;
        Vector3 scale;
    };

    void Gather();
    void Apply(double fraction);

    float duration_ = 1.0f;
    float startScale_ = 1.0f;
    float endScale_ = 0.3f;
    std::vector<Particle> particles_;
    bool gathered_ = false;
    bool playing_ = false;
    double elapsed_ = 0.0;
};

}  // namespace Platform
