#pragma once
// What the builder records for one registration and the container later owns: how to make
// the object (or the object itself), the types it is served under, and its built object.
// Internal to the container; callers use ContainerBuilder and RegistrationBuilder.

#include <functional>
#include <memory>
#include <vector>

#include "platform/di/ServiceType.h"

namespace Platform {

class IObjectResolver;

// One type a registration is visible under; Cast turns a pointer to the registered class
// into a pointer to that type (base-class adjustment included).
struct ServedAs {
    const ServiceType* type;
    void* (*Cast)(void*);
};

struct Registration {
    enum class Kind { Instance, Built, Self };

    Kind kind = Kind::Built;
    const ServiceType* implementation = nullptr;
    // Built: makes the object and runs its method injection; the result points at the class.
    std::function<std::shared_ptr<void>(IObjectResolver&)> create;
    // Instance: its method injection, run once when the container is built; may be empty.
    void (*injectInstance)(void*, IObjectResolver&) = nullptr;
    std::shared_ptr<void> instance;
    std::vector<ServedAs> servedAs;
    bool building = false;

    void AddServedAs(const ServiceType& type, void* (*cast)(void*)) {
        for (const ServedAs& served : servedAs) {
            if (served.type == &type) return;
        }
        servedAs.push_back({&type, cast});
    }
};

template <class From, class To>
void* CastService(void* object) {
    return static_cast<To*>(static_cast<From*>(object));
}

}  // namespace Platform
