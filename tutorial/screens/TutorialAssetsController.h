#pragma once

#include <memory>
#include <vector>

#include "platform/assets/AssetManager.h"
#include "platform/async/Task.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/TutorialsConfig.h"
#include "tutorial/screens/BaseTutorialPointerAnimation.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// What the overlay takes from the tutorial's config once: the hand view, made under
// pointerContainer, and the dialog box's image. The run's one font serves the texts.
class TutorialAssetsController final : public Platform::Component {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", TutorialAssetsController,
                "ZazeZode.Modules.Tutorial")

public:
    Platform::NodeRef pointerContainer;
    Platform::ComponentRef<Platform::CanvasImage> dialogBackground;
    std::vector<Platform::ComponentRef<Platform::TextLabel>> texts;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // A hand view that fails to load leaves the animation null.
    Platform::Task<> Init();
    void Dispose();

    BaseTutorialPointerAnimation* TutorialPointerAnimation() const {
        return pointerAnimation_.Get();
    }

private:
    std::shared_ptr<TutorialsConfig> config_;
    std::shared_ptr<Platform::AssetManager> assets_;
    std::weak_ptr<Platform::IObjectResolver> resolver_;
    Platform::Node* pointerView_ = nullptr;
    Platform::ComponentRef<BaseTutorialPointerAnimation> pointerAnimation_;
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
