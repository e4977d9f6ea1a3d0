#include "game/data/skeleton/SkeletonUtils.h"

#include <charconv>

#include "platform/engine/Node.h"
#include "platform/skeleton/AnimationEvent.h"
#include "platform/skeleton/PointFollower.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonComponent.h"

namespace ZazeZode::Game {

std::optional<SkeletonPoint> SkeletonUtils::GetPoint(const Platform::Skeleton& skeleton,
                                                     std::string_view pointKey,
                                                     const Platform::Transform* root,
                                                     Platform::Vector3 scale) {
    const Platform::Slot* slot = skeleton.FindSlot(pointKey);
    if (slot == nullptr) return std::nullopt;
    return SkeletonPoint(0, skeleton, slot, root, scale);
}

std::vector<SkeletonPoint> SkeletonUtils::GetPoints(const Platform::Skeleton& skeleton,
                                                    std::string_view pointKey,
                                                    const Platform::Transform* root,
                                                    Platform::Vector3 scale) {
    std::vector<SkeletonPoint> points;
    for (const Platform::Slot& slot : skeleton.Slots()) {
        if (HasKey(slot, pointKey)) points.emplace_back(GetId(slot), skeleton, &slot, root, scale);
    }
    return points;
}

int SkeletonUtils::GetId(const Platform::Slot& slot) {
    return TryParseId(slot.Data().name);
}

int SkeletonUtils::GetId(const Platform::AnimationEvent& animationEvent) {
    return animationEvent.data != nullptr ? TryParseId(animationEvent.Name()) : 0;
}

int SkeletonUtils::TryParseId(std::string_view text) {
    const std::size_t hyphen = text.rfind('-');
    if (hyphen == std::string_view::npos) return 0;
    const std::string_view last = text.substr(hyphen + 1);
    int id = 0;
    const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), id);
    if (error != std::errc() || end != last.data() + last.size() || last.empty()) return 0;
    return id;
}

bool SkeletonUtils::HasKey(const Platform::Slot& slot, std::string_view key) {
    return slot.Data().name.find(key) != std::string::npos;
}

bool SkeletonUtils::HasKey(const Platform::AnimationEvent& animationEvent, std::string_view key) {
    return animationEvent.data != nullptr && animationEvent.Name().find(key) != std::string::npos;
}

bool SkeletonUtils::HasKey(const Platform::SkeletonComponent& animation, std::string_view key) {
    return FindAnimation(animation, key) != nullptr;
}

const Platform::AnimationData* SkeletonUtils::FindAnimation(
    const Platform::SkeletonComponent& animation, std::string_view key) {
    if (key.empty() || !animation.Data()) return nullptr;
    return animation.Data()->FindAnimation(key);
}

float SkeletonUtils::GetDuration(const Platform::SkeletonComponent& animation,
                                 std::string_view key) {
    const Platform::AnimationData* found = FindAnimation(animation, key);
    return found != nullptr ? found->duration : 0.0f;
}

void SkeletonUtils::CreatePointFollower(Platform::Node& node, const SkeletonPoint* point,
                                        Platform::SkeletonComponent& renderer) {
    if (point == nullptr) return;
    auto& follower = node.AddComponent<Platform::PointFollower>();
    follower.SetSkeletonRenderer(&renderer);
    follower.SetSlotName(point->SlotName());
    follower.SetPointAttachmentName(point->AttachmentName());
}

void SkeletonUtils::RemovePointFollower(Platform::Node& node, const SkeletonPoint* point) {
    if (point == nullptr) return;
    for (Platform::PointFollower* follower : node.GetComponents<Platform::PointFollower>()) {
        if (follower->SlotName() == point->SlotName() &&
            follower->PointAttachmentName() == point->AttachmentName()) {
            Platform::Destroy(*follower);
        }
    }
}

}  // namespace ZazeZode::Game
