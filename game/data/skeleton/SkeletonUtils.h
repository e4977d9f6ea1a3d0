#pragma once
// Helpers over the skeletal-animation runtime: the marked points of a skeleton by name, the
// numbers read from slot and event names ("shot-2" is point 2 of the key "shot"), followers
// that keep an object on a point, and animations looked up by name.

#include <optional>
#include <string_view>
#include <vector>

#include "game/data/skeleton/SkeletonPoint.h"

namespace Platform {
class Node;
class Skeleton;
class SkeletonComponent;
class Slot;
class Transform;
struct AnimationData;
struct AnimationEvent;
}  // namespace Platform

namespace ZazeZode::Game {

class SkeletonUtils {
public:
    // The slot named exactly pointKey, as point 0; none when the skeleton has no such slot.
    static std::optional<SkeletonPoint> GetPoint(const Platform::Skeleton& skeleton,
                                                 std::string_view pointKey,
                                                 const Platform::Transform* root,
                                                 Platform::Vector3 scale);
    // Every slot whose name contains the key anywhere, in slot order, each with the number of
    // its name.
    static std::vector<SkeletonPoint> GetPoints(const Platform::Skeleton& skeleton,
                                                std::string_view pointKey,
                                                const Platform::Transform* root,
                                                Platform::Vector3 scale);

    static int GetId(const Platform::Slot& slot);
    static int GetId(const Platform::AnimationEvent& animationEvent);
    // The decimal number after the last hyphen; 0 without a hyphen or a number there.
    static int TryParseId(std::string_view text);

    // Whether the name contains the key (case-sensitive).
    static bool HasKey(const Platform::Slot& slot, std::string_view key);
    static bool HasKey(const Platform::AnimationEvent& animationEvent, std::string_view key);
    // Whether the component's skeleton has an animation of that name.
    static bool HasKey(const Platform::SkeletonComponent& animation, std::string_view key);

    // None for an empty key, a component without skeleton data, or a name it lacks.
    static const Platform::AnimationData* FindAnimation(
        const Platform::SkeletonComponent& animation, std::string_view key);
    // In seconds; 0 when there is no such animation.
    static float GetDuration(const Platform::SkeletonComponent& animation, std::string_view key);

    // Keeps the object on the point of that renderer; nothing for no point.
    static void CreatePointFollower(Platform::Node& node, const SkeletonPoint* point,
                                    Platform::SkeletonComponent& renderer);
    // Destroys the object's followers of that point (same slot and attachment names).
    static void RemovePointFollower(Platform::Node& node, const SkeletonPoint* point);
};

}  // namespace ZazeZode::Game
