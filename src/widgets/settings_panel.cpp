/*
 * Builds the settings panel and carries a choice from its controls to the values in force. While
 * the panel is open, the sliders and the language carousel change the `new_` values; accepting
 * copies them to `old_`, and rejecting leaves `old_` alone. The owner must fill the `old_` values
 * before open, which starts every choice from them.
 */
#include "widgets/settings_panel.h"

#include "platform/audio.h"
#include "widgets/settings_texts.h"

namespace velmora {
namespace {

constexpr Localized kAccept{"Accept", "Aceptar", "Accepter", "Aceitar", "Accetta"};
// Each language is named in itself and looked up by the language being chosen, not by the
// interface language: an English interface still shows "Italiano" for Italian.
constexpr Localized kLanguageName{"English", "Español", "Français", "Português", "Italiano"};

Box& volumeRow(const char* pictogram, const Localized& name, Slider& volume) {
    return row(icon({pictogram, theme::kGold}), label(name).width(190), volume.grow());
}

Label& section(const Localized& name) {
    return heading(name).fontSize(theme::kBodySize).tint(theme::kMuted);
}

}  // namespace

// The slider callbacks capture `this`, so the panel must stay at its address for as long as its
// nodes are in use. UI_Settings is bound to the outer modal, so hiding it hides the scrim and the
// content together.
SettingsPanel::SettingsPanel(Node& canvas, Hooks hooks, Node* extra) : hooks_(std::move(hooks)) {
    Box& volumes = well(section(SettingsTexts::text_Sett_Audio),
                        volumeRow("icons/speaker", SettingsTexts::text_Sett_MainVolume,
                                  BIND(slider_MainVolume, slider([this](float v) { Settings_MainVolume(v); }))),
                        volumeRow("icons/lyre", SettingsTexts::text_Sett_MusicVolume,
                                  BIND(slider_MusicVolume, slider([this](float v) { Settings_MusicVolume(v); }))),
                        volumeRow("icons/hunting-horn", SettingsTexts::text_Sett_SoundsVolume,
                                  BIND(slider_SoundVolume, slider([this](float v) { Settings_SoundsVolume(v); }))));
    Box& languages = well(section(SettingsTexts::text_Sett_Language),
                          row(button(Icon::Back, ON(ClickOn_PreviousLanguage)),
                              BIND(ChooseLanguage, label().fontSize(theme::kHeadingSize).centered().grow()),
                              button(Icon::Forward, ON(ClickOn_NextLanguage))));
    Box& content =
        panel(header(heading(SettingsTexts::text_Sett_Title), ON(ClickOn_SettingsReject)), volumes, languages);
    // Appended between the languages and the accept button, so that the latter stays last.
    if (extra) content.append(*extra);
    content.append(primaryButton(Icon::Check, kAccept, ON(ClickOn_SettingsAccept)));
    canvas.append(BIND(UI_Settings, modal(content).hidden()));
}

void SettingsPanel::open() {
    slider_MainVolume->setValue(new_MainVolume = old_MainVolume);
    slider_MusicVolume->setValue(new_MusicVolume = old_MusicVolume);
    slider_SoundVolume->setValue(new_SoundsVolume = old_SoundsVolume);
    showLanguage(old_Language);
    UI_Settings->setActive(true);
}

// The main volume is heard while the slider moves. The other two are only noted until the owner
// applies them.
void SettingsPanel::Settings_MainVolume(float v) {
    new_MainVolume = v;
    setListenerVolume(v);
}

// A step back is passed as 4, not -1, because % would give a negative result: from English, (0 +
// 4) % 5 is Italian, and from Italian, (4 + 1) % 5 is English again.
void SettingsPanel::turnCarousel(int steps) {
    // Without clickedNext the step forward falls back to clicked, and an empty hook is skipped.
    if (const auto& sound = steps == 1 && hooks_.clickedNext ? hooks_.clickedNext : hooks_.clicked) sound();
    showLanguage(static_cast<Language>((static_cast<int>(new_Language) + steps) % kLanguageCount));
}

// Changes the caption only; the interface keeps its language until the choice is accepted.
void SettingsPanel::showLanguage(Language language) {
    new_Language = language;
    ChooseLanguage->setText(kLanguageName.in(language));
}

void SettingsPanel::ClickOn_SettingsAccept() {
    if (hooks_.clicked) hooks_.clicked();
    old_MainVolume = new_MainVolume;
    old_MusicVolume = new_MusicVolume;
    old_SoundsVolume = new_SoundsVolume;
    old_Language = new_Language;
    setListenerVolume(old_MainVolume);
    setInterfaceLanguage(old_Language);
    UI_Settings->setActive(false);
    // Called last, so the owner reads the new `old_` values and finds the panel closed.
    if (hooks_.accepted) hooks_.accepted();
}

void SettingsPanel::ClickOn_SettingsReject() {
    if (hooks_.clicked) hooks_.clicked();
    // Undoes what was heard while the slider moved. The music and sound choices can stay as they
    // are, since open overwrites them.
    setListenerVolume(old_MainVolume);
    new_Language = old_Language;
    UI_Settings->setActive(false);
    if (hooks_.rejected) hooks_.rejected();
}

}  // namespace velmora
