/*
 * Carries what one burst of icon drops needs: the flight settings are handed to the base, and the
 * sprite is kept here.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "game/economy/drops/UIDropItemMoveScaleFadeData.h"
#include "platform/render/Sprite.h"

namespace ZazeZode::Modules::DropItems {

// A burst of icons showing one sprite.
class UIIconDropItemData final : public UIDropItemMoveScaleFadeData {
public:
    UIIconDropItemData() = default;
    // The argument order differs from the base, which takes rootItems first. A default-constructed
    // object and a null sprite argument both leave Sprite null.
    UIIconDropItemData(std::shared_ptr<const Platform::Sprite> sprite, int spawnCount,
                       Platform::Vector3 spawnPosition = {}, Platform::Vector3 targetPosition = {},
                       BaseDropItem* prefab = nullptr, Platform::Node* rootItems = nullptr,
                       Timings timings = Timings(), std::function<void()> onDelivered = nullptr,
                       float timeSpawn = 0.0f)
        : UIDropItemMoveScaleFadeData(rootItems, spawnCount, spawnPosition, targetPosition, prefab,
                                      timings, std::move(onDelivered), timeSpawn),
          Sprite(std::move(sprite)) {}

    // Shared and read-only, so many data objects can point to one sprite without copying it.
    std::shared_ptr<const Platform::Sprite> Sprite;
};

}  // namespace ZazeZode::Modules::DropItems
