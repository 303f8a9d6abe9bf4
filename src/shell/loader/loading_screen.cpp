/*
 * Builds the scene that is seen while another one loads, and fills it from the saved settings. Two
 * behaviours here receive those settings through LoadLanguage: one picks the stage for the
 * backdrop, the other sets the language and shows a random saying. SceneLoader, added last, drives
 * the progress bar that is laid out here.
 */
#include "shell/loader/loading_screen.h"

#include "platform/camera.h"
#include "platform/random.h"
#include "platform/record.h"
#include "shell/loader/backdrop.h"
#include "shell/loader/device_setup.h"
#include "shell/loader/scene_loader.h"
#include "shell/loader/scene_services.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/mm_animation_position.h"
#include "texts/tables/sayings.h"
#include "widgets/widgets.h"

namespace velmora {
namespace {

/// Shows the stage of the road that the game has reached; at the start of a run only the settings know it.
class StageOfTheRoad : public Behaviour, public ILanguagePersistance {
public:
    void LoadLanguage(const GameLanguage& language) override {
        const bool isStartOfRun = !record<LocalCampaignSave>().styleIsLoaded;
        object().get<Backdrop>()->show(isStartOfRun ? language.MManimationPositionInt
                                                    : record<MManimationPosition>().MManimationPositionInt);
    }
    void SaveLanguage(GameLanguage&) override {}
};

}  // namespace

void TextManagerLoadingScreen::LoadLanguage(const GameLanguage& language) {
    record<LocalCampaignSave>().currentLanguage = language.choosenLanguage;
    setInterfaceLanguage(language.choosenLanguage);
    ShowQuote(language.choosenLanguage);
}

void TextManagerLoadingScreen::ShowQuote(Language language) {
    std::string saying = sayingText(cosmeticRng().range(0, kSayingCount), language);
    // Text after the first line break is the author: "Words\nName" becomes the words in italics
    // and, on the next line, the name in gold at 92% size. The words themselves therefore cannot
    // hold a line break.
    if (const std::size_t author = saying.find('\n'); author != std::string::npos)
        saying = "<i>" + saying.substr(0, author) + "</i>\n<size=92%><color=#e0b85c>" + saying.substr(author + 1) +
                 "</color></size>";
    else
        saying = "<i>" + saying + "</i>";
    text_Quote->setText(saying);
}

void buildLoadingScene() {
    const SceneServices services = addSceneServices({});
    Camera& camera = createCamera({}, 7);
    Object& backdrop = createObject("Backdrop");
    backdrop.add<Backdrop>(camera);
    // Shares its object with the Backdrop, because LoadLanguage looks the Backdrop up there.
    backdrop.add<StageOfTheRoad>();

    // text_Quote is still unset here. The BIND below fills it, and ShowQuote writes through it, so
    // the label has to exist before the settings are delivered.
    auto& texts = createObject("TextManager").add<TextManagerLoadingScreen>();
    Slider& progress = bar().named("progressSlider");
    Canvas& canvas = createCanvas("Canvas_Loading");
    canvas.append(stack().background(theme::kWell.withAlpha(0.5f)),
                  safeArea(image(Sprite("parade/title")).size(600, 240).margin(0, 120, 0, 0).at(anchor::kTop),
                           column(BIND(texts.text_Quote, label().fontSize(46).centered().minHeight(280)), progress)
                               .gap(36)
                               .margin(70, 0, 70, 110)
                               .at(anchor::kBottomBar)));
    // Brings the camera to 5.8 on a tablet; on a phone it stays at the 7 it was created with.
    canvas.add<ResolutionManagerMM>(canvas, camera);
    createObject("SceneLoader").add<SceneLoader>(progress, *services.adressablesLoader);
}

}  // namespace velmora
