#pragma once

#include "common/net/JsonSettings.h"

namespace ZazeZode::Common::Utils {

struct JsonSerializerExtensions {
    // Every setting of `settings` and every converter in the same order, so a converter can
    // drop itself from the copy and read a nested value without calling itself.
    static JsonSettings Copy(const JsonSettings& settings) {
        JsonSettings copy;
        copy.ReadOptions = settings.ReadOptions;
        copy.Indent = settings.Indent;
        copy.Converters = settings.Converters;
        return copy;
    }
};

}  // namespace ZazeZode::Common::Utils
