/*
 * Builds the two tables of the army screen that are too large or too derived to sit in the class:
 * the item names of each equipment slot, and the name and effects of each officer. The item names
 * are plain arrays that the first table points into. The officer cards are composed during
 * compilation, from traits that borrow their stat names from the class, through a formatter that
 * adds signs and colors, into rows paired by position with the candidates' names. Position is the
 * only key throughout, so the order of the entries matters as much as their content.
 */
#include "texts/tables/army_screen_texts.h"

#include <string_view>
#include <utility>

#include "texts/tables/composed_text.h"

namespace velmora {
namespace {

// Shared by the slots that can be left empty, so that all of them show the same word for it.
constexpr Localized kNone{"None", "Nada", "Aucun", "Nenhum", "Niente"};

// The position of a name is the item's number within the slot, so inserting or reordering entries
// renames the items after them. Unlike the other three slots, this one has no "None" entry: item 0
// is the Falcata.
constexpr Localized kWeapons[]{
    // A name that needs no translation is given once and used for all five languages.
    Localized::same("Falcata"),
    {"Dagger", "Daga", "Dague", "Adaga", "Pugnale"},
    {"Gaulish Sword", "Espada gala", "Épée gauloise", "Espada gaulesa", "Spada gallica"},
    {"Gaulish Axe", "Hacha gala", "Hache gauloise", "Machado gaulês", "Ascia gallica"},
    Localized::same("Gladius"),
    {"Spear", "Lanza", "Lance", "Lança", "Lancia"},
    Localized::same("Sarissa"),
};

// Item 0 means no shield, so the first real shield, the Hoplon, is item 1.
constexpr Localized kShields[]{
    kNone,
    Localized::same("Hoplon"),
    {"Buckler", "Rodela", "Rondache", "Broquel", "Brocchiere"},
    {"Gaulish Shield", "Escudo galo", "Bouclier gaulois", "Escudo gaulês", "Scudo gallico"},
    Localized::same("Scutum"),
};

// As with the shields, item 0 is the empty choice: 1 is the bow, 2 the sling and 3 the javelins.
constexpr Localized kRangedWeapons[]{
    kNone,
    {"Bow", "Arco", "Arc", "Arco", "Arco"},
    {"Sling", "Honda", "Fronde", "Funda", "Fionda"},
    {"Javelins", "Jabalinas", "Javelots", "Dardos", "Giavellotti"},
};

// Item 0 is again the empty choice, and the five armors follow as items 1 to 5.
constexpr Localized kArmours[]{
    kNone,
    Localized::same("Linothorax"),
    {"Hide Armor", "Armadura de cuero", "Armure de cuir", "Armadura de couro", "Armatura di cuoio"},
    {"Gaulish Mail", "Cota de malla gala", "Cotte de mailles gauloise", "Cota de malha gaulesa",
     "Cotta di maglia gallica"},
    Localized::same("Lorica Hamata"),
    {"Muscle Cuirass", "Coraza musculada", "Cuirasse musclée", "Couraça musculada", "Corazza anatomica"},
};

/// Something that an officer is good or bad at. Each stat changes by the same amount for every officer.
struct Trait {
    // The stat is held as a text in all languages, while the amount is bare, with no sign: the
    // same trait can serve as a bonus on one card and as a penalty on another.
    Localized stat;
    /// Written alike in every language, as the equipment's figures beside it are.
    const char* amount;
};

/// The officers' cards write some stat names in English with a capital on the second word.
constexpr Localized capitalised(const Localized& stat, const char* english) {
    // Replaces only the English and passes the other four languages through unchanged, so a
    // corrected translation in the class still reaches the cards. The languages must be listed in
    // the order Localized is filled in elsewhere: English, Spanish, French, Portuguese, Italian.
    return {english, stat.in(Language::Spanish), stat.in(Language::French), stat.in(Language::Portuguese),
            stat.in(Language::Italian)};
}

// A short name for the class's table of stats. It is a reference, so the traits below read the
// wording of the equipment list itself and cannot drift from it.
constexpr const auto& kStats = ArmyScreenTexts::string_equipment;
// The attack is the one trait with a plain number; the others are percentages.
constexpr Trait kAttack{kStats[EquipmentModifier::Attack], "0.5"};
constexpr Trait kDefense{kStats[EquipmentModifier::Defence], "5%"};
// Morale is no entry of the equipment table, so the wording comes from the army screen's own
// label.
constexpr Trait kMorale{ArmyScreenTexts::text_AS_Morale, "5%"};
// Turns the English "Range attack" into "Range Attack" and leaves, for example, the French
// "Attaque à distance" as it is.
constexpr Trait kRanged{capitalised(kStats[EquipmentModifier::RangedAttack], "Range Attack"), "10%"};
constexpr Trait kTerrain{capitalised(kStats[EquipmentModifier::HardTerrain], "Hard Terrain"), "10%"};
/// Only the second officer's card keeps the stat's own spelling.
constexpr Trait kTerrainAsStat{kStats[EquipmentModifier::HardTerrain], "10%"};
constexpr Trait kCharge{kStats[EquipmentModifier::ChargeDamage], "5%"};
// Has its own, shorter wording: the equipment table says "Movement speed", the officers' cards
// just "Speed".
constexpr Trait kSpeed{{"Speed", "Velocidad", "Vitesse", "Velocidade", "Velocità"}, "10%"};
constexpr Trait kExperience{
    {"Experience gain", "Experiencia ganada", "Gain d’expérience", "Ganho de experiência", "Esperienza ottenuta"},
    "10%"};

// Composes one card in all languages at once: two bonuses in green with a plus sign, then the
// penalty in red with a minus sign. The order of the arguments therefore decides the sign. For the
// hard terrain, experience and charge traits, the English reads "Hard terrain +10%", "Experience
// gain +10%" and "Charge damage -5%" on three lines, with the color tags around the figures.
constexpr auto effects(const Trait& bonus, const Trait& secondBonus, const Trait& penalty) {
    ComposedText<160> text;
    // Both bonuses end in a newline, so the penalty starts its own line and the text finishes
    // without a trailing break.
    for (const Trait& trait : {bonus, secondBonus}) {
        text << " " << trait.stat << " <color=#00FF00>+" << trait.amount << "</color> \n";
    }
    // The return type is a plain auto, which drops any reference from the streaming expression.
    // The caller thus gets its own object and not a reference to the local text.
    return text << " " << penalty.stat << " <color=#FF0000>-" << penalty.amount << "</color>";
}

// Eighteen cards, read from left to right and then down, matched by index to the candidates'
// names. In each call the third trait is the penalty: the first officer gains attack and charge
// and loses defense. Moving an entry gives its effects to another officer without any error from
// the compiler.
constexpr std::array kOfficerEffects{
    effects(kAttack, kCharge, kDefense),    effects(kTerrainAsStat, kExperience, kCharge),
    effects(kSpeed, kCharge, kTerrain),     effects(kDefense, kMorale, kExperience),
    effects(kRanged, kTerrain, kAttack),    effects(kRanged, kSpeed, kMorale),
    effects(kDefense, kTerrain, kAttack),   effects(kMorale, kExperience, kSpeed),
    effects(kTerrain, kSpeed, kCharge),     effects(kAttack, kMorale, kDefense),
    effects(kMorale, kCharge, kTerrain),    effects(kAttack, kMorale, kExperience),
    effects(kTerrain, kExperience, kSpeed), effects(kSpeed, kExperience, kRanged),
    effects(kAttack, kDefense, kMorale),    effects(kDefense, kMorale, kAttack),
    effects(kAttack, kTerrain, kCharge),    effects(kRanged, kCharge, kMorale),
};

// Takes the place of a name in the row for an empty post.
constexpr Localized kNotAssigned{"Not assigned", "Sin asignar", "Poste vacant", "Não designado", "Non assegnato"};

// The index sequence supplies the numbers 0 to the officer count minus one as a parameter pack,
// which lets the whole array be written as a single constant expression.
template <std::size_t... Officer>
constexpr auto officerTexts(std::index_sequence<Officer...>) {
    // Expands to one row of name and effects per index, and the empty post follows as the last
    // row. With the indices 0 and 1 the result would be three rows, the third being "Not assigned"
    // with no effects. An index past the end of the cards would stop compilation, because the
    // result has to be a constant.
    return std::array{std::array{Localized::same(names::kCandidates[Officer]), kOfficerEffects[Officer].localized()}...,
                      std::array{kNotAssigned, Localized::same("")}};
}

}  // namespace

// The four lists must stand in the order of the equipment slots, since the outer index is the slot
// and the inner one the item. The spans only point at the arrays above, which live as long as the
// program. Each span carries its own length, as the lists hold 7, 5, 4 and 6 names.
constinit const EnumArray<EquipmentSlot, std::span<const Localized>> ArmyScreenTexts::string_EquipmentNames{
    {kWeapons, kShields, kRangedWeapons, kArmours}};

// Initialised at compile time, so code that runs during static initialisation can already read it.
// The size is the officer count plus one, which equals the size declared in the class through
// kEmptyPost.
constinit const std::array<std::array<Localized, 2>, kOfficerCount + 1> ArmyScreenTexts::string_officers =
    officerTexts(std::make_index_sequence<kOfficerCount>());

}  // namespace velmora
