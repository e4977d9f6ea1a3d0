/*
 * Finds the widgets that granted icons fly to. Currencies and Energies go through FindKept, which
 * remembers its last result and searches the scenes only when that one is gone or hidden.
 * ScoreAnchor keeps nothing and walks from the board's field at every call.
 */
#include "game/ui/drops/SceneTargets.h"

#include "game/board/scene/field/MainFieldController.h"
#include "game/ui/mainscreen/MainInfoController.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"

namespace Tarnwell::Game::UI {

namespace {

template <class T>
T* FindKept(Platform::IObjectResolver& resolver, Platform::ComponentRef<T>& kept) {
    // A hidden screen's counter (the main screen under the store) gives way to a shown one.
    T* alive = kept.Get();
    if (alive != nullptr && alive->GetNode().ActiveInHierarchy()) return alive;
    auto scenes = resolver.ResolveOptional<Platform::SceneManager>();
    T* found = scenes ? scenes->FindFirstOfType<T>() : nullptr;
    // With nothing found, the kept widget is returned even while hidden; the result is null only
    // when that one is gone too.
    if (found == nullptr) return alive;
    kept = Platform::ComponentRef<T>(found);
    return found;
}

}  // namespace

CurrenciesContainer* SceneTargets::Currencies() {
    return FindKept(resolver_, currencies_);
}

Main::EnergyPanel* SceneTargets::Energies() {
    return FindKept(resolver_, energies_);
}

Platform::Node* SceneTargets::ScoreAnchor() {
    // The bunker's level bar, in the information block the board places.
    auto scenes = resolver_.ResolveOptional<Platform::SceneManager>();
    auto* field = scenes ? scenes->FindFirstOfType<Board::MainFieldController>() : nullptr;
    Platform::Node* block = field != nullptr ? field->MainInfoController() : nullptr;
    auto* info = block != nullptr ? block->GetComponent<Main::MainInfoController>() : nullptr;
    Main::BunkerProgressController* bar =
        info != nullptr ? info->bunkerProgressController.Get() : nullptr;
    // Falls back to the whole information block when the bar is missing, and to null when there is
    // no block either.
    return bar != nullptr ? &bar->GetNode() : block;
}

}  // namespace Tarnwell::Game::UI
