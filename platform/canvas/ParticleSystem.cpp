#include "platform/canvas/ParticleSystem.h"

#include <algorithm>

#include "platform/canvas/SpriteRenderer.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace Platform {

void ParticleSystem::Gather() {
    gathered_ = true;
    Node& node = GetNode();
    particles_.reserve(node.ChildCount());
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        auto* renderer = child.GetComponent<SpriteRenderer>();
        if (renderer == nullptr) continue;
        const Transform& transform = child.GetTransform();
        particles_.push_back({renderer, transform.LocalPosition(), transform.LocalScale()});
    }
}

void ParticleSystem::Play() {
    if (!gathered_) Gather();
    elapsed_ = 0.0;
    playing_ = true;
    for (const Particle& particle : particles_) particle.renderer->GetNode().SetActive(true);
    Apply(0.0);
}

void ParticleSystem::Stop() {
    playing_ = false;
    for (const Particle& particle : particles_) particle.renderer->GetNode().SetActive(false);
}

void ParticleSystem::Advance(double seconds) {
    if (!playing_) return;
    elapsed_ += seconds;
    if (duration_ <= 0.0f || elapsed_ >= duration_) {
        Stop();
        return;
    }
    Apply(elapsed_ / duration_);
}

void ParticleSystem::Update(const FrameTime& time) {
    Advance(time.deltaTime);
}

void ParticleSystem::Apply(double fraction) {
    const auto f = static_cast<float>(fraction);
    const float out = 1.0f - (1.0f - f) * (1.0f - f);
    const float size = startScale_ + (endScale_ - startScale_) * f;
    const float alpha = 1.0f - f * f;
    for (const Particle& particle : particles_) {
        Transform& transform = particle.renderer->GetNode().GetTransform();
        transform.SetLocalPosition({particle.rest.x * out, particle.rest.y * out, particle.rest.z});
        transform.SetLocalScale({particle.scale.x * size, particle.scale.y * size, 1.0f});
        ColorF color = particle.renderer->GetColor();
        color.a = alpha;
        particle.renderer->SetColor(color);
    }
}

}  // namespace Platform
