/*
 * Adds the path and timings of a scattering flight to the common burst settings. The values are
 * plain public fields that the view reads when it builds its flight, so they must be set before
 * then.
 */
#pragma once

#include <functional>
#include <utility>

#include "game/economy/drops/MoveScaleFadeTimings.h"
#include "game/economy/drops/UIDropItemData.h"
#include "platform/engine/Vector3.h"

namespace ZazeZode::Modules::DropItems {

// A burst whose items pop out, scatter within CircleRadius of the spawn point, wait, and fly
// to the target while fading out. Points of the drop canvas (screen points); seconds.
class UIDropItemMoveScaleFadeData : public UIDropItemData {
public:
    using Timings = MoveScaleFadeTimings;

    UIDropItemMoveScaleFadeData() = default;
    // Flight values go straight into this class's fields, while the common ones pass through
    // setters because the base keeps them private. SetRootItems and SetPrefab are virtual, but
    // during construction a further subclass's overrides are not reached.
    UIDropItemMoveScaleFadeData(Platform::Node* rootItems, int spawnCount,
                                Platform::Vector3 spawnPosition = {},
                                Platform::Vector3 targetPosition = {},
                                BaseDropItem* prefab = nullptr, Timings timings = Timings(),
                                std::function<void()> onDelivered = nullptr, float timeSpawn = 0.0f)
        : CircleRadius(timings.circleRadius),
          FadeDuration(timings.fadeDuration),
          ScaleDuration(timings.scaleDuration),
          MoveDuration(timings.moveDuration),
          PauseFade(timings.pauseFade),
          DelayBeforeMove(timings.delayBeforeMove),
          SpawnPosition(spawnPosition),
          TargetPosition(targetPosition) {
        SetRootItems(rootItems);
        SetSpawnCount(spawnCount);
        SetPrefab(prefab);
        SetOnDelivered(std::move(onDelivered));
        SetTimeSpawn(timeSpawn);
    }

    // These defaults repeat those of MoveScaleFadeTimings and apply to the default constructor;
    // keep the two in step, or the constructors will give different flights.
    float CircleRadius = 300.0f;
    float FadeDuration = 0.2f;
    float ScaleDuration = 0.3f;
    float MoveDuration = 1.0f;
    // Together with FadeDuration this should match MoveDuration if the item is to vanish on
    // arrival. Raising only MoveDuration to 2.0 leaves the item invisible from 1.0 on, halfway
    // through its movement; a PauseFade of 1.8 restores the match.
    float PauseFade = 0.8f;
    float DelayBeforeMove = 0.0f;
    Platform::Vector3 SpawnPosition;
    Platform::Vector3 TargetPosition;

    void SetSpawnPosition(Platform::Vector3 position) { SpawnPosition = position; }
    void SetTargetPosition(Platform::Vector3 position) { TargetPosition = position; }
};

}  // namespace ZazeZode::Modules::DropItems
