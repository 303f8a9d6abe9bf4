#include "app/scenes.h"

#include <fmt/format.h>

#include "platform/log.h"

namespace velmora {

void buildScene(int index) {
    switch (index) {
        default: logError(fmt::format("There is no scene {}", index));
    }
}

}  // namespace velmora
