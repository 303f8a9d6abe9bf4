#include "platform/core/host.h"

#include <emscripten.h>

// Module.page is the object that page.js makes.
// clang-format off
EM_JS(int, pageHasAsset, (const char* file), { return Module.page.hasAsset(UTF8ToString(file)); });
EM_JS(int, pageRequestAsset, (const char* file), { return Module.page.requestAsset(UTF8ToString(file)); });
EM_JS(int, pageTakeGraphicsReset, (), { return Module.page.takeGraphicsReset(); });
EM_JS(void, pagePersist, (), { Module.page.persist(); });
EM_JS(void, pageGameEnded, (), { Module.page.gameEnded(); });
EM_JS(void, pageHoldAttention, (int held), { Module.page.holdAttention(held !== 0); });
EM_JS(int, pageTakeBackRequest, (), { return Module.page.takeBackRequest(); });
// clang-format on

namespace velmora::host {
namespace {

/// The browser offers a frame at each refresh of the screen; one that comes this little too early is taken.
constexpr double kEarlyMilliseconds = 4;

struct MainLoop {
    std::function<int()> frame;
    double dueAt = 0;
};

void onRefresh(void* argument) {
    MainLoop& loop = *static_cast<MainLoop*>(argument);
    const double now = emscripten_get_now();
    if (now + kEarlyMilliseconds < loop.dueAt) return;
    if (const int rate = loop.frame()) {
        loop.dueAt = std::max(loop.dueAt + 1000.0 / rate, now);
    } else {
        emscripten_cancel_main_loop();
        pageGameEnded();
    }
}

}  // namespace

std::string assetPath(const std::string& file) {
    return "/assets/" + file;
}

bool hasAsset(const std::string& file) {
    return pageHasAsset(file.c_str()) != 0;
}

AssetState requestAsset(const std::string& file) {
    return static_cast<AssetState>(pageRequestAsset(file.c_str()));
}

std::launch backgroundPolicy() {
    return std::launch::deferred;
}

std::string defaultDataFolder() {
    return "/velmora";
}

void persistFiles() {
    pagePersist();
}

void holdAttention(bool held) {
    pageHoldAttention(held ? 1 : 0);
}

bool takeBackRequest() {
    return pageTakeBackRequest() != 0;
}

bool takeGraphicsReset() {
    return pageTakeGraphicsReset() != 0;
}

/// Never returns: the page goes on calling the loop after the stack has been left.
void runMainLoop(std::function<int()> frame) {
    emscripten_set_main_loop_arg(onRefresh, new MainLoop{std::move(frame)}, 0, 1);
}

}  // namespace velmora::host
