#include <gtest/gtest.h>

#include "tests/toolkit/support/windowtest.h"
#include "toolkit/qt/decimalseparatorwatch.h"

namespace {

// Watches the decimal separator once the application object exists, as the
// program's main does.
class DecimalSeparatorWatch : public ::testing::Environment {
public:
    void SetUp() override { watchDecimalSeparator(); }
};

} // namespace

// The dice window's tests run under a German locale, as Qt reads it from the
// environment when the application starts: the mean then has a decimal comma.
int main(int argc, char** argv)
{
    qputenv("LC_ALL", "de_DE.UTF-8");
    ::testing::AddGlobalTestEnvironment(new DecimalSeparatorWatch);
    return runWindowTests(argc, argv);
}
