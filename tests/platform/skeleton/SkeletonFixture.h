#pragma once
// A small skeleton for the runtime tests: an arm bone with a hand region and a point, and
// animations with events, a rotation and an attachment switch.

#include <memory>

#include "platform/skeleton/SkeletonJson.h"

namespace Platform::SkeletonTest {

inline constexpr const char* kArmSkeleton = R"({
  "skeleton": {"name": "arm"},
  "bones": [{"name": "root"},
            {"name": "arm", "parent": "root", "x": 10}],
  "slots": [{"name": "hand", "bone": "arm", "attachment": "fist",
             "attachments": {"fist": {"sprite": "art/fist", "width": 4, "height": 2},
                             "open": {"sprite": "art/fist", "x": 1, "width": 6, "height": 2}}},
            {"name": "attack_slot", "bone": "arm", "attachment": "attack_slot",
             "attachments": {"attack_slot": {"type": "point", "x": 5, "y": 0}}}],
  "events": {"hit": {"int": 7}, "step": {}},
  "animations": {
    "attack": {"duration": 1.0, "events": [{"time": 0.5, "name": "hit"}]},
    "walk": {"duration": 1.0,
             "events": [{"time": 0, "name": "step"}, {"time": 0.5, "name": "step", "int": 2}]},
    "turn": {"duration": 1.0,
             "bones": {"arm": {"rotate": [{"time": 0, "value": 90}]}},
             "slots": {"hand": {"attachment": [{"time": 0, "name": "open"}]}}},
    "eat": {"duration": 0.5}
  }
})";

inline std::shared_ptr<const SkeletonData> ArmSkeleton() {
    return SkeletonJson::Read(kArmSkeleton);
}

}  // namespace Platform::SkeletonTest
