#pragma once

#include <string>

#include "core/configs/IConfig.h"
#include "platform/json/JsonFields.h"
#include "platform/json/JsonReadOptions.h"

namespace ZazeZode::Core {

// A config filled from the JSON text "configs/<Key>.json" of the content folder.
class IJsonConfig : public virtual IConfig {
public:
    virtual std::string Key() const = 0;
    // A required config without text is logged as an error; an optional one is skipped.
    virtual bool Required() const { return true; }
    // The reader options used to fill the config; none means the defaults. The manager turns
    // ReplaceObjects on in the config's own options.
    virtual Platform::JsonReadOptions* Settings() { return nullptr; }

    // The serialised members, by JSON name; members not listed are never touched.
    virtual void VisitFields(Platform::JsonFields& fields) { (void)fields; }
};

}  // namespace ZazeZode::Core
