// Kept apart from the scheduler: the browser's compiler crashes on a coroutine into which it can inline the waits.

#include "platform/routine.h"

#include "platform/clock.h"

namespace velmora {

Routine until(std::function<bool()> condition) {
    while (!condition()) co_await nextFrame();
}

Routine animate(float duration, std::function<void(float)> step) {
    for (float elapsed = 0; elapsed < duration; elapsed += deltaTime()) {
        step(elapsed / duration);
        co_await nextFrame();
    }
    step(1);
}

}  // namespace velmora
