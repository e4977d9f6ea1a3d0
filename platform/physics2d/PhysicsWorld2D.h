#pragma once
// The 2D physics of one application: point and ray queries over the colliders of every
// loaded scene, trigger enter and exit around moving colliders, named layers and which
// layers meet. Not a global: the application makes one over its scene manager, registers it
// in its container and calls Step once per fixed step (after SceneManager::FixedTick), which
// is when overlaps are looked for and reported.
//
// Queries see enabled colliders on active nodes; masks are bit sets of layers (bit n for
// layer n). Where several colliders hit, the one nearest to the camera wins (lowest world
// z), then the one later in hierarchy order (drawn over the others). Queries hit triggers
// unless switched off.
//
// Overlaps are tested between each moving collider and every other collider of a layer it
// meets, not on the same node, one of the two a trigger. A pair that stops overlapping, or
// whose collider is disabled, deactivated or destroyed, gets its exit at the next Step
// (exits before enters); destroyed components are never called.
//
// Left out: rigid bodies, forces, collisions between solid colliders, polygon and capsule
// shapes, continuous detection.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/physics2d/RaycastHit2D.h"

namespace Platform {

class Collider2D;
class Node;
class SceneManager;

// A camera's conversion from a screen point (pixels, y up, z the depth) to the world.
using ScreenToWorld = std::function<Vector3(Vector3 screenPoint)>;

class PhysicsWorld2D {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

    explicit PhysicsWorld2D(SceneManager& scenes);
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // --- layers -----------------------------------------------------------------------------
    // Names layers 0..31 ("Default" is 0); a bad index is logged and ignored.
    void SetLayerName(int layer, std::string name);
    // -1 for an unknown name.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    // The mask of the named layers; unknown names are logged and add nothing.
    std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;
    void SetLayerCollision(int first, int second, bool collide);
    bool LayersCollide(int first, int second) const;

    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers_ = value; }

    // --- queries ----------------------------------------------------------------------------
    Collider2D* OverlapPoint(Vector2 world, std::uint32_t mask = AllLayers) const;
    std::vector<Collider2D*> OverlapPointAll(Vector2 world, std::uint32_t mask = AllLayers) const;
    // A zero direction asks for the point itself.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance,
                         std::uint32_t mask = AllLayers) const;
    // The collider under a screen point, through the camera's conversion (depth 0).
    Collider2D* OverlapScreenPoint(const ScreenToWorld& camera, Vector2 screenPoint,
                                   std::uint32_t mask = AllLayers) const;

    // --- triggers ---------------------------------------------------------------------------
    void Step();
    // Overlapping pairs found by the last Step.
    std::size_t ContactCount() const { return contacts_.size(); }

private:
    // Holds the nodes too, so an exit can still show a destroyed collider and its node.
    struct Contact {
        std::shared_ptr<Collider2D> first;  // the moving one
        std::shared_ptr<Collider2D> second;
        std::shared_ptr<Node> firstNode;
        std::shared_ptr<Node> secondNode;
    };

    void Collect(std::vector<Collider2D*>& out) const;
    bool Queried(const Collider2D& collider, std::uint32_t mask) const;
    // Whether `candidate` wins over `current` for a query.
    static bool Nearer(const Collider2D& candidate, const Collider2D& current);
    static void Notify(Collider2D& self, Collider2D& other, bool enter);

    SceneManager& scenes_;
    std::array<std::string, 32> names_;
    std::array<std::uint32_t, 32> collisions_;
    bool queriesHitTriggers_ = true;
    std::vector<Contact> contacts_;
    bool stepping_ = false;
    mutable std::vector<Collider2D*> scratch_;
    // The running colliders in hierarchy order, as the tree stood at collidersVersion_.
    mutable std::vector<Collider2D*> colliders_;
    mutable std::uint64_t collidersVersion_ = 0;
};

}  // namespace Platform
