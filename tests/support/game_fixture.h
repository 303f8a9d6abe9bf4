#pragma once

#include <gtest/gtest.h>

#include "app/scenes.h"
#include "driver/driver.h"

namespace velmora {

/// A fresh run with an empty scene and a temporary data folder: for testing records, objects and behaviours.
/// `loadScene(index)` builds the game's real scenes, except 0.
class EmptySceneTest : public testing::Test {
protected:
    Driver game{{.buildScene = [](int index) {
        if (index != 0) buildScene(index);
    }}};
};

/// A fresh run of the whole game, about to show its loader.
class GameTest : public testing::Test {
protected:
    Driver game{{.buildScene = buildScene}};
};

}  // namespace velmora
