#pragma once
// Returned by each ContainerBuilder::Register call; As adds the interfaces the object is also
// served under. Valid only while its builder lives.

#include <type_traits>

#include "platform/di/Registration.h"

namespace Platform {

template <class T>
class RegistrationBuilder {
public:
    explicit RegistrationBuilder(Registration& registration) : registration_(&registration) {}

    template <class... Interfaces>
    RegistrationBuilder& As() {
        (AddInterface<Interfaces>(), ...);
        return *this;
    }

private:
    template <class I>
    void AddInterface() {
        static_assert(std::is_convertible_v<T*, I*>,
                      "As<I>: the registered class must derive publicly and unambiguously from I");
        registration_->AddServedAs(ServiceTypeOf<I>(), &CastService<T, I>);
    }

    Registration* registration_;
};

}  // namespace Platform
