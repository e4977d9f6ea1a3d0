#pragma once
// The board alert: one panel with a text and an icon that fades in, stays and fades out for
// every BlackAlertInfo published on the message bus. A new alert replaces the shown one and
// restarts the fade from the current alpha.

#include <memory>
#include <optional>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/reactive/Disposable.h"
#include "platform/tween/Tween.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"

namespace Platform {
class MessageBus;
class TweenManager;
}  // namespace Platform

namespace Tarnwell::Game::Board {

class BlackAlert final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", BlackAlert, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::CanvasGroup> notFeedAlert;
    Platform::ComponentRef<Platform::TextLabel> alertText;
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> icon;
    float fadeDuration = 0.2f;
    float showDuration = 0.8f;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Not awaited by the bus; the icon loads first.
    Platform::Task<> Show(std::string text, std::optional<Platform::AssetReference> assetReference);

    const std::string& ShownText() const;
    bool IsShowing() const { return sequence_ && sequence_->IsActive(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::MessageBus> bus_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    std::shared_ptr<Platform::Tween> sequence_;
    Platform::Disposable alerts_;
};

}  // namespace Tarnwell::Game::Board
