/*
 * Hands the battle scene's components to the container as ready instances. VisitFields exposes
 * each reference to a visitor under a text name, and Configure passes the same references through
 * RegisterField. A new component therefore needs a member in the header and a line in both
 * methods.
 */
#include "game/start/BattleLifetimeScope.h"

#include <memory>

#include "platform/di/ContainerBuilder.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/log/Log.h"

namespace Tarnwell {

namespace {

// The scene's component, shared with the scope; an unset field is logged and left out.
template <class T>
void RegisterField(Platform::ContainerBuilder& builder, const Platform::ComponentRef<T>& field,
                   const char* name) {
    // Get yields a plain pointer, null while the reference is unset. Returning early affects this
    // one field alone, and Configure goes on to register the rest.
    T* component = field.Get();
    if (component == nullptr) {
        Platform::Log::Error(Platform::LogTag("BattleLifetimeScope") + name + " is not set");
        return;
    }
    // The aliasing constructor shares the component's existing ownership count while pointing at
    // it as T. Building a shared_ptr from the raw pointer would start a second count and destroy
    // the component twice.
    builder.RegisterInstance(std::shared_ptr<T>(component->shared_from_this(), component));
}

}  // namespace

// The names passed here serve only the error message, and an instance is registered under the type
// of its reference.
void BattleLifetimeScope::Configure(Platform::ContainerBuilder& builder) {
    RegisterField(builder, battleController, "battleController");
    RegisterField(builder, spawnController, "spawnController");
    RegisterField(builder, changeHealthAlertController, "changeHealthAlertController");
    RegisterField(builder, dodgeAlertController, "dodgeAlertController");
    RegisterField(builder, stunAlertController, "stunAlertController");
    RegisterField(builder, comboAlertController, "comboAlertController");
    RegisterField(builder, regenAlertController, "regenAlertController");
    RegisterField(builder, criticalAlertController, "criticalAlertController");
    RegisterField(builder, posionAlertController, "posionAlertController");
    RegisterField(builder, lifestealAlertController, "lifestealAlertController");
}

// The names are plain strings that do not follow a renamed member, so whatever the visitor matches
// them against has to change along with them.
void BattleLifetimeScope::VisitFields(Platform::FieldVisitor& fields) {
    fields("battleController", battleController);
    fields("spawnController", spawnController);
    fields("changeHealthAlertController", changeHealthAlertController);
    fields("dodgeAlertController", dodgeAlertController);
    fields("stunAlertController", stunAlertController);
    fields("comboAlertController", comboAlertController);
    fields("regenAlertController", regenAlertController);
    fields("criticalAlertController", criticalAlertController);
    fields("posionAlertController", posionAlertController);
    fields("lifestealAlertController", lifestealAlertController);
}

}  // namespace Tarnwell
