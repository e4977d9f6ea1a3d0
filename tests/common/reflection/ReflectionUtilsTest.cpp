#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/masked/PInt.h"
#include "common/reflection/DelegateUtils.h"
#include "common/reflection/DictionaryUtilities.h"
#include "common/reflection/ReflectionUtils.h"
#include "platform/log/LogCapture.h"

namespace {

using namespace ZazeZode::Common;

struct DebugMarker {};

class Chronometer {
public:
    virtual ~Chronometer() = default;

    int SessionTime() const { return sessionTime_; }
    float deltaTime = 0.5F;
    std::string calls;

    std::string Add(int value) { return "int " + std::to_string(value); }
    std::string AddText(std::string value) { return "text " + value; }
    void Reset(const int* /*unused*/) { calls += "reset;"; }
    static int Twice(int value) { return value * 2; }

    int sessionTime_ = 7;
};

class ReflectionUtilsTest : public ::testing::Test {
protected:
    ReflectionUtilsTest() {
        reflection_.Register<Chronometer>()
            .Field("deltaTime", &Chronometer::deltaTime)
            .Property(
                "SessionTime", [](const Chronometer& c) { return c.SessionTime(); },
                &Chronometer::sessionTime_)
            .Property("Doubled", [](const Chronometer& c) { return c.SessionTime() * 2; })
            .Method("Add", &Chronometer::Add)
            .Method("Add", &Chronometer::AddText)
            .Method("Reset", &Chronometer::Reset)
            .WithMarker<DebugMarker>()
            .StaticMethod("Twice", &Chronometer::Twice)
            .Constructor<>()
            .TypeMarker<DebugMarker>();
    }

    ReflectionUtils reflection_;
    Chronometer chronometer_;
};

TEST_F(ReflectionUtilsTest, GetMethodTakesTheFirstOverloadWithThatManyParameters) {
    const MethodInfo* method = reflection_.GetMethod(typeid(Chronometer), "Add", {std::string("x")},
                                                     MemberFlags::instanceFlags);
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->parameters[0].type, std::type_index(typeid(int)));
    EXPECT_EQ(std::any_cast<std::string>(reflection_.InvokeMethod(chronometer_, "Add", {3})),
              "int 3");
    EXPECT_EQ(reflection_.GetMethod(typeid(Chronometer), "Add", {}, MemberFlags::instanceFlags),
              nullptr);
    // Instance methods are outside the static filter.
    EXPECT_EQ(reflection_.GetMethod(typeid(Chronometer), "Add", {3}, MemberFlags::baseFlags),
              nullptr);
}

TEST_F(ReflectionUtilsTest, AMissingMethodIsLoggedAndGivesNothing) {
    Platform::LogCapture log;
    EXPECT_FALSE(reflection_.InvokeMethod(chronometer_, "Nope", {}).has_value());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[ReflectionUtils] No method Nope"));
}

TEST_F(ReflectionUtilsTest, StaticAndMarkedMethods) {
    EXPECT_EQ(
        std::any_cast<int>(reflection_.InvokeStaticMethod(typeid(Chronometer), "Twice", {21})), 42);
    // A null argument fits a pointer parameter; an int does not.
    reflection_.InvokeMethod<DebugMarker>(chronometer_, {std::any()});
    EXPECT_EQ(chronometer_.calls, "reset;");
    EXPECT_EQ(
        reflection_.GetMethod<DebugMarker>(typeid(Chronometer), {1}, MemberFlags::instanceFlags),
        nullptr);
    EXPECT_EQ(
        reflection_.GetMethods<DebugMarker>(typeid(Chronometer), MemberFlags::instanceFlags).size(),
        1u);
    EXPECT_TRUE(reflection_.HasAttribute<DebugMarker>(typeid(Chronometer)));
    EXPECT_FALSE(reflection_.HasAttribute<DebugMarker>(typeid(int)));
}

struct Label {
    std::string text;
};

class Pool {
public:
    virtual ~Pool() = default;
    int size = 0;
    template <class U>
    static std::string Describe(int count) {
        return std::string(typeid(U) == typeid(Pool) ? "Pool" : "other") + " x" +
               std::to_string(count);
    }
};
class CoinPool final : public Pool {};

TEST(ReflectionAttributesTest, TypesMethodsMembersAndObjectsCarryAttributes) {
    ReflectionUtils reflection;
    reflection.Register<Pool>()
        .Field("size", &Pool::size)
        .WithMarker(Label{"capacity"})
        .TypeMarker(Label{"pool"})
        .TypeMarker<DebugMarker>();
    reflection.Register<CoinPool>().Base<Pool>().TypeMarker(Label{"coins"});

    const TypeMembers* pool = reflection.Find(typeid(Pool));
    ASSERT_NE(pool, nullptr);
    ASSERT_NE(reflection.GetAttribute<Label>(&pool->members[0]), nullptr);
    EXPECT_EQ(reflection.GetAttribute<Label>(&pool->members[0])->text, "capacity");
    EXPECT_EQ(reflection.GetAttribute<Label>(typeid(Pool))->text, "pool");

    // Only an inheriting lookup reaches the base's attributes, after the type's own.
    const CoinPool coins;
    const Pool* asBase = &coins;
    std::vector<const Label*> own = reflection.GetAttributes<Label>(typeid(CoinPool));
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]->text, "coins");
    std::optional<std::vector<const Label*>> inherited =
        reflection.GetAttributes<Label>(asBase, true);
    ASSERT_TRUE(inherited.has_value());
    ASSERT_EQ(inherited->size(), 2u);
    EXPECT_EQ((*inherited)[1]->text, "pool");
    EXPECT_EQ(reflection.GetAttribute<DebugMarker>(asBase), nullptr);
    EXPECT_NE(reflection.GetAttribute<DebugMarker>(asBase, true), nullptr);
    EXPECT_TRUE(reflection.HasAttribute<DebugMarker>(typeid(CoinPool), true));
    EXPECT_FALSE(reflection.HasAttribute<DebugMarker>(typeid(CoinPool)));

    // Null inputs give null, not an empty list.
    EXPECT_EQ(reflection.GetAttribute<Label>(static_cast<const Pool*>(nullptr)), nullptr);
    EXPECT_FALSE(reflection.GetAttributes<Label>(static_cast<const MethodInfo*>(nullptr)));
    EXPECT_TRUE(reflection.GetAttributes<Label>(typeid(int)).empty());
}

TEST(ReflectionGenericTest, AStaticGenericMethodRunsWithItsOwnTypeAsTheTypeArgument) {
    ReflectionUtils reflection;
    reflection.Register<Pool>()
        .StaticGenericMethod<int>("Describe",
                                  []<class U>(int count) { return Pool::Describe<U>(count); })
        .StaticMethod(
            "Plain", +[](int count) { return count; });
    EXPECT_EQ(std::any_cast<std::string>(
                  reflection.InvokeStaticGenericMethod(typeid(Pool), "Describe", {3})),
              "Pool x3");

    Platform::LogCapture log;
    EXPECT_FALSE(reflection.InvokeStaticMethod(typeid(Pool), "Describe", {3}).has_value());
    EXPECT_FALSE(reflection.InvokeStaticGenericMethod(typeid(Pool), "Plain", {3}).has_value());
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Error, "[ReflectionUtils] Method Describe is generic"));
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Error, "[ReflectionUtils] Method Plain is not generic"));
}

TEST(ComparisonParametersTest, NullsAndCounts) {
    const std::vector<ParameterInfo> parameters = {{typeid(int), false},
                                                   {typeid(Chronometer*), true}};
    EXPECT_TRUE(ReflectionUtils::ComparisonParameters(parameters, {1, std::any()}));
    EXPECT_TRUE(ReflectionUtils::ComparisonParameters(parameters, {1, std::any(), 3.0}));
    EXPECT_FALSE(ReflectionUtils::ComparisonParameters(parameters, {1}));
    EXPECT_FALSE(ReflectionUtils::ComparisonParameters(parameters, {std::any(), std::any()}));
    EXPECT_FALSE(ReflectionUtils::ComparisonParameters(parameters, {1.0, std::any()}));
}

TEST_F(ReflectionUtilsTest, SetValueWritesFieldsAndPropertyStorage) {
    reflection_.SetValue(chronometer_, "SessionTime", 99);
    EXPECT_EQ(reflection_.GetValue<int>(chronometer_, "SessionTime"), 99);
    reflection_.SetValue(chronometer_, "deltaTime", 0.25F);
    EXPECT_EQ(chronometer_.deltaTime, 0.25F);
    reflection_.SetValue(chronometer_, "Doubled", 1);  // no storage: skipped
    reflection_.SetValue(chronometer_, "nothing", 1);
    EXPECT_EQ(reflection_.GetValue<int>(chronometer_, "Doubled"), 198);
}

TEST_F(ReflectionUtilsTest, GetValueOfAMissingNameIsTheDefault) {
    EXPECT_EQ(reflection_.GetValue<int>(chronometer_, "missing"), 0);
    EXPECT_EQ(reflection_.GetValue<std::shared_ptr<Chronometer>>(chronometer_, "missing"), nullptr);
    EXPECT_THROW(reflection_.GetValue<std::string>(chronometer_, "deltaTime"), std::bad_any_cast);
}

TEST_F(ReflectionUtilsTest, CreateInstance) {
    std::any text = reflection_.CreateInstance(typeid(std::string), {});
    EXPECT_EQ(std::any_cast<std::string>(text), "");
    std::shared_ptr<Chronometer> made = reflection_.CreateInstance<Chronometer>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->SessionTime(), 7);
}

TEST(DelegateUtilsTest, UnsetCallbacksGiveDefaults) {
    EXPECT_FALSE(DelegateUtils::SafeInvoke(std::function<bool()>()));
    EXPECT_EQ(DelegateUtils::SafeInvoke(std::function<int(int, int)>(), 1, 2), 0);
    EXPECT_EQ(DelegateUtils::SafeInvoke(std::function<std::shared_ptr<int>(int)>(), 1), nullptr);
    DelegateUtils::SafeInvoke(std::function<void()>());
    EXPECT_EQ(DelegateUtils::SafeInvoke(
                  std::function<int(int, int)>([](int a, int b) { return a + b; }), 1, 2),
              3);
}

TEST(DictionaryUtilitiesTest, AddAndSubtract) {
    std::map<std::string, int> plain;
    DictionaryUtilities::EnsureAddValue(plain, "a", -5);
    DictionaryUtilities::EnsureAddValue(plain, "a", 2);
    DictionaryUtilities::EnsureSubtractValue(plain, "b", 1);
    EXPECT_EQ(plain, (std::map<std::string, int>{{"a", -3}}));

    std::map<std::string, PInt> masked;
    DictionaryUtilities::EnsureAddValue(masked, "gold", 10);
    DictionaryUtilities::EnsureSubtractValue(masked, "gold", 4);
    EXPECT_EQ(masked.at("gold").Value(), 6);
}

}  // namespace
