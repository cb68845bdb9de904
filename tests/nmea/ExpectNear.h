#pragma once

#include <gtest/gtest.h>

#include <optional>

// Both known and within 1e-9, or both unknown.
inline void ExpectNear(
    const std::optional<double>& actual, const std::optional<double>& expected, const char* what)
{
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (expected) {
        EXPECT_NEAR(*actual, *expected, 1e-9) << what;
    }
}
