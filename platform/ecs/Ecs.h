#pragma once
// Everything needed to build and run entity-component-system worlds.

#include "platform/ecs/Entity.h"
#include "platform/ecs/Filter.h"
#include "platform/ecs/FilterBuilder.h"
#include "platform/ecs/ISystem.h"
#include "platform/ecs/UpdateFeature.h"
#include "platform/ecs/World.h"
