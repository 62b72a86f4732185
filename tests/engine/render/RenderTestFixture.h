#pragma once

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// A fresh world on the reference 1080 x 1920 screen for every test.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::width = 1080;
        Screen::height = 1920;
    }
    void TearDown() override {
        World::Get().Reset();
        Time::Reset();
        Screen::width = 1080;
        Screen::height = 1920;
    }
};

}  // namespace engine
