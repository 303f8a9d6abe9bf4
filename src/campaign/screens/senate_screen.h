/*
 * Declares a campaign screen that keeps two orders in progress apart: a gift in gift_ and a
 * request in asked_. Each has handlers to add to it, cancel it and accept it. The Request codes
 * tie a kind of request to its amount, its button and its label.
 */
#pragma once

#include "campaign/screens/army_look.h"
#include "campaign/screens/bar_screen.h"
#include "platform/enum_array.h"

namespace velmora {

/// Gifts of gold raise the senate's support, and the support buys a convoy of goods and troops.
class SenateScreen : public BarScreen {
public:
    using BarScreen::BarScreen;

    // One code indexes asked_, requestButtons and askedLabels alike, so the three stay in step. A
    // new kind goes before Count and needs a click handler of its own.
    enum class Request { Supplies, Equipment, Infantry, Cavalry, Count };

    void ClickOn_Senate();

private:
    void onCreate() override;
    Box& buildGifts();
    Box& buildRequests();
    Button& buildRequest(Request request, Node& picture, Action action);
    void ClickOn_ReturnFromSenate() { close(); }

    void refresh();
    void CheckSenateSupport();
    void CheckRFTConvoyTime();

    bool canAddToGift() const;
    int supportForGift() const;
    void ClickOn_GiftGoldtAdd();
    void ClickOn_GiftCancel();
    void ClickOn_GiftAceept();

    int requestPrice() const;
    bool canAskFor(Request request) const;
    void askFor(Request request);
    // The four handlers differ only in the code they pass on, so a rule for all kinds of request
    // belongs in askFor.
    void ClickOn_AskSupplies() { askFor(Request::Supplies); }
    void ClickOn_AskEquipment() { askFor(Request::Equipment); }
    void ClickOn_AskInfantry() { askFor(Request::Infantry); }
    void ClickOn_AskCavalry() { askFor(Request::Cavalry); }
    void ClickOn_AskCancel();
    void ClickOn_AskAccept();
    void ClickOn_ExitSenateConvoyWarning();

    int gift_ = 0;
    /// The amounts of the request that is being put together.
    EnumArray<Request, int> asked_{};

    Ref<Box> UI_Senate, UI_SE_WarningConvoy, convoyUnderWay;
    Ref<Image> image_senateSupport;
    Ref<Slider> supportBar;
    Ref<Label> Se_SupportNumber, text_GiftGoldX, text_GiftSupportX, text_AskSupportX, objectWithText_timeRFT;
    Ref<Button> giftButton;
    EnumArray<Request, Ref<Button>> requestButtons;
    EnumArray<Request, Ref<Label>> askedLabels;
    std::array<TypeCounter, 2> SE_troopsSprite;
};

}  // namespace velmora
