#pragma once
// The base of JSON records with settings of their own: a record lists its written members
// (opt-in, explicit names) in VisitFields, reads a text into itself and can write itself on
// a worker thread.

#include <string>
#include <string_view>

#include "common/net/JsonSettings.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Common::Utils {

class JsonData {
public:
    virtual ~JsonData() = default;

    // A new settings object on each call; derived records may add converters.
    virtual JsonSettings Settings() const { return {}; }
    virtual std::string Serialize() const;
    // Merges the text into this record: members present overwrite, absent ones stay. A
    // converter of the settings that accepts the record's own class reads it instead.
    // Throws Platform::JsonError.
    virtual void Deserialize(std::string_view text);

    // Serialize on the worker pool; resumes on the main thread. The record must stay alive
    // and unchanged until the task ends.
    Platform::Task<std::string> SerializeAsync(Platform::CancellationToken token = {}) const;

    virtual void VisitFields(Platform::JsonFields&) {}
};

}  // namespace ZazeZode::Common::Utils
