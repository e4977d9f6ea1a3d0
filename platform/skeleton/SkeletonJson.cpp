#include "platform/skeleton/SkeletonJson.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "platform/json/JsonError.h"
#include "platform/json/JsonText.h"

namespace Platform {

namespace {

[[noreturn]] void Refuse(std::string reason) {
    throw JsonError(std::move(reason));
}

[[noreturn]] void RefuseAt(std::string_view member, std::string reason) {
    JsonError error(std::move(reason));
    error.PrependMember(member);
    throw error;
}

// Runs read under member's name in error paths.
template <class F>
void InMember(std::string_view member, F&& read) {
    try {
        read();
    } catch (JsonError& error) {
        error.PrependMember(member);
        throw;
    }
}

template <class F>
void InIndex(std::size_t index, F&& read) {
    try {
        read();
    } catch (JsonError& error) {
        error.PrependIndex(index);
        throw;
    }
}

const JsonValue* Member(const JsonValue& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

float Number(const JsonValue& object, const char* name, float fallback) {
    const JsonValue* value = Member(object, name);
    if (value == nullptr) return fallback;
    if (!value->is_number()) RefuseAt(name, "expected a number");
    const float number = value->get<float>();
    if (!std::isfinite(number)) RefuseAt(name, "expected a finite number");
    return number;
}

int Integer(const JsonValue& object, const char* name) {
    const JsonValue* value = Member(object, name);
    if (value == nullptr) return 0;
    if (!value->is_number_integer()) RefuseAt(name, "expected an integer");
    const auto number = value->get<long long>();
    if (number < INT32_MIN || number > INT32_MAX) RefuseAt(name, "integer out of range");
    return static_cast<int>(number);
}

std::string Text(const JsonValue& object, const char* name, std::string fallback = {}) {
    const JsonValue* value = Member(object, name);
    if (value == nullptr) return fallback;
    if (!value->is_string()) RefuseAt(name, "expected a string");
    return value->get<std::string>();
}

std::string RequiredText(const JsonValue& object, const char* name) {
    std::string text = Text(object, name);
    if (text.empty()) RefuseAt(name, "expected a non-empty string");
    return text;
}

ColorF ColorMember(const JsonValue& object, const char* name, ColorF fallback) {
    const JsonValue* value = Member(object, name);
    if (value == nullptr) return fallback;
    const std::optional<Color> color =
        value->is_string() ? Color::ParseHex(value->get<std::string>()) : std::nullopt;
    if (!color) RefuseAt(name, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return {color->r / 255.0f, color->g / 255.0f, color->b / 255.0f, color->a / 255.0f};
}

const JsonValue& ObjectMember(const JsonValue& object, const char* name) {
    static const JsonValue empty = JsonValue::object();
    const JsonValue* value = Member(object, name);
    if (value == nullptr) return empty;
    if (!value->is_object()) RefuseAt(name, "expected an object");
    return *value;
}

const JsonValue& ArrayMember(const JsonValue& object, const char* name) {
    static const JsonValue empty = JsonValue::array();
    const JsonValue* value = Member(object, name);
    if (value == nullptr) return empty;
    if (!value->is_array()) RefuseAt(name, "expected an array");
    return *value;
}

void RequireObject(const JsonValue& value) {
    if (!value.is_object()) Refuse("expected an object");
}

KeyCurve Curve(const JsonValue& key) {
    const std::string name = Text(key, "curve", "linear");
    if (name == "linear") return KeyCurve::Linear;
    if (name == "stepped") return KeyCurve::Stepped;
    if (name == "smooth") return KeyCurve::Smooth;
    RefuseAt("curve", "expected \"linear\", \"stepped\" or \"smooth\"");
}

float KeyTime(const JsonValue& key, float previous) {
    const float time = Number(key, "time", 0.0f);
    if (time < 0.0f) RefuseAt("time", "a key time is not negative");
    if (time < previous) RefuseAt("time", "keys are in time order");
    return time;
}

// Reads each key of an array member with read(key) -> Key, checking time order.
template <class Key, class F>
std::vector<Key> Keys(const JsonValue& object, const char* name, F&& read) {
    std::vector<Key> keys;
    InMember(name, [&] {
        const JsonValue& array = ArrayMember(object, name);
        float previous = 0.0f;
        for (std::size_t i = 0; i < array.size(); ++i) {
            InIndex(i, [&] {
                RequireObject(array[i]);
                Key key = read(array[i]);
                key.time = KeyTime(array[i], previous);
                previous = key.time;
                keys.push_back(std::move(key));
            });
        }
    });
    return keys;
}

void RequireUnique(std::unordered_set<std::string>& seen, const std::string& name) {
    if (!seen.insert(name).second) RefuseAt("name", "the name \"" + name + "\" is taken");
}

void ReadBones(const JsonValue& root, SkeletonData& data) {
    InMember("bones", [&] {
        const JsonValue& bones = ArrayMember(root, "bones");
        std::unordered_set<std::string> seen;
        for (std::size_t i = 0; i < bones.size(); ++i) {
            InIndex(i, [&] {
                const JsonValue& item = bones[i];
                RequireObject(item);
                BoneData bone;
                bone.name = RequiredText(item, "name");
                RequireUnique(seen, bone.name);
                const std::string parent = Text(item, "parent");
                if (!parent.empty()) {
                    bone.parent = data.FindBone(parent);
                    if (bone.parent < 0) RefuseAt("parent", "no earlier bone \"" + parent + "\"");
                }
                bone.x = Number(item, "x", 0.0f) * data.scale;
                bone.y = Number(item, "y", 0.0f) * data.scale;
                bone.rotation = Number(item, "rotation", 0.0f);
                bone.scaleX = Number(item, "scaleX", 1.0f);
                bone.scaleY = Number(item, "scaleY", 1.0f);
                bone.length = Number(item, "length", 0.0f) * data.scale;
                data.bones.push_back(std::move(bone));
            });
        }
    });
}

SkeletonAttachment ReadAttachment(const std::string& name, const JsonValue& item, float scale) {
    RequireObject(item);
    SkeletonAttachment attachment;
    attachment.name = name;
    const std::string type = Text(item, "type", "region");
    if (type == "point") {
        attachment.kind = AttachmentKind::Point;
    } else if (type != "region") {
        RefuseAt("type", "expected \"region\" or \"point\"");
    }
    attachment.x = Number(item, "x", 0.0f) * scale;
    attachment.y = Number(item, "y", 0.0f) * scale;
    attachment.rotation = Number(item, "rotation", 0.0f);
    if (!attachment.IsPoint()) {
        attachment.spriteAddress = RequiredText(item, "sprite");
        attachment.scaleX = Number(item, "scaleX", 1.0f);
        attachment.scaleY = Number(item, "scaleY", 1.0f);
        attachment.width = Number(item, "width", 0.0f) * scale;
        attachment.height = Number(item, "height", 0.0f) * scale;
        if (attachment.width < 0.0f || attachment.height < 0.0f) {
            RefuseAt("width", "a size is not negative");
        }
        attachment.color = ColorMember(item, "color", ColorF::White());
    }
    return attachment;
}

void ReadSlots(const JsonValue& root, SkeletonData& data) {
    InMember("slots", [&] {
        const JsonValue& slots = ArrayMember(root, "slots");
        std::unordered_set<std::string> seen;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            InIndex(i, [&] {
                const JsonValue& item = slots[i];
                RequireObject(item);
                SlotData slot;
                slot.name = RequiredText(item, "name");
                RequireUnique(seen, slot.name);
                const std::string bone = RequiredText(item, "bone");
                slot.bone = data.FindBone(bone);
                if (slot.bone < 0) RefuseAt("bone", "no bone \"" + bone + "\"");
                slot.color = ColorMember(item, "color", ColorF::White());
                InMember("attachments", [&] {
                    for (const auto& [name, value] : ObjectMember(item, "attachments").items()) {
                        InMember(name, [&] {
                            slot.attachments.push_back(ReadAttachment(name, value, data.scale));
                        });
                    }
                });
                const std::string shown = Text(item, "attachment");
                if (!shown.empty()) {
                    slot.attachment = slot.FindAttachment(shown);
                    if (slot.attachment < 0) {
                        RefuseAt("attachment", "the slot has no attachment \"" + shown + "\"");
                    }
                }
                data.slots.push_back(std::move(slot));
            });
        }
    });
}

void ReadEvents(const JsonValue& root, SkeletonData& data) {
    InMember("events", [&] {
        for (const auto& [name, value] : ObjectMember(root, "events").items()) {
            InMember(name, [&] {
                RequireObject(value);
                data.events.push_back(EventData{name, Integer(value, "int"),
                                                Number(value, "float", 0.0f),
                                                Text(value, "string")});
            });
        }
    });
}

float LastKeyTime(const AnimationData& animation) {
    float last = 0.0f;
    const auto consider = [&last](const auto& keys) {
        if (!keys.empty()) last = std::max(last, keys.back().time);
    };
    for (const BoneTimeline& timeline : animation.bones) {
        consider(timeline.rotate);
        consider(timeline.translate);
        consider(timeline.scale);
    }
    for (const SlotTimeline& timeline : animation.slots) {
        consider(timeline.color);
        consider(timeline.attachment);
    }
    consider(animation.events);
    return last;
}

AnimationData ReadAnimation(const std::string& name, const JsonValue& item,
                            const SkeletonData& data) {
    RequireObject(item);
    AnimationData animation;
    animation.name = name;
    const float scale = data.scale;
    InMember("bones", [&] {
        for (const auto& [boneName, value] : ObjectMember(item, "bones").items()) {
            InMember(boneName, [&] {
                RequireObject(value);
                BoneTimeline timeline;
                timeline.bone = data.FindBone(boneName);
                if (timeline.bone < 0) Refuse("no bone of this name");
                timeline.rotate = Keys<FloatKey>(value, "rotate", [](const JsonValue& key) {
                    return FloatKey{0.0f, Number(key, "value", 0.0f), Curve(key)};
                });
                timeline.translate =
                    Keys<Vector2Key>(value, "translate", [scale](const JsonValue& key) {
                        return Vector2Key{
                            0.0f,
                            {Number(key, "x", 0.0f) * scale, Number(key, "y", 0.0f) * scale},
                            Curve(key)};
                    });
                timeline.scale = Keys<Vector2Key>(value, "scale", [](const JsonValue& key) {
                    return Vector2Key{
                        0.0f, {Number(key, "x", 1.0f), Number(key, "y", 1.0f)}, Curve(key)};
                });
                animation.bones.push_back(std::move(timeline));
            });
        }
    });
    InMember("slots", [&] {
        for (const auto& [slotName, value] : ObjectMember(item, "slots").items()) {
            InMember(slotName, [&] {
                RequireObject(value);
                SlotTimeline timeline;
                timeline.slot = data.FindSlot(slotName);
                if (timeline.slot < 0) Refuse("no slot of this name");
                const SlotData& slot = data.slots[static_cast<std::size_t>(timeline.slot)];
                timeline.color = Keys<ColorKey>(value, "color", [](const JsonValue& key) {
                    return ColorKey{0.0f, ColorMember(key, "color", ColorF::White()), Curve(key)};
                });
                timeline.attachment =
                    Keys<AttachmentKey>(value, "attachment", [&slot](const JsonValue& key) {
                        const std::string shown = Text(key, "name");
                        const int index = shown.empty() ? -1 : slot.FindAttachment(shown);
                        if (!shown.empty() && index < 0) {
                            RefuseAt("name", "the slot has no attachment \"" + shown + "\"");
                        }
                        return AttachmentKey{0.0f, index};
                    });
                animation.slots.push_back(std::move(timeline));
            });
        }
    });
    animation.events = Keys<EventKey>(item, "events", [&data](const JsonValue& key) {
        const std::string eventName = RequiredText(key, "name");
        EventKey event;
        event.event = data.FindEvent(eventName);
        if (event.event < 0) RefuseAt("name", "no event \"" + eventName + "\"");
        const EventData& defaults = data.events[static_cast<std::size_t>(event.event)];
        event.intValue = Member(key, "int") ? Integer(key, "int") : defaults.intValue;
        event.floatValue = Number(key, "float", defaults.floatValue);
        event.stringValue = Text(key, "string", defaults.stringValue);
        return event;
    });
    const float last = LastKeyTime(animation);
    animation.duration = Number(item, "duration", last);
    if (animation.duration < 0.0f) RefuseAt("duration", "a duration is not negative");
    return animation;
}

void ReadAnimations(const JsonValue& root, SkeletonData& data) {
    InMember("animations", [&] {
        for (const auto& [name, value] : ObjectMember(root, "animations").items()) {
            InMember(name, [&] { data.animations.push_back(ReadAnimation(name, value, data)); });
        }
    });
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonJson::Read(std::string_view text) {
    const JsonValue root = JsonText::Parse(text);
    RequireObject(root);
    auto data = std::make_shared<SkeletonData>();
    InMember("skeleton", [&] {
        const JsonValue& header = ObjectMember(root, "skeleton");
        data->name = Text(header, "name");
        data->scale = Number(header, "scale", 1.0f);
        if (!(data->scale > 0.0f)) RefuseAt("scale", "a scale is positive");
    });
    ReadBones(root, *data);
    if (data->bones.empty()) RefuseAt("bones", "a skeleton has at least one bone");
    ReadSlots(root, *data);
    ReadEvents(root, *data);
    ReadAnimations(root, *data);
    return data;
}

void SkeletonJson::BindSprites(
    SkeletonData& data,
    const std::function<std::shared_ptr<const Sprite>(const std::string& address)>& find) {
    for (SlotData& slot : data.slots) {
        for (SkeletonAttachment& attachment : slot.attachments) {
            if (attachment.IsPoint()) continue;
            attachment.sprite = find(attachment.spriteAddress);
            if (!attachment.sprite) continue;
            if (attachment.width <= 0.0f)
                attachment.width = attachment.sprite->Width() * data.scale;
            if (attachment.height <= 0.0f) {
                attachment.height = attachment.sprite->Height() * data.scale;
            }
        }
    }
}

}  // namespace Platform
