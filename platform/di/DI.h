#pragma once
// Everything needed to register and resolve: builder, container, resolver, lazy and errors.

#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/di/RegistrationBuilder.h"
#include "platform/di/ResolveException.h"
