#pragma once

#include "core/save/IReadableSaveAdapter.h"
#include "core/save/IWritableSaveAdapter.h"

namespace ZazeZode::Core {

// An adapter that both restores and keeps the states.
class IPrimarySaveAdapter : public IReadableSaveAdapter, public IWritableSaveAdapter {};

}  // namespace ZazeZode::Core
