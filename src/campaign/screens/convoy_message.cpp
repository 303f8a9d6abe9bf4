#include "campaign/screens/convoy_message.h"

#include <fmt/format.h>
#include "campaign/screens/campaign_ui.h"
#include "campaign/screens/map_interface.h"
#include "campaign/screens/notifications.h"
#include "campaign/world/regions_manager.h"
#include "platform/record.h"

namespace velmora {

namespace {

constexpr Localized kAfterOneMonth{
    " month and has brought:", " mes y ha traído:", " mois et apporte :", " mês e trouxe:", " mese e ha portato:"};
constexpr Localized kAnd{" and ", " y ", " et ", " e ", " e "};

std::string banditList(const Convoys& convoy) {
    const auto& regions = convoy.encounteredBandits;
    return fmt::format("{}", fmt::join(regions, regions.size() > 2 ? ", " : kAnd.str()));
}

Icon fateIcon(const Convoys& convoy) {
    const Color color = convoy.content == Convoys::kUntouched ? theme::kGood
                        : convoy.content > 0                  ? theme::kGold
                                                              : theme::kBad;
    return {campaign_icon::kConvoy.address, color};
}

}  // namespace

void ConvoyMessage::onCreate() {
    constexpr float kSize = theme::kBodySize;
    const auto& captions = TextManager::text_convoyMessage;
    const auto text = [this](SpecificMessage kind, Label& shown) -> Label& {
        convoySpecificMessage[kind] = shown.named(fmt::format("convoySpecificMessage:{}", toInt(kind)));
        return shown.centered();
    };
    const auto part = [this](InfoType kind, Box& shown) -> Box& {
        convoyInfoType[kind] = shown.named(fmt::format("convoyInfoType:{}", toInt(kind)));
        return shown;
    };
    Box& details = well(
        part(InfoType::Delivered,
             column(text(SpecificMessage::Journey, label()), convoyTribute.build("convoyTribute", kSize))),
        part(InfoType::Lost, column(text(SpecificMessage::Bandits, label()).tint(theme::kBad),
                                    convoyLostTribute.build("convoyLostTribute", kSize))),
        part(InfoType::SafeJourney,
             column(text(SpecificMessage::SafeJourney, label(TextManager::convoyMessage_2[2]).tint(theme::kGood)))),
        part(InfoType::Destroyed, column(text(SpecificMessage::Destroyed, label()).tint(theme::kBad),
                                         convoyDestroyedTribute.build("convoyDestroyedTribute", kSize))));
    Box& message = ui.mapInterface->addMessage(
        Frieze::Convoy, heading(captions[0]),
        scroll(label(captions[1]).centered(), well(totalTribute.build("totalTribute")), note(captions[2]).centered(),
               BIND(arrivedConvoys, row()).justify(Align::Center).items(Align::Stretch).gap(8),
               BIND(detailedConvoyInfo, details)),
        primaryButton(kContinueCaption, ON(ClickOn_ExitConvoyMessage)));
    ui.notifications->setPanel(NotificationKind::Convoys, message.named("convoyMessage"));
}

void ConvoyMessage::announce(Resources tribute) {
    ui.notifications->CreateLeftScreenButtons(NotificationKind::Convoys);
    totalTribute.show(tribute);
    arrivedConvoys->destroyChildren();
    int index = 0;
    for (const Convoys& convoy : record<RegionsManager>().convoysArrived) {
        const Localized& origin = TextManager::regionName[convoy.originRegion];
        arrivedConvoys->append(tileButton(fateIcon(convoy), origin, ON(ClickOn_Convoy, index)).width(210));
        ++index;
    }
}

void ConvoyMessage::markSlot(int index) {
    int slot = 0;
    for (Node* child : arrivedConvoys->activeChildren()) static_cast<Button*>(child)->selected = slot++ == index;
}

void ConvoyMessage::ShowConvoysMessage() {
    play("GoldSound");
    detailedConvoyInfo->setActive(false);
    markSlot(-1);
}

void ConvoyMessage::ClickOn_Convoy(int index) {
    play("SelectSmallUI2");
    markSlot(index);
    const Convoys& convoy = record<RegionsManager>().convoysArrived[index];
    const Localized& origin = TextManager::regionName[convoy.originRegion];
    const bool isSafe = convoy.content == Convoys::kUntouched;
    const bool isLost = convoy.content <= 0;
    detailedConvoyInfo->setActive(true);
    convoyInfoType[InfoType::Delivered]->setActive(!isLost);
    convoyInfoType[InfoType::Lost]->setActive(!isLost && !isSafe);
    convoyInfoType[InfoType::SafeJourney]->setActive(isSafe);
    convoyInfoType[InfoType::Destroyed]->setActive(isLost);

    const auto& loss = TextManager::convoyMessage_0;
    const auto& journey = TextManager::convoyMessage_1;
    const auto& bandits = TextManager::convoyMessage_2;
    convoySpecificMessage[SpecificMessage::Destroyed]->setText(loss[0] + origin + loss[1] + banditList(convoy) +
                                                               ".\n\n" + loss[2]);
    convoySpecificMessage[SpecificMessage::Journey]->setText(journey[0] + origin + journey[1] +
                                                             std::to_string(convoy.time) +
                                                             (convoy.time == 1 ? kAfterOneMonth : journey[2]));
    convoySpecificMessage[SpecificMessage::Bandits]->setText(bandits[0] + banditList(convoy) + bandits[1]);
    convoyDestroyedTribute.show(convoy.cargo());
    convoyTribute.show(convoy.delivered());
    convoyLostTribute.show(convoy.cargo() - convoy.delivered());
}

void ConvoyMessage::ExitConvoysMessage() {
    ui.notifications->close(NotificationKind::Convoys);
}

}  // namespace velmora
