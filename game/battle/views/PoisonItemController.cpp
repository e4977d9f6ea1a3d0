/*
 * Plays the poison alert in two phases worked out from the elapsed time, with ticking_ marking the
 * one-way step between them. Reset takes the tick count from the payload and shows the main mark;
 * Animate blinks that mark, swaps it for the tick mark and wobbles this until count_ loops have
 * passed. Only the second phase goes through Scaled.
 */
#include "game/battle/views/PoisonItemController.h"

#include <cmath>

#include "game/battle/views/AlertMotion.h"
#include "game/battle/views/PoisonTickInfo.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::Battle {

using namespace AlertMotion;

namespace {

// By its canvas group's alpha when it has one: switching a node on or off makes lists.
void SetShown(Platform::Node* node, bool shown) {
    if (node == nullptr) return;
    if (auto* group = node->GetComponent<Platform::CanvasGroup>()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
    } else {
        node->SetActive(shown);
    }
}

}  // namespace

void PoisonItemController::VisitFields(Platform::FieldVisitor& fields) {
    BattleEffectItem::VisitFields(fields);
    fields("mainObject", mainObject)("tickObject", tickObject);
    fields("fadeDuration", fadeDuration)("loopsCount", loopsCount);
    fields("rotateDuration", rotateDuration)("backRotateDuration", backRotateDuration);
    fields("tickInterval", tickInterval);
}

bool PoisonItemController::Reset(const EffectInfo* effectInfo) {
    const auto* ticks = dynamic_cast<const PoisonTickInfo*>(effectInfo);
    // Without a PoisonTickInfo there is no count to play, so the item refuses before it changes
    // any state.
    if (ticks == nullptr) return false;
    count_ = ticks->Count;
    ticking_ = false;
    SetShown(tickObject.Get(), false);
    SetShown(mainObject.Get(), true);
    return true;
}

bool PoisonItemController::Animate(float elapsed) {
    // Phase one keeps its own time at every battle speed.
    const float blink = 2.0f * fadeDuration;
    // With the defaults a blink takes 0.4 s and three of them make a first phase of 1.2 s; a
    // negative loopsCount counts as none.
    const float first = blink * static_cast<float>(loopsCount > 0 ? loopsCount : 0);
    if (elapsed < first) {
        Rise(elapsed, duration);
        // Each blink fades out, then in: at 0.5 s within is 0.1, halfway through the second
        // blink's fade-out.
        const float within = std::fmod(elapsed, blink);
        SetAlpha(within < fadeDuration ? 1.0f - Step(within, fadeDuration)
                                       : Step(within - fadeDuration, fadeDuration));
        return true;
    }
    // The last frame of the blink may have left the alpha partway, so it is made full for the tick
    // mark.
    SetAlpha(1.0f);
    if (!ticking_) {
        ticking_ = true;
        SetShown(mainObject.Get(), false);
        SetShown(tickObject.Get(), true);
    }
    const float shake = Scaled(rotateDuration) * 0.5f;
    const float back = Scaled(backRotateDuration);
    const float pause = Scaled(static_cast<float>(tickInterval));
    // Before scaling, the defaults give 2 * 0.125 + 0.05 + 3 = 3.3 s per tick, so a count of 2
    // ends 6.6 s after the first phase.
    const float loop = 2.0f * shake + back + pause;
    const float t = elapsed - first;
    Platform::Node* tick = tickObject.Get();
    // A loop of no length has to end here, before fmod divides by it.
    if (!(loop > 0.0f) || t >= loop * static_cast<float>(count_)) {
        if (tick != nullptr) tick->GetTransform().SetLocalRotation(0.0f);
        return false;
    }
    const float within = std::fmod(t, loop);
    // Stays 0 through the back and pause parts of the loop, so the mark stands upright between
    // wobbles.
    float degrees = 0.0f;
    if (within < shake) {
        degrees = Shake(within, shake, Platform::Vector3(0.0f, 0.0f, -45.0f), 10, 90.0f, Seed()).z;
    } else if (within < 2.0f * shake) {
        degrees =
            Shake(within - shake, shake, Platform::Vector3(0.0f, 0.0f, 45.0f), 10, 90.0f, Seed()).z;
    }
    if (tick != nullptr) tick->GetTransform().SetLocalRotation(degrees);
    return true;
}

}  // namespace Tarnwell::Game::Battle
