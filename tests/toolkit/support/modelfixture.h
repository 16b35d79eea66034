#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/toolkit/support/fakebackend.h"

// The tests of the model on the tests' own backend (fakebackend.h): each
// starts with no control focused and no error box shown.
class Model : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake = &fakeBackend();
        fake->focused = nullptr;
        fake->boxes.clear();
    }

    std::string focusedName() const { return nameOf(fake->focused); }

    FakeBackend* fake = nullptr;
};
