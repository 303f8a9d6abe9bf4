/*
 * Builds the two effect lines shown for a skill, one for the level the army has and one for the
 * level after it. The skill's code picks an entry from a constant table, which gives a text
 * pattern in five languages and the way the number is to be written. The modifier for a level is
 * asked from the army's skills, turned into digits, passed through writtenFigure for the language
 * and put into the pattern. Codes are checked before the table is read, and nothing here changes
 * the skills passed in.
 */
#include <fmt/format.h>

#include "texts/tables/common_texts.h"
#include "texts/tables/figures.h"
#include "texts/tables/skill_texts.h"

namespace velmora {
namespace {

/// How a skill's modifier is written.
enum class Form {
    // Change and Share multiply the modifier by 100 before printing, while Whole and TwoDecimals
    // print it as it stands. A pattern may end in % with any of them, so the % sign says nothing
    // about the scale of the modifier.
    Change,  ///< A factor, as the percentage by which it exceeds 1.
    Whole,
    TwoDecimals,
    Share,  ///< A fraction, as a whole percentage.
};

// Ties the wording of one skill's effect to the way its number is written. Signs, % and the
// spacing around them belong to the pattern, so the figure put into it is bare digits.
struct SkillEffect {
    // Has to suit the unit in which GetSkillsModifiers gives this skill's value. A modifier of
    // 0.25 reads 25 as a Share, but as a Change it would come out as -75.00.
    Form form;
    /// The figure goes in place of {0}.
    Localized pattern;
    /// Where English words the next level differently.
    const char* nextInEnglish = nullptr;
};

// Entries are found by position, in the order of the skill codes, and that order has to match the
// name and description tables of SkillTexts: the fifth entry is army capacity in all three. An
// entry put in the wrong place compiles and shows another skill's effect. Languages run English,
// Spanish, French, Portuguese, Italian. A pattern may use {0} twice, as the morale and gold entry
// does to show one figure on both lines, or leave it out, as the messenger speed entry does; fmt
// ignores an unused argument.
constexpr PerSkill<SkillEffect> kEffects{{
    {Form::Change,
     {"Resources from regions: +{0}%", "Recursos de las regiones: +{0}%", "Ressources des régions : +{0} %",
      "Recursos das regiões: +{0}%", "Risorse dalle regioni: +{0}%"}},
    {Form::Change,
     {"Army maintenance supply cost: -{0}%", "Consumo de víveres del ejército: -{0}%",
      "Consommation de vivres de l’armée : -{0} %", "Consumo de suprimentos do exército: -{0}%",
      "Consumo di provviste dell’esercito: -{0}%"}},
    {Form::Change,
     {"Loss of senate support: -{0}%", "Pérdida de apoyo del Senado: -{0}%", "Perte de soutien du Sénat : -{0} %",
      "Perda de apoio do Senado: -{0}%", "Perdita di sostegno del Senato: -{0}%"}},
    {Form::Change,
     {"Battle loot: +{0}%", "Botín de batalla: +{0}%", "Butin de bataille : +{0} %", "Espólio de batalha: +{0}%",
      "Bottino di battaglia: +{0}%"}},
    {Form::Whole,
     {"Army Capacity: {0}", "Capacidad del ejército: {0}", "Capacité de l’armée : {0}", "Capacidade do exército: {0}",
      "Capacità dell’esercito: {0}"}},
    {Form::Change,
     {"Senate support from gifts: +{0}%", "Apoyo del Senado por regalos: +{0}%",
      "Soutien du Sénat par les présents : +{0} %", "Apoio do Senado por presentes: +{0}%",
      "Sostegno del Senato dai doni: +{0}%"}},
    {Form::Change,
     {"Senate support from battles: +{0}%", "Apoyo del Senado por batallas: +{0}%",
      "Soutien du Sénat par les batailles : +{0} %", "Apoio do Senado por batalhas: +{0}%",
      "Sostegno del Senato dalle battaglie: +{0}%"},
     "Senate Support from Battles: +{0}%"},
    {Form::Change,
     {"Experience from battles: +{0}%", "Experiencia por batallas: +{0}%", "Expérience des batailles : +{0} %",
      "Experiência por batalhas: +{0}%", "Esperienza dalle battaglie: +{0}%"}},
    {Form::Change,
     {"Upgrades cost: -{0}%", "Coste de las mejoras: -{0}%", "Coût des améliorations : -{0} %",
      "Custo dos aprimoramentos: -{0}%", "Costo dei potenziamenti: -{0}%"}},
    {Form::Change,
     {"Raid loot: +{0}%", "Botín de los saqueos: +{0}%", "Butin des pillages : +{0} %", "Espólio dos saques: +{0}%",
      "Bottino delle razzie: +{0}%"}},
    {Form::Change,
     {"Rearming cost: -{0}%", "Coste del rearme: -{0}%", "Coût du réarmement : -{0} %", "Custo do rearmamento: -{0}%",
      "Costo del riarmo: -{0}%"}},
    {Form::Whole,
     {"Recruited troops level: {0}", "Nivel de las tropas reclutadas: {0}", "Niveau des troupes recrutées : {0}",
      "Nível das tropas recrutadas: {0}", "Livello delle truppe reclutate: {0}"}},
    {Form::Change,
     {"Army morale: +{0}%\nGold from battle loot: -{0}%", "Moral del ejército: +{0}%\nOro del botín de batalla: -{0}%",
      "Moral de l’armée : +{0} %\nOr du butin de bataille : -{0} %",
      "Moral do exército: +{0}%\nOuro do espólio de batalha: -{0}%",
      "Morale dell’esercito: +{0}%\nOro del bottino di battaglia: -{0}%"}},
    {Form::Change,
     {"Rearming experience loss: -{0}%", "Experiencia perdida al rearmar: -{0}%",
      "Expérience perdue au réarmement : -{0} %", "Experiência perdida ao rearmar: -{0}%",
      "Esperienza persa nel riarmo: -{0}%"}},
    {Form::Change,
     {"Wounded chance: +{0}%", "Probabilidad de salvar heridos: +{0}%", "Chances de sauver les blessés : +{0} %",
      "Chance de salvar feridos: +{0}%", "Probabilità di salvare i feriti: +{0}%"}},
    {Form::Change,
     {"Troops defense: +{0}%", "Defensa de las tropas: +{0}%", "Défense des troupes : +{0} %",
      "Defesa das tropas: +{0}%", "Difesa delle truppe: +{0}%"},
     "Troops Defense: +{0}%"},
    {Form::TwoDecimals,
     {"Survival chance: +{0}%", "Probabilidad de sobrevivir: +{0}%", "Chances de survie : +{0} %",
      "Chance de sobrevivência: +{0}%", "Probabilità di sopravvivenza: +{0}%"}},
    {Form::Change,
     {"Meele damage: +{0}%", "Daño cuerpo a cuerpo: +{0}%", "Dégâts en mêlée : +{0} %", "Dano corpo a corpo: +{0}%",
      "Danni in mischia: +{0}%"}},
    {Form::Change,
     {"Range damage: +{0}%", "Daño a distancia: +{0}%", "Dégâts à distance : +{0} %", "Dano à distância: +{0}%",
      "Danni a distanza: +{0}%"}},
    {Form::Whole,
     {"Reduction of exploration risk: {0}%", "Riesgo de exploración: {0}%", "Risque de reconnaissance : {0} %",
      "Risco de reconhecimento: {0}%", "Rischio di esplorazione: {0}%"}},
    {Form::Share,
     {"Scouting inaccuracy: {0}%", "Imprecisión de los exploradores: {0}%", "Imprécision des éclaireurs : {0} %",
      "Imprecisão dos batedores: {0}%", "Imprecisione degli esploratori: {0}%"}},
    {Form::Change,
     {"Bodyguard morale: +{0}%", "Moral de la guardia: +{0}%", "Moral de la garde : +{0} %", "Moral da guarda: +{0}%",
      "Morale della guardia: +{0}%"}},
    {Form::Whole,
     {"Followers amount: +{0}", "Seguidores: +{0}", "Compagnons : +{0}", "Seguidores: +{0}", "Seguaci: +{0}"}},
    {Form::Change,
     {"Bodyguard defense: +{0}%", "Defensa de la guardia: +{0}%", "Défense de la garde : +{0} %",
      "Defesa da guarda: +{0}%", "Difesa della guardia: +{0}%"}},
    {Form::Whole,
     {"Messengers amount: +{0}", "Mensajeros: +{0}", "Messagers : +{0}", "Mensageiros: +{0}", "Messaggeri: +{0}"}},
    {Form::Change,
     {"Bodyguard attack: +{0}%", "Ataque de la guardia: +{0}%", "Attaque de la garde : +{0} %",
      "Ataque da guarda: +{0}%", "Attacco della guardia: +{0}%"}},
    {Form::Whole,
     {"Increase messengers speed", "Aumenta la velocidad de los mensajeros", "Augmente la vitesse des messagers",
      "Aumenta a velocidade dos mensageiros", "Aumenta la velocità dei messaggeri"}},
}};

// Gives the digits alone, with a point as the decimal mark; the caller adapts them to the
// language. The format rounds instead of cutting off, so a Whole modifier of 4.8 becomes 5.
std::string figure(Form form, float modifier) {
    switch (form) {
        // 1.25 gives 125 - 100, written 25.00. A cost pattern supplies its own minus, so the same
        // factor reads there as -25.00%.
        case Form::Change: return fmt::format("{:.2f}", modifier * 100 - 100);
        // The modifier is already in percent here: 12.5 is written 12.50, with no scaling.
        case Form::TwoDecimals: return fmt::format("{:.2f}", modifier);
        // 0.25 is written 25, with no decimals.
        case Form::Share: return fmt::format("{:.0f}", modifier * 100);
        // Leaves the switch for the return below it, so that the function has a result on every
        // path. With no default case, a compiler can warn when a new Form is not handled.
        case Form::Whole: break;
    }
    return fmt::format("{:.0f}", modifier);
}

}  // namespace

// Returns the line for the current level first and the line for the next level second. Both are
// empty if the language or the index is out of range, and the second alone is empty once the skill
// is at its maximum level.
std::pair<std::string, std::string> SkillTexts::GetCurrentNextSkillsDisplay(int language, int index,
                                                                            const ArmySkills& skills) {
    const auto skill = static_cast<ArmySkill>(index);
    // Has to come before the table and the level arrays are indexed, since both codes arrive as
    // plain integers.
    if (!isLanguageNumber(language) || !isValidCode(skill)) return {};

    const SkillEffect& effect = kEffects[skill];
    const auto shownIn = static_cast<Language>(language);
    const auto describe = [&](const char* pattern, int level) {
        // The pattern is picked while the program runs, so fmt::runtime is needed to get past the
        // compile-time check of format strings. A malformed pattern therefore builds and throws
        // fmt::format_error only when its line is asked for.
        return fmt::format(fmt::runtime(pattern),
                           writtenFigure(figure(effect.form, skills.GetSkillsModifiers(skill, level)), shownIn));
    };

    const int level = skills.armySkillsLevels[skill];
    const char* pattern = effect.pattern.in(static_cast<Language>(language));
    // The other wording applies to English and to the next level alone, and differs in capitals:
    // "Troops defense" for the current level becomes "Troops Defense" for the next. Where
    // nextInEnglish is null, both lines share one pattern.
    const char* nextPattern =
        language == toInt(Language::English) && effect.nextInEnglish ? effect.nextInEnglish : pattern;
    // The maximum flag is tested before level + 1 is used, so no modifier is asked for beyond a
    // skill's last level. At level 2 and below the maximum, the pair describes levels 2 and 3.
    return {describe(pattern, level), skills.armySkillMaximumLevel[skill] ? "" : describe(nextPattern, level + 1)};
}

}  // namespace velmora
