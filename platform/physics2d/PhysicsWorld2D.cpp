#include "platform/physics2d/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <utility>

#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TreeVersion.h"
#include "platform/log/Log.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/ITriggerListener2D.h"

namespace Platform {

namespace {

const std::string tag = LogTag("Physics2D");

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

void Project(const ColliderShape& shape, Vector2 axis, float& low, float& high) {
    if (shape.isCircle) {
        const float center = Dot(shape.center, axis);
        const float reach = shape.radius * axis.Length();
        low = center - reach;
        high = center + reach;
        return;
    }
    low = high = Dot(shape.corners[0], axis);
    for (const Vector2& corner : shape.corners) {
        low = std::min(low, Dot(corner, axis));
        high = std::max(high, Dot(corner, axis));
    }
}

bool SeparatedOn(const ColliderShape& a, const ColliderShape& b, Vector2 axis) {
    if (axis.x == 0.0f && axis.y == 0.0f) return false;
    float aLow, aHigh, bLow, bHigh;
    Project(a, axis, aLow, aHigh);
    Project(b, axis, bLow, bHigh);
    return aHigh <= bLow || bHigh <= aLow;
}

Vector2 ClosestOnSegment(Vector2 point, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length = Dot(ab, ab);
    const float t = length > 0.0f ? std::clamp(Dot(point - a, ab) / length, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

bool Overlap(const ColliderShape& a, const ColliderShape& b) {
    if (a.isCircle && b.isCircle) {
        const Vector2 d = a.center - b.center;
        const float reach = a.radius + b.radius;
        return Dot(d, d) < reach * reach;
    }
    if (a.isCircle != b.isCircle) {
        const ColliderShape& box = a.isCircle ? b : a;
        const ColliderShape& circle = a.isCircle ? a : b;
        // Separating axes of the box's edges, then the one towards the nearest edge point.
        for (int i = 0; i < 2; ++i) {
            const Vector2 edge = box.corners[i + 1] - box.corners[i];
            if (SeparatedOn(box, circle, {-edge.y, edge.x})) return false;
        }
        Vector2 nearest = box.corners[0];
        float best = std::numeric_limits<float>::max();
        for (int i = 0; i < 4; ++i) {
            const Vector2 point =
                ClosestOnSegment(circle.center, box.corners[i], box.corners[(i + 1) % 4]);
            const Vector2 d = point - circle.center;
            if (Dot(d, d) < best) {
                best = Dot(d, d);
                nearest = point;
            }
        }
        return !SeparatedOn(box, circle, nearest - circle.center);
    }
    for (const ColliderShape* shape : {&a, &b}) {
        for (int i = 0; i < 2; ++i) {
            const Vector2 edge = shape->corners[i + 1] - shape->corners[i];
            if (SeparatedOn(a, b, {-edge.y, edge.x})) return false;
        }
    }
    return true;
}

void CollectNode(Node& node, std::vector<Collider2D*>& out) {
    if (!node.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        auto* collider = ComponentCast<Collider2D>(&node.ComponentAt(i));
        if (collider != nullptr && collider->IsActiveAndEnabled()) out.push_back(collider);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectNode(node.Child(i), out);
}

bool Running(const Collider2D& collider) {
    return !collider.IsDestroyed() && collider.IsActiveAndEnabled();
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(SceneManager& scenes) : scenes_(scenes) {
    names_[0] = "Default";
    collisions_.fill(AllLayers);
}

void PhysicsWorld2D::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Log::Error(tag + "Layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    names_[static_cast<std::size_t>(layer)] = std::move(name);
}

int PhysicsWorld2D::NameToLayer(std::string_view name) const {
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string& PhysicsWorld2D::LayerToName(int layer) const {
    static const std::string none;
    return layer >= 0 && layer <= 31 ? names_[static_cast<std::size_t>(layer)] : none;
}

std::uint32_t PhysicsWorld2D::GetMask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Error(tag + "Unknown layer \"" + std::string(name) + "\"");
            continue;
        }
        mask |= 1u << layer;
    }
    return mask;
}

void PhysicsWorld2D::SetLayerCollision(int first, int second, bool collide) {
    if (first < 0 || first > 31 || second < 0 || second > 31) return;
    auto set = [collide](std::uint32_t& bits, int layer) {
        bits = collide ? bits | (1u << layer) : bits & ~(1u << layer);
    };
    set(collisions_[static_cast<std::size_t>(first)], second);
    set(collisions_[static_cast<std::size_t>(second)], first);
}

bool PhysicsWorld2D::LayersCollide(int first, int second) const {
    if (first < 0 || first > 31 || second < 0 || second > 31) return false;
    return (collisions_[static_cast<std::size_t>(first)] >> second) & 1u;
}

void PhysicsWorld2D::Collect(std::vector<Collider2D*>& out) const {
    const std::uint64_t version = TreeVersion::Current();
    if (version != collidersVersion_) {
        colliders_.clear();
        for (std::size_t s = 0; s < scenes_.SceneCount(); ++s) {
            Scene& scene = scenes_.SceneAt(s);
            for (std::size_t r = 0; r < scene.RootCount(); ++r)
                CollectNode(scene.Root(r), colliders_);
        }
        collidersVersion_ = version;
    }
    out = colliders_;
}

bool PhysicsWorld2D::Queried(const Collider2D& collider, std::uint32_t mask) const {
    if (!queriesHitTriggers_ && collider.IsTrigger()) return false;
    return (mask >> collider.GetNode().Layer()) & 1u;
}

bool PhysicsWorld2D::Nearer(const Collider2D& candidate, const Collider2D& current) {
    // Later in hierarchy order wins ties, and candidates come in that order.
    return candidate.GetTransform().Position().z <= current.GetTransform().Position().z;
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vector2 world, std::uint32_t mask) const {
    Collect(scratch_);
    Collider2D* best = nullptr;
    for (Collider2D* collider : scratch_) {
        if (!Queried(*collider, mask) || !collider->OverlapPoint(world)) continue;
        if (best == nullptr || Nearer(*collider, *best)) best = collider;
    }
    return best;
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vector2 world, std::uint32_t mask) const {
    Collect(scratch_);
    std::vector<Collider2D*> hits;
    for (Collider2D* collider : scratch_) {
        if (Queried(*collider, mask) && collider->OverlapPoint(world)) hits.push_back(collider);
    }
    return hits;
}

RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                     std::uint32_t mask) const {
    RaycastHit2D hit;
    const float length = direction.Length();
    if (length == 0.0f || distance <= 0.0f) {
        hit.collider = OverlapPoint(origin, mask);
        hit.point = origin;
        return hit;
    }
    const Vector2 end = origin + direction * (distance / length);
    Collect(scratch_);
    float bestFraction = std::numeric_limits<float>::max();
    for (Collider2D* collider : scratch_) {
        if (!Queried(*collider, mask)) continue;
        const std::optional<float> fraction = collider->IntersectSegment(origin, end);
        if (!fraction) continue;
        if (*fraction < bestFraction ||
            (*fraction == bestFraction && Nearer(*collider, *hit.collider))) {
            bestFraction = *fraction;
            hit.collider = collider;
        }
    }
    if (hit.collider != nullptr) {
        hit.fraction = bestFraction;
        hit.distance = bestFraction * distance;
        hit.point = origin + (end - origin) * bestFraction;
    }
    return hit;
}

Collider2D* PhysicsWorld2D::OverlapScreenPoint(const ScreenToWorld& camera, Vector2 screenPoint,
                                               std::uint32_t mask) const {
    if (!camera) return nullptr;
    return OverlapPoint(camera(Vector3(screenPoint, 0.0f)).XY(), mask);
}

void PhysicsWorld2D::Notify(Collider2D& self, Collider2D& other, bool enter) {
    if (self.IsDestroyed()) return;
    Node& node = self.GetNode();
    std::vector<std::shared_ptr<Component>> listeners;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (ComponentCast<ITriggerListener2D>(&component) != nullptr)
            listeners.push_back(component.shared_from_this());
    }
    for (const std::shared_ptr<Component>& component : listeners) {
        if (!component->IsActiveAndEnabled()) continue;
        auto* listener = ComponentCast<ITriggerListener2D>(component.get());
        if (enter) {
            listener->OnTriggerEnter2D(other);
        } else {
            listener->OnTriggerExit2D(other);
        }
    }
}

void PhysicsWorld2D::Step() {
    if (stepping_) {
        Log::Error(tag + "Step from inside a trigger call is ignored");
        return;
    }
    stepping_ = true;
    std::vector<Collider2D*> colliders;
    Collect(colliders);

    std::vector<Contact> current;
    std::vector<ColliderShape> shapes;
    // Only pairs with a moving collider are tested: with none, no shape is needed.
    const bool anyMoving =
        std::any_of(colliders.begin(), colliders.end(),
                    [](const Collider2D* collider) { return collider->IsMoving(); });
    if (anyMoving) {
        shapes.reserve(colliders.size());
        for (Collider2D* collider : colliders) shapes.push_back(collider->WorldShape());
    }
    for (std::size_t m = 0; anyMoving && m < colliders.size(); ++m) {
        Collider2D& moving = *colliders[m];
        if (!moving.IsMoving()) continue;
        for (std::size_t o = 0; o < colliders.size(); ++o) {
            Collider2D& other = *colliders[o];
            if (o == m || (other.IsMoving() && o < m)) continue;
            if (&other.GetNode() == &moving.GetNode()) continue;
            if (!moving.IsTrigger() && !other.IsTrigger()) continue;
            if (!LayersCollide(moving.GetNode().Layer(), other.GetNode().Layer())) continue;
            if (!Overlap(shapes[m], shapes[o])) continue;
            current.push_back({std::static_pointer_cast<Collider2D>(moving.shared_from_this()),
                               std::static_pointer_cast<Collider2D>(other.shared_from_this()),
                               moving.GetNode().shared_from_this(),
                               other.GetNode().shared_from_this()});
        }
    }

    // By value: std::minmax would hand back references to the two temporaries, which an
    // optimised build has reused by the time the pair is read.
    auto key = [](const Contact& contact) -> std::pair<Collider2D*, Collider2D*> {
        Collider2D* first = contact.first.get();
        Collider2D* second = contact.second.get();
        return std::less<Collider2D*>()(first, second) ? std::pair(first, second)
                                                       : std::pair(second, first);
    };
    std::set<std::pair<Collider2D*, Collider2D*>> now;
    for (const Contact& contact : current) now.insert(key(contact));
    std::set<std::pair<Collider2D*, Collider2D*>> before;
    for (const Contact& contact : contacts_) before.insert(key(contact));

    std::vector<Contact> previous = std::move(contacts_);
    contacts_.clear();
    for (const Contact& contact : previous) {
        if (now.count(key(contact)) != 0) continue;
        Notify(*contact.first, *contact.second, false);
        Notify(*contact.second, *contact.first, false);
    }
    for (const Contact& contact : current) {
        if (before.count(key(contact)) != 0) {
            contacts_.push_back(contact);
            continue;
        }
        // An earlier call of this step may have ended it: then it never began.
        if (!Running(*contact.first) || !Running(*contact.second)) continue;
        contacts_.push_back(contact);
        Notify(*contact.first, *contact.second, true);
        Notify(*contact.second, *contact.first, true);
    }
    stepping_ = false;
}

}  // namespace Platform
