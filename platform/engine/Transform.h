#pragma once
// The placement of a node relative to its parent: local position, rotation about z (degrees,
// counter-clockwise, y up) and scale, and the world values derived through the ancestors.
// Every node has exactly one, as its first component. World values are computed on demand
// from the chain of parents; nothing is cached here. Each change stamps the node
// (Node::PlacementStamp), for the walks that keep world placements between frames.

#include <cstddef>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Matrix2D.h"
#include "platform/engine/Vector3.h"
#include "platform/types/TypeName.h"

namespace Platform {

class Transform : public Component {
    BUNKER_TYPE("Platform", Transform, "Platform")

public:
    virtual bool IsRect() const { return false; }

    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position);
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    // The world scale as far as a product of rotations and scales can be read as one.
    Vector3 LossyScale() const;

    Matrix2D LocalToParentMatrix() const;
    Matrix2D LocalToWorldMatrix() const;
    Matrix2D WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const {
        return LocalToWorldMatrix().MultiplyPoint(local);
    }
    Vector3 InverseTransformPoint(Vector3 world) const {
        return WorldToLocalMatrix().MultiplyPoint(world);
    }

    // The count node stamps are taken from: a stamp above a count read earlier is a
    // placement made since.
    static std::uint64_t Placements();

    // The hierarchy seen from transforms, as pooled and layout code reads it.
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const;
    Transform& GetChild(std::size_t index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

protected:
    bool CanDisable() const override { return false; }
    // Every change of the local placement ends here: stamps the node, then tells the class.
    void PlacementChanged();
    // Rect transforms mark layout dirty.
    virtual void OnPlacementChanged() {}

private:
    friend class Node;

    Vector3 localPosition_;
    float localRotation_ = 0.0f;
    Vector3 localScale_ = Vector3::One();
};

}  // namespace Platform
