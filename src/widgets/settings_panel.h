#pragma once

#include <functional>

#include "platform/behaviour.h"
#include "widgets/widgets.h"

namespace velmora {

/// The settings panel of the menu, the campaign and the battle: three volumes and the language. It holds the values in
/// force (`old_`) and those being chosen (`new_`), and itself sets the listener's volume and the interface language.
/// Its owner fills the `old_` values from the settings record, and writes them back.
class SettingsPanel : public Behaviour {
public:
    struct Hooks {
        /// A button was pressed: play the scene's sound for it.
        std::function<void()> clicked;
        /// The choice is now in force and the panel is closed: apply the music and sound volumes, and save.
        std::function<void()> accepted;
        std::function<void()> rejected;
        /// Takes the place of `clicked` for the next language, in a scene that gives it a sound of its own.
        std::function<void()> clickedNext;
    };

    /// Builds the hidden panel at the end of the canvas. `extra` is a further row, such as the menu's style button.
    SettingsPanel(Node& canvas, Hooks hooks, Node* extra = nullptr);

    float old_MainVolume = 1;
    float old_MusicVolume = 1;
    float old_SoundsVolume = 1;
    Language old_Language = Language::English;
    Ref<Node> UI_Settings;

    /// Shows the panel with the values in force. The owner's ClickOn_Settings plays its sound and calls this.
    void open();
    bool isOpen() const { return UI_Settings->activeSelf(); }

    void Settings_MainVolume(float v);
    void Settings_MusicVolume(float v) { new_MusicVolume = v; }
    void Settings_SoundsVolume(float v) { new_SoundsVolume = v; }
    void ClickOn_PreviousLanguage() { turnCarousel(kLanguageCount - 1); }
    void ClickOn_NextLanguage() { turnCarousel(1); }
    void ClickOn_SettingsAccept();
    void ClickOn_SettingsReject();

private:
    void turnCarousel(int steps);
    void showLanguage(Language language);

    Hooks hooks_;
    float new_MainVolume = 1;
    float new_MusicVolume = 1;
    float new_SoundsVolume = 1;
    Language new_Language = Language::English;
    Ref<Slider> slider_MainVolume;
    Ref<Slider> slider_MusicVolume;
    Ref<Slider> slider_SoundVolume;
    Ref<Label> ChooseLanguage;
};

}  // namespace velmora
