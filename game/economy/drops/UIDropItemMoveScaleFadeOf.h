/*
 * Connects a pooled view to its computed flight. CreateSequence copies the burst's data into
 * flight_ with a random scatter point and returns the length; Render then applies the pose for a
 * given time to the node and its canvas group. CreateSequence therefore has to run before Render
 * for each new flight, and the pool hooks reset the look between flights.
 */
#pragma once

#include <cmath>
#include <numbers>

#include "common/random/RandomUtils.h"
#include "game/economy/drops/BaseDropItem.h"
#include "game/economy/drops/MoveScaleFadeFlight.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace ZazeZode::Modules::DropItems {

// A drop view that pops out, scatters, waits and flies to its data's target, scaling up and
// fading out on the way. T is a UIDropItemMoveScaleFadeData.
template <class T>
class UIDropItemMoveScaleFadeOf : public BaseDropItemOf<T> {
public:
    // The view's alpha; the node's own group when not set.
    Platform::ComponentRef<Platform::CanvasGroup> canvasGroup;

    void VisitFields(Platform::FieldVisitor& fields) override {
        fields("canvasGroup", canvasGroup);
    }

    void Init() override {
        BaseDropItem::Init();
        // A group assigned in the template wins. If the node has none either, SetAlpha does
        // nothing and the view moves and scales without fading.
        if (!canvasGroup)
            canvasGroup = this->GetNode().template GetComponent<Platform::CanvasGroup>();
        SetAlpha(0.0f);
    }

    // Zero scale matters as much as zero alpha: OnDataInjected raises the alpha again, and the
    // scale then keeps the item unseen until its flight starts.
    void OnTakenFromPool() override {
        SetAlpha(0.0f);
        this->GetNode().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }

    void OnReturnedToPool() override {
        SetAlpha(0.0f);
        this->GetNode().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }

    const MoveScaleFadeFlight& Flight() const { return flight_; }

protected:
    void OnDataInjected() override {
        if (const T* data = this->Data()) {
            // Places the view at the spawn point right away, because Render does not touch the
            // node while the start delay runs.
            this->GetNode().GetTransform().SetPosition(data->SpawnPosition);
        }
        SetAlpha(1.0f);
    }

    // The two delays act differently: delaySpawn holds back the whole flight, while addDelay
    // lengthens the stop at the scatter point. With default data, a delaySpawn of 0.1 and an
    // addDelay of 0.05 give 0.1 + 1.05 = 1.15 seconds. Without data the length is 0.
    double CreateSequence(int /*itemIndex*/, float delaySpawn, float addDelay) override {
        const T* data = this->Data();
        if (data == nullptr) return 0.0;
        auto& random = Common::RandomUtils::Random();
        const double angle = Common::RandomUtils::NextDouble(random, 0.0, 2.0 * std::numbers::pi);
        const double distance = Common::RandomUtils::NextDouble(random, 0.0, data->CircleRadius);
        flight_.spawn = data->SpawnPosition;
        // Turns the angle and distance into an offset from the spawn point: an angle of pi / 2 and
        // a distance of 100 add 100 to y and practically nothing to x.
        flight_.scatter = {data->SpawnPosition.x + static_cast<float>(std::cos(angle) * distance),
                           data->SpawnPosition.y + static_cast<float>(std::sin(angle) * distance),
                           0.0f};
        flight_.target = data->TargetPosition;
        flight_.delaySpawn = delaySpawn;
        // This wait also pushes back the fade, so items with different addDelay values still fade
        // at the same point of their flight.
        flight_.waitBeforeMove = data->DelayBeforeMove + addDelay;
        flight_.moveDuration = data->MoveDuration;
        flight_.scaleDuration = data->ScaleDuration;
        flight_.pauseFade = data->PauseFade;
        flight_.fadeDuration = data->FadeDuration;
        return flight_.Duration();
    }

    void Render(double elapsed) override {
        // Skipping the early frames leaves the placement and zero scale from the earlier hooks in
        // force.
        if (!flight_.Started(elapsed)) return;
        const MoveScaleFadeFlight::Pose pose = flight_.Evaluate(elapsed);
        Platform::Transform& transform = this->GetNode().GetTransform();
        transform.SetPosition(pose.position);
        transform.SetLocalScale({pose.scale, pose.scale, pose.scale});
        SetAlpha(pose.alpha);
    }

private:
    void SetAlpha(float alpha) {
        if (Platform::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(alpha);
    }

    MoveScaleFadeFlight flight_;
};

}  // namespace ZazeZode::Modules::DropItems
