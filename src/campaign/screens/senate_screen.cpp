/*
 * Lets the player give gold for the senate's support and spend support on a convoy of goods and
 * troops. gift_ and asked_ are drafts: the buttons change them, refresh redraws the screen from
 * them and the save, and only the two accept handlers touch the treasury, the support or the
 * convoy. Each handler that changes a draft ends in refresh, or the figures and dimmed buttons
 * would go stale. An accepted request becomes the save's convoy, and while one is stored no other
 * is accepted.
 */
#include "campaign/screens/senate_screen.h"

#include <fmt/format.h>
#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/map_interface.h"
#include "campaign/world/army_resources.h"
#include "shell/state/local_campaign_save.h"
#include "shell/state/skill_modifier.h"
#include "texts/tables/text_manager.h"

namespace velmora {

namespace {

using Texts = TextManager;
using Request = SenateScreen::Request;

struct RequestTerms {
    // The amount that one click adds to the request.
    int step;
    /// In support, for each step.
    int price;
    Localized name;
    const char* labelName;
};

// Looked up by Request, so the rows must keep the order of its values. One click asks for 1000
// supplies at 8 support, or for one infantry unit at 25.
constexpr EnumArray<Request, RequestTerms> kRequests{{
    {1000, 8, Texts::text_SE_AskSupplies, "text_AskSuppliesX"},
    {500, 18, Texts::text_SE_AskEquipment, "text_AskEquipX"},
    {1, 25, Texts::text_SE_AskInfantry, "text_AskInfantryX"},
    {1, 35, Texts::text_SE_AskCavalry, "text_AskCavalryX"},
}};

constexpr int kGiftStep = 100;
// A gift step of 100 gold is thus worth 10 support before the skill modifier.
constexpr int kGoldPerSupport = 10;
// The months a new convoy starts with. Its arrival can begin once they have run down to zero.
constexpr int kConvoyMonths = 2;
constexpr int kFullSupport = 100;
/// The support at which one more senator in the picture comes over.
constexpr int kBandThresholds[]{10, 23, 36, 48, 64, 78, 91};

constexpr float kPictureSize = 76;

Label& sectionTitle(const Localized& text) {
    return label(text).bold().tint(theme::kGold).singleLine();
}

/// Ends a row with its two answers.
Box& withAnswers(Box& line, Action cancel, Action accept) {
    return line.gap(12).with(button(Icon::Close, std::move(cancel)),
                             primaryButton(std::move(accept)).width(170).with(icon(Icon::Check, 64)));
}

}  // namespace

void SenateScreen::onCreate() {
    Box& support =
        row(label(Texts::text_SE_Support).singleLine(), BIND(supportBar, bar()).range(0, kFullSupport).grow(),
            stat(Icon::Laurel, BIND(Se_SupportNumber, figureLabel())));
    Box& convoy = row(icon(campaign_icon::kConvoy), label(Texts::text_SE_Convoys).singleLine(),
                      BIND(objectWithText_timeRFT, figureLabel()).tint(theme::kGold));
    BIND(UI_Senate, buildFrame(heading(Texts::text_SE_Title), ON(ClickOn_ReturnFromSenate)))
        .with(scroll(BIND(image_senateSupport, image()).fit(Image::Fit::Stretch).height(250), support,
                     BIND(convoyUnderWay, convoy).justify(Align::Center), buildGifts(), buildRequests())
                  .gap(10));
    // The warning belongs to the map interface and not to this screen's frame, so it has its own
    // button and its own handler to close it.
    BIND(UI_SE_WarningConvoy,
         ui.mapInterface->addMessage(Frieze::Convoy, label(Texts::text_SE_WarningConvoy).centered(),
                                     primaryButton(kContinueCaption, ON(ClickOn_ExitSenateConvoyWarning))));
}

Box& SenateScreen::buildGifts() {
    Box& line = row(BIND(giftButton, button(Icon::Gold, fmt::format("+{}", kGiftStep), ON(ClickOn_GiftGoldtAdd)))
                        .minHeight(theme::kControlSize),
                    captioned(Texts::text_SE_GiftGold, Icon::Gold, BIND(text_GiftGoldX, figureLabel())).grow(),
                    captioned(Texts::text_SE_GiftSupport, Icon::Laurel, BIND(text_GiftSupportX, figureLabel())).grow());
    return well(sectionTitle(Texts::text_SE_Gift), withAnswers(line, ON(ClickOn_GiftCancel), ON(ClickOn_GiftAceept)))
        .gap(6)
        .padding(20, 14);
}

Box& SenateScreen::buildRequests() {
    Box& choices = grid(2, buildRequest(Request::Supplies, icon(Icon::Supplies, kPictureSize), ON(ClickOn_AskSupplies)),
                        buildRequest(Request::Equipment, icon(Icon::Equipment, kPictureSize), ON(ClickOn_AskEquipment)),
                        buildRequest(Request::Infantry, SE_troopsSprite[0].build("SE_troopsSprite", kPictureSize, ":0"),
                                     ON(ClickOn_AskInfantry)),
                        buildRequest(Request::Cavalry, SE_troopsSprite[1].build("SE_troopsSprite", kPictureSize, ":1"),
                                     ON(ClickOn_AskCavalry)));
    Box& line = row(spacer(), label(Texts::text_SE_AskSupport).tint(theme::kMuted),
                    stat(Icon::Laurel, BIND(text_AskSupportX, figureLabel())).width(160));
    return well(sectionTitle(Texts::text_SE_Ask), choices.gap(8),
                withAnswers(line, ON(ClickOn_AskCancel), ON(ClickOn_AskAccept)))
        .gap(8)
        .padding(20, 14);
}

// Keeps the button and its amount label under the request, so that refresh can reach them. Each
// request must be built before the first refresh.
Button& SenateScreen::buildRequest(Request request, Node& picture, Action action) {
    const RequestTerms& terms = kRequests[request];
    askedLabels[request] = figureLabel().named(terms.labelName);
    Box& offer = row(note(fmt::format("+{}", terms.step)).fontSize(theme::kBodySize).singleLine().margin(0, 0, 10, 0),
                     icon(Icon::Laurel, 34),
                     note(std::to_string(terms.price)).fontSize(theme::kBodySize).tint(theme::kGold).singleLine());
    requestButtons[request] = button(std::move(action))
                                  .flow(Flow::Column)
                                  .gap(2)
                                  .padding(8, 12)
                                  .with(label(terms.name).fontSize(theme::kSmallSize).singleLine(),
                                        row(picture, *askedLabels[request]).gap(8), offer.gap(4));
    return *requestButtons[request];
}

// The same button opens and closes the screen. Both drafts start empty at each opening, so one
// that was left unfinished does not come back.
void SenateScreen::ClickOn_Senate() {
    if (isOpen()) return ClickOn_ReturnFromSenate();
    open();
    gift_ = 0;
    asked_ = {};
    SE_troopsSprite[0].show(UnitType::HI);
    SE_troopsSprite[1].show(UnitType::HC);
    refresh();
}

void SenateScreen::refresh() {
    CheckSenateSupport();
    CheckRFTConvoyTime();
    text_GiftGoldX->setText(std::to_string(gift_));
    text_GiftSupportX->setText(gift_ > 0 ? fmt::format("+{}", supportForGift()) : "0");
    // The button is only dimmed and still takes clicks, which is why ClickOn_GiftGoldtAdd checks
    // again.
    giftButton->alpha = canAddToGift() ? 1 : kIdleOpacity;
    // Shown as a cost: a price of 25 reads -25, and an empty request reads 0.
    text_AskSupportX->setText(std::to_string(-requestPrice()));
    for (Request request : asked_.codes()) {
        askedLabels[request]->setText(std::to_string(asked_[request]));
        requestButtons[request]->selected = asked_[request] > 0;
        // A request that is already chosen stays bright even when the support left cannot pay for
        // another step.
        requestButtons[request]->alpha = asked_[request] > 0 || canAskFor(request) ? 1 : kIdleOpacity;
    }
}

void SenateScreen::CheckSenateSupport() {
    const int support = record<LocalCampaignSave>().senateSupport;
    // Counts the thresholds reached, which gives the picture's number from 0 to 7. A support of 50
    // has passed 10, 23, 36 and 48 and shows picture 4.
    const auto band = std::count_if(std::begin(kBandThresholds), std::end(kBandThresholds),
                                    [support](int threshold) { return support >= threshold; });
    image_senateSupport->sprite = Sprite(fmt::format("friezes/ss_{}", band));
    Se_SupportNumber->setText(fmt::format("{}/{}", support, kFullSupport));
    supportBar->setValue(float(support));
}

void SenateScreen::CheckRFTConvoyTime() {
    const auto& convoy = record<LocalCampaignSave>()._RFTconvoy;
    // It keeps its room while no convoy is on the road, so that the panel and its buttons stay where they are.
    convoyUnderWay->alpha = convoy ? 1 : 0;
    // Without a convoy the label keeps its old text, which is invisible at zero alpha.
    if (convoy) objectWithText_timeRFT->setText(monthsText(convoy->time));
}

// Compares what the draft leaves over, not the whole treasury. With 250 gold the gift can grow to
// 200, and then the remaining 50 is too little for another step.
bool SenateScreen::canAddToGift() const {
    return treasury().gold - gift_ >= kGiftStep;
}

// The skill multiplies the plain support: 300 gold is worth 30, and a modifier of 1.2 makes that
// 36. The screen shows the same result that accepting the gift adds.
int SenateScreen::supportForGift() const {
    const float goodwill = modifierOf(ArmySkill::FutureOfVelmora);
    const int plainSupport = gift_ / kGoldPerSupport;
    return roundHalfEven(goodwill * float(plainSupport));
}

void SenateScreen::ClickOn_GiftGoldtAdd() {
    if (!canAddToGift()) return;
    play("SelectSmallUI");
    gift_ += kGiftStep;
    refresh();
}

void SenateScreen::ClickOn_GiftCancel() {
    play("SelectSmallUI2");
    gift_ = 0;
    refresh();
}

void SenateScreen::ClickOn_GiftAceept() {
    play("GoldSound");
    treasury().SubstractResources(gift_, 0, 0);
    // supportForGift reads gift_, so the draft may be cleared only after this line.
    record<LocalCampaignSave>().SenateSupportMod(supportForGift());
    gift_ = 0;
    refresh();
}

// Amounts grow in whole steps, so the division leaves no remainder. 2000 supplies and one cavalry
// unit cost 2 * 8 + 35 = 51.
int SenateScreen::requestPrice() const {
    int price = 0;
    for (Request request : asked_.codes())
        price += asked_[request] / kRequests[request].step * kRequests[request].price;
    return price;
}

// Checks one more step against the support that the draft leaves. With 40 support and one infantry
// unit chosen, 15 remain: enough for supplies at 8, too little for equipment at 18.
bool SenateScreen::canAskFor(Request request) const {
    return record<LocalCampaignSave>().senateSupport - requestPrice() >= kRequests[request].price;
}

void SenateScreen::askFor(Request request) {
    // This guard keeps the draft's total price within the support, so ClickOn_AskAccept does not
    // compare them again.
    if (!canAskFor(request)) return;
    play("SelectSmallUI");
    asked_[request] += kRequests[request].step;
    refresh();
}

void SenateScreen::ClickOn_AskCancel() {
    play("SelectSmallUI2");
    asked_ = {};
    refresh();
}

// With a convoy already stored, the player gets the warning and pays nothing. An empty request has
// a price of 0 and sends nothing.
void SenateScreen::ClickOn_AskAccept() {
    auto& campaign = record<LocalCampaignSave>();
    if (campaign._RFTconvoy) {
        play("SelectSmallUI2");
        UI_SE_WarningConvoy->setActive(true);
    } else if (requestPrice() > 0) {
        play("SelectReturnUI");
        // Support is paid at once, though the load arrives months later. Both the price and the
        // convoy are read from asked_, so it is cleared after them, and the draft is dropped
        // whatever the outcome.
        campaign.SenateSupportMod(-requestPrice());
        campaign._RFTconvoy = RFTconvoy{kConvoyMonths, asked_[Request::Supplies], asked_[Request::Equipment],
                                        asked_[Request::Infantry], asked_[Request::Cavalry]};
    }
    asked_ = {};
    refresh();
}

void SenateScreen::ClickOn_ExitSenateConvoyWarning() {
    play("SelectSmallUI");
    UI_SE_WarningConvoy->setActive(false);
}

}  // namespace velmora
