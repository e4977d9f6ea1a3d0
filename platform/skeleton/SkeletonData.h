#pragma once
// A skeleton as authored: bones in parent-first order, slots in draw order (first drawn
// first, so behind), each slot's attachments, the events animations may fire and the named
// animations. Immutable once loaded and shared by every skeleton made from it; read from our
// JSON form by SkeletonJson and by address through RegisterSkeletonLoader.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ColorF.h"
#include "platform/skeleton/AnimationData.h"
#include "platform/skeleton/SkeletonAttachment.h"

namespace Platform {

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for a root
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;  // degrees, counter-clockwise
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float length = 0.0f;
};

struct SlotData {
    std::string name;
    int bone = 0;
    ColorF color;
    int attachment = -1;  // shown in the setup pose; -1 for none
    std::vector<SkeletonAttachment> attachments;

    // -1 when the slot has no attachment of that name.
    int FindAttachment(std::string_view attachmentName) const;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

struct SkeletonData {
    std::string name;
    // Skeleton units per authored unit, applied when read.
    float scale = 1.0f;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<EventData> events;
    std::vector<AnimationData> animations;

    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    int FindEvent(std::string_view eventName) const;
    // Null when there is none of that name.
    const AnimationData* FindAnimation(std::string_view animationName) const;

    // Distinct images the attachments draw from, as a renderer would need materials.
    std::size_t TextureCount() const;
};

}  // namespace Platform
