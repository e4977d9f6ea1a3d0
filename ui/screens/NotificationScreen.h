#pragma once

#include <deque>
#include <memory>

#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/screens/NotificationScreenParams.h"

namespace ZazeZode::UI {

// The framework's toast: each record slides its panel into view, stays `duration` seconds
// and slides away; records asked for meanwhile wait in a queue, and the screen closes itself
// when the queue runs empty. It never takes input, so touches reach the screens below. A
// hide (also by closing all screens) drops every waiting record.
class NotificationScreen final : public BaseScreenOf<NotificationScreenParams> {
    BUNKER_TYPE("ZazeZode.UI", NotificationScreen, "ZazeZode.UI")

public:
    Platform::ComponentRef<Platform::TextLabel> title;
    Platform::ComponentRef<Platform::TextLabel> description;
    Platform::ComponentRef<Platform::RectTransform> container;
    Platform::ComponentRef<Platform::RectTransform> mainContainer;
    float duration = 2.0F;
    float animationDuration = 0.25F;

    void VisitFields(Platform::FieldVisitor& fields) override;

    Platform::Task<> Show(bool fast) override;
    Platform::Task<> Hide(bool fast) override;

    void SetInfo();
    // The slide starts at this frame's late update, once the panel's size is final.
    void StartShowAnimation();
    void EndShowNotification();

    std::size_t QueueCount() const { return queueNotifications_.size(); }

protected:
    void LateUpdate(const Platform::FrameTime& time) override;
    void OnDisable() override;

private:
    void KillSequence();

    std::deque<std::shared_ptr<const NotificationScreenParams>> queueNotifications_;
    std::shared_ptr<Platform::Sequence> animationSequence_;
    bool startPending_ = false;
};

}  // namespace ZazeZode::UI
