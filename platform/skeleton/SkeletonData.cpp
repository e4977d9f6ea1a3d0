#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <unordered_set>

namespace Platform {

namespace {

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [name](const T& item) { return item.name == name; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

int SlotData::FindAttachment(std::string_view attachmentName) const {
    return IndexByName(attachments, attachmentName);
}

int SkeletonData::FindBone(std::string_view boneName) const {
    return IndexByName(bones, boneName);
}

int SkeletonData::FindSlot(std::string_view slotName) const {
    return IndexByName(slots, slotName);
}

int SkeletonData::FindEvent(std::string_view eventName) const {
    return IndexByName(events, eventName);
}

const AnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
    const int index = IndexByName(animations, animationName);
    return index < 0 ? nullptr : &animations[static_cast<std::size_t>(index)];
}

std::size_t SkeletonData::TextureCount() const {
    std::unordered_set<const Image*> images;
    for (const SlotData& slot : slots) {
        for (const SkeletonAttachment& attachment : slot.attachments) {
            if (attachment.sprite && attachment.sprite->image) {
                images.insert(attachment.sprite->image.get());
            }
        }
    }
    return images.size();
}

}  // namespace Platform
