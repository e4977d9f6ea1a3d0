#include "platform/canvas/events/CanvasPointLocator.h"

#include "platform/canvas/Camera.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"

namespace Platform {

CanvasPointLocator::CanvasPointLocator(std::shared_ptr<SceneManager> scenes)
    : scenes_(std::move(scenes)) {}

Node* CanvasPointLocator::FindNode(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (std::size_t s = 0; s < scenes_->SceneCount(); ++s) {
        const Scene& scene = scenes_->SceneAt(s);
        for (std::size_t r = 0; r < scene.RootCount(); ++r) {
            Node& root = scene.Root(r);
            if (root.Name() != rootName) continue;
            Node* found = root.Find(rest);
            if (found != nullptr && found->ActiveInHierarchy()) return found;
        }
    }
    return nullptr;
}

std::optional<Vector2> CanvasPointLocator::Locate(std::string_view path) {
    Node* node = FindNode(path);
    if (node == nullptr) return std::nullopt;
    const RectTransform* rect = node->GetRectTransform();
    if (rect != nullptr && node->GetComponentInParent<Canvas>() != nullptr) {
        const std::array<Vector3, 4> corners = rect->GetWorldCorners();
        Vector2 sum;
        for (const Vector3& corner : corners) sum += Vector2{corner.x, corner.y};
        return sum / 4.0f;
    }
    const Camera* best = nullptr;
    for (std::size_t s = 0; s < scenes_->SceneCount(); ++s) {
        const Scene& scene = scenes_->SceneAt(s);
        for (std::size_t r = 0; r < scene.RootCount(); ++r) {
            for (Camera* camera : scene.Root(r).GetComponentsInChildren<Camera>()) {
                if (!camera->IsActiveAndEnabled() || camera->TargetTexture()) continue;
                if (best == nullptr || camera->Depth() < best->Depth()) best = camera;
            }
        }
    }
    if (best == nullptr) return std::nullopt;
    const Vector3 screen = best->WorldToScreenPoint(node->GetTransform().Position());
    return Vector2{screen.x, screen.y};
}

bool CanvasPointLocator::IsReady(std::string_view path) {
    Node* node = FindNode(path);
    if (node == nullptr) return false;
    const GroupState state = CanvasGroup::StateOf(*node);
    return state.interactable && state.blocksRaycasts && Locate(path).has_value();
}

}  // namespace Platform
