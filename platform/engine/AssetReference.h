#pragma once
// AssetReference lives with the asset loading it names (platform/assets); this path stays for
// code written against the engine's one.

#include "platform/assets/AssetReference.h"
