/*
 * Checks the text tables without a scene: most tests call TextManager's static functions and
 * arrays, and the desertion test fills in an instance. Some compare whole strings, for chosen
 * cases. Others run through the languages and reduce a text to its digits or its coloured figures,
 * so that a translation may change the words but not the numbers.
 */
#include <gtest/gtest.h>

#include "texts/tables/figures.h"
#include "texts/tables/sayings.h"
#include "texts/tables/text_manager.h"

namespace velmora {
namespace {

// Held as codes rather than numbers, so that loops can pass them to Localized::in directly and use
// toInt where an index is wanted.
constexpr auto kLanguages = EnumArray<Language, int, kLanguageCount>::codes();

// Drops the decimal sign as well, so "+1.00%" and "+1,00%" both give "100" and the two ways of
// writing can be compared. Working byte by byte is harmless to accented letters, whose UTF-8 bytes
// are never ASCII digits.
std::string digitsOf(std::string text) {
    std::erase_if(text, [](char byte) { return byte < '0' || byte > '9'; });
    return text;
}

/// The skills of an army that has brought one skill to a level.
ArmySkills skillsWith(ArmySkill skill, int level) {
    ArmySkills skills;
    skills.armySkillsLevels[skill] = level;
    // The maximum is kept as a flag beside the level, so both must be set together for the skills
    // to be consistent.
    skills.armySkillMaximumLevel[skill] = level == maximumLevelOf(skill);
    return skills;
}

// The comparison is exact, down to capitals: the two HeroesOfVelmora texts differ in theirs. The
// cases cover a locked skill, level 0, levels in between, an effect of two lines, one without a
// number, and two skills for which the next text is empty.
TEST(SkillEffects, TellTheCurrentAndTheNextLevel) {
    const struct {
        ArmySkill skill;
        int level;
        const char* current;
        const char* next;
    } cases[]{
        {ArmySkill::SupplyLines, 1, "Resources from regions: +1.00%", "Resources from regions: +2.00%"},
        {ArmySkill::HeroesOfVelmora, 0, "Senate support from battles: +0.00%", "Senate Support from Battles: +20.00%"},
        {ArmySkill::ArmyCapacity, kSkillLocked, "Army Capacity: 15", "Army Capacity: 20"},
        {ArmySkill::LootSharing, 3, "Army morale: +10.00%\nGold from battle loot: -10.00%", ""},
        {ArmySkill::SecondChance, 0, "Survival chance: +35.00%", "Survival chance: +45.00%"},
        {ArmySkill::SilentShadows, 0, "Reduction of exploration risk: 0%", "Reduction of exploration risk: -20%"},
        {ArmySkill::TacticalEspionage, 1, "Scouting inaccuracy: 40%", "Scouting inaccuracy: 0%"},
        {ArmySkill::SwiftMounts, 1, "Increase messengers speed", ""},
    };
    for (const auto& each : cases) {
        // Language 0 is English.
        const auto shown =
            TextManager::GetCurrentNextSkillsDisplay(0, toInt(each.skill), skillsWith(each.skill, each.level));
        EXPECT_EQ(shown.first, each.current);
        EXPECT_EQ(shown.second, each.next);
    }
}

TEST(SkillEffects, WriteDecimalCommasOutsideEnglish) {
    const auto shown = [](Language language) {
        return TextManager::GetCurrentNextSkillsDisplay(toInt(language), toInt(ArmySkill::SupplyLines),
                                                        skillsWith(ArmySkill::SupplyLines, 1))
            .first;
    };
    EXPECT_EQ(shown(Language::Spanish), "Recursos de las regiones: +1,00%");
    EXPECT_EQ(shown(Language::French), "Ressources des régions\u00a0: +1,00\u00a0%");
}

// A figure is given in its English form and rewritten for the language. The last case needs both
// French changes at once: the point becomes a comma and a no-break space goes before the percent
// sign.
TEST(Figures, AreWrittenAsEachLanguageWritesThem) {
    const struct {
        const char* english;
        Language language;
        const char* written;
    } cases[]{
        {"0.5", Language::English, "0.5"},
        {"0.5", Language::Italian, "0,5"},
        {"10%", Language::Spanish, "10%"},
        {"10%", Language::French, "10\u00a0%"},
        {"+3.25%", Language::French, "+3,25\u00a0%"},
    };
    for (const auto& each : cases) EXPECT_EQ(writtenFigure(each.english, each.language), each.written);
}

TEST(SkillEffects, AreEmptyForAnUnknownLanguageOrSkill) {
    // Each pair spoils one argument, just below or beyond its range, and leaves the other at a
    // valid 0, so that both checks are tested separately.
    for (const auto& [language, skill] : {std::pair{-1, 0}, {5, 0}, {0, -1}, {0, 27}}) {
        const auto shown = TextManager::GetCurrentNextSkillsDisplay(language, skill, ArmySkills{});
        // Joined, the two are empty only if both are.
        EXPECT_EQ(shown.first + shown.second, "");
    }
}

TEST(Translations, KeepTheFiguresOfTheEnglish) {
    // Left as constructed, so the next level's text is compared for skills that have not been
    // raised.
    const ArmySkills skills;
    for (Language language : kLanguages) {
        for (ArmySkill skill : PerSkill<int>::codes()) {
            // Only the second text, that of the next level, is compared.
            EXPECT_EQ(digitsOf(TextManager::GetCurrentNextSkillsDisplay(toInt(language), toInt(skill), skills).second),
                      digitsOf(TextManager::GetCurrentNextSkillsDisplay(0, toInt(skill), skills).second));
        }
        for (const Localized& outcome : TextManager::text_REM_conclusion) {
            EXPECT_EQ(digitsOf(outcome.in(language)), digitsOf(outcome.in(Language::English))) << outcome.in(language);
        }
    }
}

// The expected "2861" is 286 followed by 1. It therefore also fixes the order, troops before
// units, and rules out further digits in the message.
TEST(DesertionMessage, HoldsBothFiguresAndIgnoresAnUnknownLanguage) {
    TextManager texts;
    texts.desertedTroops = "286";
    texts.disbandedUnits = "1";
    for (Language language : kLanguages) {
        texts.UpdateDesertionMessage(toInt(language));
        EXPECT_EQ(digitsOf(texts.text_Desertion_Message), "2861");
    }
    // The message left by the last language of the loop.
    const std::string before = texts.text_Desertion_Message;
    texts.desertedTroops = "300";
    // kLanguageCount is one past the last language. The figure was changed to 300 beforehand, so a
    // message rebuilt in spite of the bad language would show.
    texts.UpdateDesertionMessage(kLanguageCount);
    EXPECT_EQ(texts.text_Desertion_Message, before);
}

// Index 1 of an officer's entry is the text of the bonuses. Spaces, line breaks and colour tags
// are part of the comparison, with green for a gain and red for a loss.
TEST(OfficerTexts, ListTwoBonusesAndAPenalty) {
    EXPECT_STREQ(TextManager::string_officers[0][1].in(Language::English),
                 " Attack <color=#00FF00>+0.5</color> \n Charge damage <color=#00FF00>+5%</color> \n"
                 " Defense <color=#FF0000>-5%</color>");
    // The cards spell two stat names with a capital, except the second officer's.
    EXPECT_STREQ(TextManager::string_officers[4][1].in(Language::English),
                 " Range Attack <color=#00FF00>+10%</color> \n Hard Terrain <color=#00FF00>+10%</color> \n"
                 " Attack <color=#FF0000>-0.5</color>");
    EXPECT_STREQ(TextManager::string_officers[1][1].in(Language::English),
                 " Hard terrain <color=#00FF00>+10%</color> \n Experience gain <color=#00FF00>+10%</color> \n"
                 " Charge damage <color=#FF0000>-5%</color>");
    // A post without an officer has an entry too, and its text is empty.
    EXPECT_STREQ(TextManager::string_officers[TextManager::kEmptyPost][1].in(Language::French), "");
}

/// The coloured figures of a text, one after another.
std::string figuresOf(std::string_view text) {
    // Keeps the opening tag with the figure, so a wrong colour is noticed as well as a wrong
    // number: "Attack <color=#00FF00>+0.5</color>" gives "<color=#00FF00>+0.5". If a closing tag
    // were absent, the rest of the text would be taken and the search would end.
    std::string figures;
    for (std::size_t at = text.find("<color="); at != std::string_view::npos; at = text.find("<color=", at)) {
        const std::size_t end = text.find("</color>", at);
        figures += text.substr(at, end - at);
        at = end;
    }
    return figures;
}

// The equipment beside them is written with a decimal point in every language, and so are they.
TEST(OfficerTexts, TranslateOnlyTheStatNames) {
    for (const auto& officer : TextManager::string_officers) {
        const char* english = officer[1].in(Language::English);
        for (Language language : kLanguages) {
            SCOPED_TRACE(officer[1].in(language));
            EXPECT_EQ(figuresOf(officer[1].in(language)), figuresOf(english));
        }
    }
    // A fixed result for one officer, since the comparison above would also hold if figuresOf
    // found nothing in either text.
    EXPECT_EQ(figuresOf(TextManager::string_officers[0][1].in(Language::French)),
              "<color=#00FF00>+0.5<color=#00FF00>+5%<color=#FF0000>-5%");
}

// The story spells the names out, so a change in the list of names could leave it behind.
TEST(Story, NamesTheCommandersThatThePlayerMeets) {
    using namespace names;
    // Pairs an entry of text_event with a name that must occur in it. An entry stands here once
    // for each name it needs.
    const std::pair<int, const char*> mentions[]{
        {4, kCommanderAtTicinus},    {8, kCommanderAtTicinus},    {9, kCommanderAtTrebia},
        {10, kCommanderAtTrebia},    {11, kCommanderAtTrasimene}, {11, kCommanderAtAriminum},
        {12, kCommanderAtTrasimene}, {13, kCommanderAtTrasimene}, {13, kCommanderAtAriminum},
        {14, kCommanderAtTrasimene}, {15, kCommanderAtGeronium},  {15, kCommanderAtRome},
        {17, kCommanderAtCannae},    {17, kSecondConsulAtCannae}};
    for (Language language : kLanguages) {
        const auto mentioned = [language](int entry, const char* name) {
            return std::string_view(TextManager::text_event[entry].in(language)).find(name) != std::string_view::npos;
        };
        // The general's name is looked up per language, whereas the commanders' names are plain
        // strings, expected in the same spelling in each translation.
        EXPECT_TRUE(mentioned(0, kGeneral.in(language)));
        for (const auto& [entry, name] : mentions) EXPECT_TRUE(mentioned(entry, name)) << entry << ": " << name;
    }
}

TEST(Sayings, NameTheirAuthorOnASecondLineExceptTheLast) {
    for (int index = 0; index < kSayingCount; ++index) {
        const std::string saying = sayingText(index, Language::Italian);
        // The closing quotation mark with a line break right after it shows that an author's line
        // follows. The last saying must not contain that pair.
        EXPECT_EQ(saying.find("’\n") != std::string::npos, index != kSayingCount - 1) << saying;
    }
}

}  // namespace
}  // namespace velmora
