/*
 * Declares the icon variant of the moving, scaling and fading drop: the base, typed to
 * UIIconDropItemData, carries the flight, while this class adds one image reference and overrides
 * the hooks for injected data and for entering and leaving the pool.
 */
#pragma once

#include "game/economy/drops/UIDropItemMoveScaleFadeOf.h"
#include "game/economy/drops/UIIconDropItemData.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::DropItems {

// A flying icon: shows its data's sprite while it flies.
class UIIconDropItem final : public UIDropItemMoveScaleFadeOf<UIIconDropItemData> {
    BUNKER_TYPE("ZazeZode.Modules.DropItems", UIIconDropItem, "ZazeZode.Modules.DropItems")

public:
    Platform::ComponentRef<Platform::CanvasImage> icon;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void OnTakenFromPool() override;
    void OnReturnedToPool() override;

protected:
    void OnDataInjected() override;
};

}  // namespace ZazeZode::Modules::DropItems
