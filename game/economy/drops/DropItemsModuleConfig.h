#pragma once

#include <memory>

#include "core/modules/BaseDropItemsModuleConfig.h"
#include "platform/engine/Node.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::DropItems {

class BaseDropItem;
class DropItemsController;

// The flying-items module: its canvas's sorting order (SortOrder) and the controller's
// template (dropItemsController: a prefab whose root holds a canvas and a DropItemsController
// with the default icon template). Register adds this config and DropItemsManager and makes
// the "[DropItemsSystem]" object under BehaviourNode (kept by the module without one),
// injected once the container is built; without a template the object has a bare canvas and
// controller and no default icon. Made with make_shared: it registers itself.
class DropItemsModuleConfig final : public Core::BaseDropItemsModuleConfig,
                                    public std::enable_shared_from_this<DropItemsModuleConfig> {
    BUNKER_TYPE("ZazeZode.Modules.DropItems", DropItemsModuleConfig, "ZazeZode.Modules.DropItems")

public:
    DropItemsModuleConfig() : BaseDropItemsModuleConfig("DropItemsModuleConfig") {}

    int SortOrder = 50;
    std::shared_ptr<const Platform::Prefab> dropItemsController;
    Platform::Node* BehaviourNode = nullptr;

    void VisitFields(Platform::JsonFields& fields) override { fields("SortOrder", SortOrder); }
    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;

    // The default item template: the controller's icon template; null without one.
    BaseDropItem* UIPrefabIconDropItem() const;
    DropItemsController* Controller() const;
    // The "[DropItemsSystem]" object while it has no scene; null otherwise.
    const std::shared_ptr<Platform::Node>& ControllerNode() const { return controllerNode_; }

private:
    std::shared_ptr<Platform::Node> controllerNode_;
    std::weak_ptr<Platform::Node> controller_;
};

}  // namespace ZazeZode::Modules::DropItems
