#pragma once
// The base of pooled views whose content hangs below a root transform of their own.

#include "common/pools/PoolEntity.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Transform.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Common {

class BaseEntityController : public PoolEntity<BaseEntityController> {
    BUNKER_TYPE("ZazeZode.Common", BaseEntityController, "ZazeZode.Common")

public:
    void VisitFields(Platform::FieldVisitor& fields) override { fields("Root", root_); }

    Platform::Transform* Root() const { return root_.Get(); }
    void SetRoot(Platform::Transform* root) {
        root_ = Platform::ComponentRef<Platform::Transform>(root);
    }

    // Moves Root under parent at its origin, unrotated.
    void SetParent(Platform::Transform& parent) {
        Platform::Transform* root = root_.Get();
        if (root == nullptr) return;
        root->SetParent(&parent, false);
        root->SetLocalPosition(Platform::Vector3::Zero());
        root->SetLocalRotation(0.0f);
    }

private:
    Platform::ComponentRef<Platform::Transform> root_;
};

}  // namespace ZazeZode::Common
