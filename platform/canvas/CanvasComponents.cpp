#include "platform/canvas/CanvasComponents.h"

#include "platform/canvas/Camera.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/InvertedMask.h"
#include "platform/canvas/ParticleSystem.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/SpriteRenderer.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/VirtualCamera.h"
#include "platform/canvas/WorldText.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/InputField.h"
#include "platform/canvas/controls/ScrollRect.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/canvas/controls/Toggle.h"
#include "platform/engine/ComponentRegistry.h"

namespace Platform {

void RegisterCanvasComponents(ComponentRegistry& registry) {
    registry.Register<Canvas>();
    registry.Register<CanvasScaler>();
    registry.Register<CanvasGroup>();
    registry.Register<CanvasImage>();
    registry.Register<TextLabel>();
    registry.Register<RawImage>();
    registry.Register<RectMask>();
    registry.Register<InvertedMask>();
    registry.Register<SpriteRenderer>();
    registry.Register<ParticleSystem>();
    registry.Register<WorldText>();
    registry.Register<Camera>();
    registry.Register<VirtualCamera>();
    registry.Register<Button>();
    registry.Register<Toggle>();
    registry.Register<Slider>();
    registry.Register<ScrollRect>();
    registry.Register<InputField>();
}

}  // namespace Platform
