// A Result as a test's assertion: ASSERT_TRUE(Succeeded(step())) fails with the step's own reason.
// Header only; relies on googletest and base/result.h.
#pragma once

#include <gtest/gtest.h>

#include "base/result.h"

template <class T>
testing::AssertionResult Succeeded(const Result<T>& result)
{
    if (result)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << result.Reason();
}
