#pragma once

#include <memory>
#include <string>

#include "game/data/merge/components/MergeItemViewComponent.h"
#include "platform/async/Task.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {
class AddressableLoader;
}

namespace Tarnwell::Game::UI::Main {

// A board item kind in the UI: its picture as a skeletal animation or as an image, as its
// board view says. Each Init replaces the picture of the one before. The pictures come from
// the board's loader and stay in its cache, so the widget holds no load of its own.
class UIItemViewController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", UIItemViewController, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::SkeletonGraphic> skeletonGraphic;
    Platform::ComponentRef<Platform::CanvasImage> image;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // None hides both views. match sizes the skeleton's rect to its bounds.
    Platform::Task<> Init(const ZazeZode::Game::MergeItemViewComponent* component,
                          bool matchRectTransformWithBounds);
    // Loops a named animation of the skeleton; a name it lacks changes nothing.
    void SetAnimation(const std::string& animationName);
    void SetColor(Platform::ColorF color);

protected:
    void OnDestroy() override;

private:
    static Platform::Task<> Run(std::shared_ptr<UIItemViewController> self,
                                ZazeZode::Game::MergeItemViewComponent component, bool match);
    void Show(bool skeletal);

    std::shared_ptr<Board::AddressableLoader> addressableLoader_;
    int initCount_ = 0;
};

}  // namespace Tarnwell::Game::UI::Main
