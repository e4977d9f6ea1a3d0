#pragma once

#include "platform/assets/AssetReference.h"
#include "platform/engine/Vector3.h"

namespace Tarnwell::Game::UI::Equipments {

// One flight of icons from a spawn point to a target, with its timings in seconds: the icons
// appear within circleRadius of the spawn point over timeSpawn, scale in, pause, fly to the
// target and fade there. Stands in for the drop data of the flying-items module.
struct IconDropData {
    Platform::AssetReference sprite;
    int spawnCount = 1;
    Platform::Vector3 spawnPosition;
    Platform::Vector3 targetPosition;
    float circleRadius = 0.0f;
    float fadeDuration = 0.0f;
    float scaleDuration = 0.0f;
    float moveDuration = 0.0f;
    float pauseFade = 0.0f;
    float delayBeforeMove = 0.0f;
    float timeSpawn = 0.0f;
};

}  // namespace Tarnwell::Game::UI::Equipments
