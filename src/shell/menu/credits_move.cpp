/*
 * Builds the credits page and rolls its text in a routine that also listens for taps.
 * ClickOn_ShowCredits2 starts the roll from the top with the way out hidden, and
 * ClickOn_ExitCredits stops it and hands control back through exited_. The isEndGame flag is up
 * from the one call to the other.
 */
#include "shell/menu/credits_move.h"

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/record.h"
#include "texts/tables/text_manager_main_menu.h"

namespace velmora {
namespace {

constexpr Localized kSkipHint{"Tap twice to leave", "Toca dos veces para salir", "Touchez deux fois pour quitter",
                              "Toque duas vezes para sair", "Tocca due volte per uscire"};
constexpr double kDoubleTapTime = 1.5;

}  // namespace

CreditsMove::CreditsMove(MenuStage& stage, std::function<void()> exited) : stage_(stage), exited_(std::move(exited)) {
    Label& credits = label(TextManagerMainMenu::text_Credits).centered().named("text_Credits");
    Box& footer =
        stack(BIND(skipHint_, note(kSkipHint).at(anchor::kCenter)),
              BIND(button_ExitCredits, returnButton(TextManagerMainMenu::text_return, ON(ClickOn_ExitCredits))));
    Box& text = stack(BIND(scrollRect, scroll(BIND(contentRect, column(credits).padding(30, 620, 30, 500)))),
                      BIND(dragShield_, stack().blocking()));
    scrollRect->barColor = kTransparent;
    stage.addPage(BIND(UI_Credits, stack(safeArea(column(text.grow(), footer.height(140)))).background(theme::kScrim)));
}

void CreditsMove::ClickOn_ShowCredits2() {
    record<AssignSceneToLoad>().isEndGame = true;
    stage_->open(UI_Credits);
    dragShield_->setActive(true);
    showExit(false);
    // Two routines at once would both move the text, so an earlier roll is stopped first.
    rolling_.stop();
    rolling_ = startRoutine(roll());
}

void CreditsMove::ClickOn_ExitCredits() {
    record<AssignSceneToLoad>().isEndGame = false;
    rolling_.stop();
    exited_();
}

void CreditsMove::showExit(bool shown) {
    button_ExitCredits->setActive(shown);
    skipHint_->setActive(!shown);
}

Routine CreditsMove::roll() {
    std::optional<double> firstTap;
    // Text 3000 high in a window of 1000 has 2000 to roll, about 37 seconds at a speed of 54. Text
    // that fits the window skips the loop and shows the way out at once.
    for (float position = 0; position < contentRect->laidOutSize().y - scrollRect->laidOutSize().y;
         position += scrollSpeed * deltaTime()) {
        scrollRect->setOffset(position);
        co_await nextFrame();
        // After a tap at 10.0, one at 11.0 completes the pair and switches the button. One at 12.0
        // comes too late and counts as a new first tap.
        if (firstTap && gameTime() - *firstTap > kDoubleTapTime) firstTap.reset();
        // A press on the exit button is left to the button; counted as a tap, it could hide the
        // button under the finger.
        if (!input().pointerPressed || button_ExitCredits->isPressed()) continue;
        if (firstTap) showExit(!button_ExitCredits->activeSelf());
        firstTap = firstTap ? std::nullopt : std::optional(gameTime());
    }
    // Taps are no longer read from here on, so the way out stays, and the text can now be dragged.
    dragShield_->setActive(false);
    showExit(true);
}

}  // namespace velmora
