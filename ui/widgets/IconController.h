#pragma once

#include <functional>
#include <memory>

#include "common/reactive/CancellationTokenHandler.h"
#include "common/utils/AsyncResult.h"
#include "platform/async/Task.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenManager.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::UI {

// An icon hidden behind a turning loader while a caller's function fetches its sprite. The
// newest SetIcon wins; a failed fetch leaves the loader turning.
class IconController : public Platform::Component {
    BUNKER_TYPE("ZazeZode.UI", IconController, "ZazeZode.UI")

public:
    using SpriteResult = Common::Utils::AsyncResult<std::shared_ptr<const Platform::Sprite>>;
    using SpriteLoader = std::function<Platform::Task<SpriteResult>()>;

    Platform::ComponentRef<Platform::CanvasImage> icon;
    Platform::ComponentRef<Platform::CanvasGroup> loaderCanvasGroup;
    Platform::ComponentRef<Platform::RectTransform> loaderTransform;
    Platform::ComponentRef<Platform::CanvasGroup> canvasGroup;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> SetIcon(SpriteLoader loader);

private:
    static Platform::Task<> Run(std::shared_ptr<IconController> self, SpriteLoader loader);

    Common::CancellationTokenHandler tokenHandler_;
    std::shared_ptr<Platform::TweenManager> tweens_;
};

}  // namespace ZazeZode::UI
