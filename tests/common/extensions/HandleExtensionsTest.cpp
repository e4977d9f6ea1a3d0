#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/extensions/AsyncOperationExtensions.h"
#include "common/extensions/ObjectResolverEditorExtensions.h"

using namespace ZazeZode::Common;

namespace {

struct Handle {
    bool loaded = true;
    int releases = 0;
    bool IsValid() const { return loaded; }
    void Release() {
        ++releases;
        loaded = false;
    }
};

struct Resolver {
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::make_shared<T>("resolved");
    }
};

}  // namespace

TEST(AsyncOperationExtensions, SafeReleaseReleasesOnlyAValidHandle) {
    Handle handle;
    AsyncOperationExtensions::SafeRelease(handle);
    AsyncOperationExtensions::SafeRelease(handle);
    EXPECT_EQ(handle.releases, 1);
    Handle empty{false};
    AsyncOperationExtensions::SafeRelease(empty);
    EXPECT_EQ(empty.releases, 0);
}

TEST(ObjectResolverEditorExtensions, NoContainerGivesTheDefault) {
    Resolver resolver;
    EXPECT_EQ(*ObjectResolverEditorExtensions::EditorSafeConfigResolve<std::string>(&resolver),
              "resolved");
    Resolver* none = nullptr;
    EXPECT_EQ(ObjectResolverEditorExtensions::EditorSafeConfigResolve<std::string>(none), nullptr);
}
