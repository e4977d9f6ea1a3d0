/*
 * Checks the names a type is described by: a name declared inside the type gives its short, full
 * and tagged forms, and a type without one is described by its C++ name.
 */
#include <gtest/gtest.h>

#include "platform/types/TypeName.h"
#include "platform/types/TypeRegistry.h"

namespace Sample {
struct ChronometerState {
    BUNKER_TYPE("ZazeZode.Core", ChronometerState, "ZazeZode.Core")
};
struct Unnamed {};
}  // namespace Sample

using namespace Platform;

TEST(TypeName, DeclaredNameGivesShortFullAndTagForms) {
    const TypeName& name = TypeNameOf<Sample::ChronometerState>();
    EXPECT_EQ(name.name, "ChronometerState");
    EXPECT_EQ(name.FullName(), "ZazeZode.Core.ChronometerState");
    EXPECT_EQ(name.Tag(), "ZazeZode.Core.ChronometerState, ZazeZode.Core");
}

TEST(TypeName, DescribeUsesRegistryThenDemangledName) {
    EXPECT_EQ(DescribeType<Sample::Unnamed>(), "Sample::Unnamed");
    // A type_index carries no static type, so the registration must come before this lookup.
    TypeRegistry::Add<Sample::ChronometerState>();
    EXPECT_EQ(DescribeType(std::type_index(typeid(Sample::ChronometerState))),
              "ZazeZode.Core.ChronometerState");
}
