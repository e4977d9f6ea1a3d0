/*
 * Checks that a texture cache ties each texture to one living image, with and without a caller's
 * ticket. The fake store hands out rising ids and keeps the set of those still alive, so a test
 * reads from that set what the cache created and destroyed. To put two images at one address in
 * turn, the tests build them in a stack buffer, held by shared pointers whose deleter ends the
 * image but frees no memory. The first image must be let go before the second is built there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <set>

#include "platform/render/TextureCache.h"

namespace Platform {
namespace {

// Counts what the cache makes and destroys.
class CountingStore final : public ITextureStore {
public:
    // Ids rise by one and are not reused, so an unequal id in a test means a texture made anew,
    // not an old one returned.
    TextureId CreateTexture(const Image& /*image*/) override {
        live.insert(next);
        return TextureId{next++};
    }
    TextureId CreateRenderTexture(int /*width*/, int /*height*/) override { return {}; }
    bool UpdateTexture(TextureId /*texture*/, const Image& /*image*/) override { return false; }
    void DestroyTexture(TextureId texture) override { live.erase(texture.value); }
    std::optional<TextureSize> SizeOf(TextureId /*texture*/) const override { return {}; }
    std::size_t TextureCount() const override { return live.size(); }

    std::uint32_t next = 1;
    std::set<std::uint32_t> live;
};

TEST(TextureCache, KeepsATexturePerLiveImageAndNotForAnImageAtItsAddress) {
    CountingStore store;
    TextureCache cache(store);
    // One place in memory for two images in turn, as an allocator may hand it out again.
    alignas(Image) unsigned char place[sizeof(Image)];
    auto destroyOnly = [](const Image* image) { image->~Image(); };

    std::shared_ptr<const Image> first(new (place) Image(2, 2), destroyOnly);
    const TextureId texture = cache.Get(first);
    ASSERT_TRUE(texture.IsValid());
    EXPECT_EQ(cache.Get(first), texture);
    EXPECT_EQ(store.TextureCount(), 1U);

    first.reset();
    std::shared_ptr<const Image> second(new (place) Image(3, 3), destroyOnly);
    // The gone image had texture 1. This call makes texture 2 and must also destroy 1, since Trim
    // has not run yet.
    const TextureId replaced = cache.Get(second);
    EXPECT_NE(replaced, texture) << "a new image at a gone one's address gets its own texture";
    EXPECT_EQ(store.live, (std::set<std::uint32_t>{replaced.value}));

    auto other = std::make_shared<const Image>(1, 1);
    cache.Get(other);
    other.reset();
    cache.Trim();
    EXPECT_EQ(cache.Size(), 1U);
    EXPECT_EQ(store.live, (std::set<std::uint32_t>{replaced.value}));
    EXPECT_FALSE(cache.Get(std::make_shared<const Image>()).IsValid());
}

TEST(TextureCache, ATicketGivesItsTextureOnlyForItsOwnImageInItsOwnCache) {
    CountingStore store;
    TextureCache cache(store);
    alignas(Image) unsigned char place[sizeof(Image)];
    auto destroyOnly = [](const Image* image) { image->~Image(); };

    TextureCache::Ticket ticket;
    std::shared_ptr<const Image> first(new (place) Image(2, 2), destroyOnly);
    const TextureId texture = cache.Get(first, ticket);
    ASSERT_TRUE(texture.IsValid());
    EXPECT_EQ(cache.Get(first, ticket), texture);
    EXPECT_EQ(cache.Get(first), texture) << "the ticket's texture is the cache's";

    // The gone image's entry is not trimmed yet when another takes its address.
    first.reset();
    std::shared_ptr<const Image> second(new (place) Image(3, 3), destroyOnly);
    const TextureId replaced = cache.Get(second, ticket);
    EXPECT_NE(replaced, texture);
    EXPECT_EQ(store.live, (std::set<std::uint32_t>{replaced.value}));

    // An image sharing the owner of the ticket's one, at another address.
    auto both = std::make_shared<std::pair<Image, Image>>(Image(1, 1), Image(1, 1));
    // Both pointers share one control block, so comparing owners finds them equal; the address is
    // what tells the two images apart.
    const std::shared_ptr<const Image> left(both, &both->first);
    const std::shared_ptr<const Image> right(both, &both->second);
    const TextureId leftTexture = cache.Get(left, ticket);
    EXPECT_NE(cache.Get(right, ticket), leftTexture);

    CountingStore otherStore;
    // The first store has reached id 4 at most by now, so 100 shows that the texture was made in
    // this store.
    otherStore.next = 100;
    TextureCache other(otherStore);
    EXPECT_EQ(other.Get(right, ticket).value, 100U) << "another cache's ticket is not its own";
    EXPECT_FALSE(cache.Get(nullptr, ticket).IsValid());
}

}  // namespace
}  // namespace Platform
