#include <gtest/gtest.h>

#include <memory>

#include "common/utils/AsyncResult.h"
#include "common/utils/ErrorCodes.h"

using namespace ZazeZode::Common;
using namespace ZazeZode::Common::Utils;

TEST(AsyncResult, DefaultIsSuccess) {
    AsyncResult<> result;
    EXPECT_TRUE(result.Success());
    EXPECT_EQ(result.ToString(), "Success");
    EXPECT_EQ(result.ErrorCodeOrDefault(), 0);
}

TEST(AsyncResult, AnyPresentCodeIsFailureZeroIncluded) {
    AsyncResult<> zero(0, "zero");
    EXPECT_FALSE(zero.Success());
    EXPECT_EQ(zero.ErrorCodeOrDefault(), 0);
    EXPECT_EQ(zero.ToString(), "ErrorCode [0] zero");
    EXPECT_EQ(AsyncResult<>(ErrorCodes::InternetProblem, "").ToString(), "ErrorCode [-10] ");
    EXPECT_TRUE(AsyncResult<>(std::nullopt, "ignored").Success());
}

TEST(AsyncResult, FailedTypedResultSurvivesRoundTripWithDefaultPayload) {
    AsyncResult<int> failed(42, ErrorCodes::JsonDeserialization, "bad");
    AsyncResult<> plain = failed;
    AsyncResult<int> back = plain;
    EXPECT_EQ(back.Result(), 0);
    EXPECT_EQ(back.ErrorCode(), ErrorCodes::JsonDeserialization);
    EXPECT_EQ(back.ErrorMessage(), "bad");
    EXPECT_FALSE(back.Success());
}

TEST(AsyncResult, TypedToStringAlwaysWritesCodeMessageAndPayload) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {AsyncResult<bool>(true).ToString(), "ErrorCode []  True"},
        {AsyncResult<bool>(false, 404, "Not found").ToString(), "ErrorCode [404] Not found False"},
        {AsyncResult<int>(7).ToString(), "ErrorCode []  7"},
        {AsyncResult<std::shared_ptr<int>>(nullptr).ToString(), "ErrorCode []  "},
        {AsyncResult<std::shared_ptr<int>>(std::make_shared<int>(3)).ToString(), "ErrorCode []  3"},
        {AsyncResult<std::string>(-1, "x").ToString(), "ErrorCode [-1] x "},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(AsyncResult, SuccessWithPayload) {
    AsyncResult<std::string> ok(std::string("payload"));
    EXPECT_TRUE(ok.Success());
    EXPECT_EQ(ok.Result(), "payload");
    EXPECT_TRUE(static_cast<AsyncResult<>>(ok).Success());
}
