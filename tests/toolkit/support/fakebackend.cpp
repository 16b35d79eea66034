/*
 * Registers a gtest environment during static initialization, which installs the one fake backend
 * before the first test and removes it after the last.
 */
#include "tests/toolkit/support/fakebackend.h"

#include <gtest/gtest.h>

FakeBackend& fakeBackend()
{
    static FakeBackend backend;
    return backend;
}

namespace {

class FakeBackendInstalled : public ::testing::Environment {
public:
    void SetUp() override { installBackend(&fakeBackend()); }
    void TearDown() override { installBackend(nullptr); }
};

[[maybe_unused]] const auto* const installed =
    ::testing::AddGlobalTestEnvironment(new FakeBackendInstalled);

} // namespace
