/*
 * Opens the game's window and has buildScene fill its scenes.
 */
#include "app/scenes.h"
#include "platform/window/window.h"

int main() {
    return velmora::runInWindow("Velmora", velmora::buildScene);
}
