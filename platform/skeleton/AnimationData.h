#pragma once
// One named animation of a skeleton: keyed timelines of bones (rotation added to the setup
// rotation, translation added to the setup position, scale multiplying the setup scale) and
// of slots (colour, shown attachment), timed named events, and its duration in seconds.
// Keys of a timeline are sorted by time; before the first key the first value holds, after
// the last the last one.

#include <string>
#include <vector>

#include "platform/engine/ColorF.h"
#include "platform/engine/Vector2.h"

namespace Platform {

// How a key moves to the next: straight, held until the next key, or eased in and out.
enum class KeyCurve { Linear, Stepped, Smooth };

struct FloatKey {
    float time = 0.0f;
    float value = 0.0f;
    KeyCurve curve = KeyCurve::Linear;
};

struct Vector2Key {
    float time = 0.0f;
    Vector2 value;
    KeyCurve curve = KeyCurve::Linear;
};

struct ColorKey {
    float time = 0.0f;
    ColorF value;
    KeyCurve curve = KeyCurve::Linear;
};

// Attachments switch, never blend; -1 hides the slot's attachment.
struct AttachmentKey {
    float time = 0.0f;
    int attachment = -1;  // index into the slot's attachments
};

struct BoneTimeline {
    int bone = 0;
    std::vector<FloatKey> rotate;
    std::vector<Vector2Key> translate;
    std::vector<Vector2Key> scale;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<ColorKey> color;
    std::vector<AttachmentKey> attachment;
};

struct EventKey {
    float time = 0.0f;
    int event = 0;  // index into the skeleton's events
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

struct AnimationData {
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<EventKey> events;  // sorted by time

    // Samples keys at time (clamped to the first and last key); fallback when there are none.
    static float Sample(const std::vector<FloatKey>& keys, float time, float fallback);
    static Vector2 Sample(const std::vector<Vector2Key>& keys, float time, Vector2 fallback);
    static ColorF Sample(const std::vector<ColorKey>& keys, float time, ColorF fallback);
    static int Sample(const std::vector<AttachmentKey>& keys, float time, int fallback);
};

}  // namespace Platform
