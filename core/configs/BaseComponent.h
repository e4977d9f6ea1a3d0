#pragma once

#include "core/configs/IBaseComponent.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Core {

// Base of the component classes of the design data. Each names itself with BUNKER_TYPE and
// is registered with Platform::JsonTypes under the component interface its rows list, so
// that a row's element can name its class in "$type". Title is for the tools, not JSON.
class BaseComponent : public virtual IBaseComponent {
public:
    virtual void VisitFields(Platform::JsonFields& fields) { (void)fields; }
};

}  // namespace ZazeZode::Core
