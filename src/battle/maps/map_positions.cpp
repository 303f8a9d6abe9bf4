/*
 * Keeps the fixed coordinates of the battle maps and hands them out by number. Camps are found by
 * map index, siege structures by battle number, and the two numberings differ: Tarraco is map 18
 * but battle 8. Every siege query goes through siegeOf, which returns the record that ties one
 * siege's tables together, or a blank record. The public functions pass on one field of it, so a
 * battle without a siege yields empty spans, not an error.
 */
#include "battle/maps/map_positions.h"

#include <array>

#include "battle/maps/battlefield.h"

namespace velmora {
namespace {

// The row number is the map index, so rows cannot be reordered without renumbering the maps. Each
// row gives the player's camp, then the enemy's: index 5 puts the player at (-11.2, -8.21) with
// angle -17. Too many rows fail to compile, but too few leave the remaining camps at (0, 0).
constexpr std::array<CampSites, kBattleMapCount> kCamps{{
    {{-11.01f, -8.89f, -71}, {-7.37f, 8.8f, -103}},      // Cannae
    {{-14.61f, -8.32f, 88}, {-4.59f, 8.56f, 72}},        // Ticinus
    {{-10, -8.6f, 17}, {-12.79f, 8.95f, 62}},            // Trebia
    {{-13.63f, -8.63f, -160}, {-13.884f, 8.762f, 159}},  // Allobroges
    {{-7.68f, -8.66f, -186}, {-10.1f, 8.13f, 232}},      // Agathe
    {{-11.2f, -8.21f, -17}, {-16.11f, 8.02f, -43.82f}},  // Saguntum
    {{-8.879f, -8.697f, -44}, {-10.422f, 8.648f, -94}},  // Ausetani
    {{-12.514f, -8.68f, -9}, {-10.28f, 9.65f, 0}},       // Rome
    {{-15.466f, -8.543f, -75}, {-6.29f, 9.06f, -73}},    // Dertosa
    {{-13.537f, -9.07f, -6}, {-5.96f, 8.26f, -11}},      // Emporion
    {{-5.77f, -9.03f, 15}, {-8.94f, 8.363f, -5}},        // Leukanto
    {{-8.54f, -8.07f, 4}, {-5.26f, 8.36f, -12}},         // Areeate
    {{-9.98f, -8.96f, -86}, {-18.068f, 9.185f, -107}},   // Segusio
    {{-5.285f, -8.892f, 7}, {-2.038f, 8.691f, -9}},      // Graian Alps
    {{-1.15f, -9.04f, -75.6f}, {-10.35f, 9.08f, -106}},  // Trasimene
    {{-11.205f, -8.91f, -13}, {-10.32f, 8.69f, -2}},     // Capua
    {{-10.65f, -8.86f, -102}, {-14.58f, 9.03f, -85}},    // Castrum
    {{-6.87f, -8.25f, -96}, {-12.676f, 8.66f, -79}},     // Pistoriae
    {{-7.526f, -8.191f, 0}, {-8.047f, 8.471f, 19}},      // Tarraco
    {{-0.899f, -9.183f, 0}, {-11.435f, 9.336f, 3}},      // Geronium
    {{-9.8f, -8.92f, -5.411f}, {-9.66f, 9.02f, 3}},      // the plain
    {{-12.05f, -8.29f, 0}, {-2.61f, 5, 15.5f}},          // Massalia
}};

constexpr MapPoint kSaguntumTowers[]{{-1.485f, 6.16f},  {-3.512f, 5.807f},  {-5.907f, 6.239f},  {-7.862f, 6.459f},
                                     {-9.461f, 6.002f}, {-10.569f, 5.054f}, {-12.126f, 5.029f}, {-13.573f, 4.919f},
                                     {-14.91f, 4.885f}, {-15.367f, 4.056f}, {-14.673f, 3.311f}, {-13.268f, 3.176f},
                                     {-11.88f, 3.091f}, {-10.543f, 3.751f}, {-9.502f, 3.235f},  {-8.25f, 2.592f},
                                     {-5.796f, 2.973f}, {-3.841f, 3.176f},  {-2.098f, 3.091f},  {-0.643f, 3.853f}};
// With fewer defenders than posts, the order decides which side is manned. The first thirteen
// posts are on the lower side; the upper side starts with the fourteenth. The first post's angle
// of 9.693 has its defender face 189.693.
constexpr MapPoint kSaguntumPosts[]{
    {-6.983f, 3.144f, 9.693f},   {-5.152f, 3.415f, 5.213f},     {-3.188f, 3.501f, -1.222f},
    {-8.59f, 3.221f, -28.233f},  {-11.279f, 3.72f, 27.67f},     {-13.837f, 3.569f, -2.329f},
    {-9.77f, 3.821f, -28.233f},  {-12.456f, 3.471f, -3.891f},   {-14.672f, 3.943f, -42.858f},
    {-7.644f, 3.027f, 9.693f},   {-4.414f, 3.482f, 5.213f},     {-6.293f, 3.264f, 9.693f},
    {-2.536f, 3.487f, -1.222f},  {-14.153f, 4.545f, -178.633f}, {-12.786f, 4.601f, -176.478f},
    {-1.441f, 3.794f, 29.549f},  {-9.62f, 5.228f, -138.231f},   {-6.82f, 5.977f, -185.014f},
    {-2.342f, 5.58f, -165.253f}, {-11.259f, 4.675f, -179.993f}, {-8.433f, 5.89f, -159.954f},
    {-4.685f, 5.607f, -189.92f}};
constexpr MapPoint kSaguntumGates[]{{-14.938f, 3.592f, -43.363f}, {-8.539f, 6.222f, 20.05f}};
constexpr MapPoint kSaguntumHouses[]{{-11.07f, -1.25f}, {-1.42f, 0.45f},  {-13.59f, 7.64f}, {-16.2f, 6.44f},
                                     {-15.14f, 8.9f},   {-12.31f, 8.58f}, {-8.18f, 8.65f}};

// An open line from right to left. The gate at x -11.34 lies between the towers at -11.06 and
// -11.81, so these have to move together.
constexpr MapPoint kTarracoTowers[]{{-1.12f, 5.51f},  {-2.32f, 4.84f},  {-3.59f, 4.12f},  {-5.46f, 3.6f},
                                    {-7.65f, 3.02f},  {-9.32f, 3.02f},  {-11.06f, 3.02f}, {-11.81f, 3.02f},
                                    {-13.61f, 3.02f}, {-15.41f, 3.02f}, {-16.65f, 4.23f}, {-17.79f, 5.4f},
                                    {-19.53f, 5.87f}};
// The first post has the same x as the gate. The first twelve already reach from x -18.126 to
// -1.92, so even a garrison of that size covers the wall thinly from end to end.
constexpr MapPoint kTarracoPosts[]{
    {-11.34f, 3.568f, 0},         {-12.283f, 3.441f, 0},        {-10.406f, 3.441f, 0},
    {-8.742f, 3.441f, 0},         {-14.01f, 3.441f, 0},         {-15.381f, 3.671f, -45.857f},
    {-6.571f, 3.752f, 14.708f},   {-4.894f, 4.192f, 14.708f},   {-16.581f, 4.907f, -45.857f},
    {-18.126f, 5.951f, -17.995f}, {-3.364f, 4.699f, 29.018f},   {-1.92f, 5.5f, 29.018f},
    {-12.935f, 3.441f, 0},        {-8.108f, 3.441f, 0},         {-18.767f, 6.159f, -17.995f},
    {-5.974f, 3.909f, 14.708f},   {-15.834f, 4.137f, -45.857f}, {-4.297f, 4.349f, 14.708f},
    {-9.78f, 3.441f, 0},          {-14.644f, 3.441f, 0},        {-2.824f, 4.999f, 29.018f},
    {-7.177f, 3.593f, 14.708f},   {-17.034f, 5.373f, -45.857f}};
constexpr MapPoint kTarracoGates[]{{-11.34f, 3.02f, 0}};
constexpr MapPoint kTarracoHouses[]{{-17.383f, -1.883f}, {-14.62f, 4.84f}, {-10.45f, 5.51f}, {-6.62f, 5.01f},
                                    {-3.02f, 6.77f},     {-11.63f, 7.72f}, {-18.16f, 7.72f}};

// x -11.75 and x -8.01 each occur twice, with y 4.55 and 3.48. These are not duplicates but the
// corners where the wall steps down to its front stretch and back up.
constexpr MapPoint kCapuaTowers[]{{-19.4f, 9.08f},  {-18.5f, 7.51f},  {-17.58f, 6.52f}, {-16.21f, 5.23f},
                                  {-13.62f, 4.55f}, {-11.75f, 4.55f}, {-11.75f, 3.48f}, {-10.21f, 3.48f},
                                  {-9.63f, 3.48f},  {-8.01f, 3.48f},  {-8.01f, 4.55f},  {-5.92f, 4.55f},
                                  {-4.2f, 5.5f},    {-2.86f, 6.32f},  {-1.76f, 7.41f},  {-0.76f, 8.41f}};
constexpr MapPoint kCapuaPosts[]{
    {-11.23f, 3.919f, 0},         {-8.424f, 3.919f, 0},         {-9.828f, 3.991f, 0},
    {-12.577f, 4.989f, 0},        {-6.81f, 4.973f, 0},          {-15.069f, 5.4f, -15.457f},
    {-14.483f, 5.238f, -15.457f}, {-5.451f, 5.258f, 27.501f},   {-16.3f, 5.947f, -44.93f},
    {-3.945f, 6.116f, 33.328f},   {-17.391f, 7.094f, -44.93f},  {-2.755f, 6.933f, 44.606f},
    {-18.268f, 8.127f, -57.783f}, {-1.677f, 7.975f, 44.606f},   {-10.611f, 3.919f, 0},
    {-9.051f, 3.919f, 0},         {-11.955f, 5.018f, -0.345f},  {-7.453f, 4.973f, 0},
    {-4.846f, 5.573f, 27.501f},   {-16.755f, 6.4f, -44.93f},    {-3.419f, 6.462f, 33.328f},
    {-17.827f, 7.529f, -44.93f},  {-2.315f, 7.367f, 44.606f},   {-13.183f, 5.026f, -0.345f},
    {-6.2f, 4.992f, 0},           {-13.891f, 5.074f, -15.457f}, {-15.659f, 5.565f, -15.457f},
    {-18.601f, 8.656f, -57.783f}, {-1.28f, 8.435f, 44.606f}};
constexpr MapPoint kCapuaGates[]{{-9.841f, 3.49f, 0}};
constexpr MapPoint kCapuaHouses[]{{-3.78f, -2.06f}, {-9.29f, 5.95f},  {-14.61f, 6.56f}, {-11.56f, 6.78f},
                                  {-6.43f, 7.47f},  {-15.95f, 8.12f}, {-3.03f, 8.47f}};

constexpr MapPoint kRomeTowers[]{{-18.893f, 4.47f}, {-17.299f, 4.47f}, {-15.722f, 4.47f}, {-14.112f, 4.47f},
                                 {-12.265f, 4.47f}, {-10.181f, 4.47f}, {-9.552f, 4.47f},  {-7.566f, 4.47f},
                                 {-5.97f, 4.47f},   {-4.25f, 4.47f},   {-2.49f, 4.47f},   {-0.7f, 4.47f}};
// The posts step left and right of the gate in turn: -9.853, -11.225, -8.545, -13.473. The
// thirteenth reaches the right end at -0.565, and the twelve after it stand in the spaces between
// earlier ones.
constexpr MapPoint kRomePosts[]{
    {-9.853f, 4.898f, 0},  {-11.225f, 4.898f, 0}, {-8.545f, 4.898f, 0},  {-13.473f, 4.898f, 0}, {-7.087f, 4.898f, 0},
    {-14.558f, 4.898f, 0}, {-5.5f, 4.898f, 0},    {-16.171f, 4.898f, 0}, {-3.079f, 4.898f, 0},  {-17.742f, 4.898f, 0},
    {-2.005f, 4.898f, 0},  {-19.29f, 4.898f, 0},  {-0.565f, 4.898f, 0},  {-10.604f, 4.898f, 0}, {-9.161f, 4.898f, 0},
    {-12.833f, 4.898f, 0}, {-6.418f, 4.898f, 0},  {-15.187f, 4.898f, 0}, {-4.82f, 4.898f, 0},   {-16.81f, 4.898f, 0},
    {-3.734f, 4.898f, 0},  {-18.377f, 4.898f, 0}, {-1.339f, 4.898f, 0},  {-11.88f, 4.898f, 0},  {-7.9f, 4.898f, 0}};
constexpr MapPoint kRomeGates[]{{-9.866f, 4.461f, 0}};
constexpr MapPoint kRomeHouses[]{{-12.63f, -0.48f}, {-2.98f, -6.59f}, {-18.39f, 5.47f}, {-9.29f, 6.02f},
                                 {-6.61f, 5.24f},   {-1.92f, 7.78f},  {-16.68f, 7.71f}};

constexpr MapPoint kMassaliaTowers[]{{-19.271f, 3.738f}, {-16.64f, 3.04f},  {-14.067f, 2.375f}, {-11.627f, 1.71f},
                                     {-10.592f, 1.1f},   {-9.68f, 1.053f},  {-8.93f, 1.053f},   {-7.962f, 1.1f},
                                     {-7.962f, 2.306f},  {-4.012f, 2.306f}, {-0.85f, 3.161f}};
constexpr MapPoint kMassaliaPosts[]{
    {-10.2f, 1.513f, 0},          {-8.377f, 1.513f, 0},         {-9.595f, 1.559f, 0},
    {-8.986f, 1.559f, 0},         {-6.706f, 2.706f, 0},         {-5.26f, 2.706f, 0},
    {-12.14f, 2.274f, -14.837f},  {-13.418f, 2.612f, -14.837f}, {-3.095f, 2.981f, 14.999f},
    {-1.919f, 3.297f, 14.999f},   {-14.598f, 2.925f, -14.837f}, {-15.876f, 3.263f, -14.837f},
    {-17.799f, 3.772f, -14.837f}, {-11.02f, 2.125f, 0},         {-5.987f, 2.706f, 0},
    {-2.504f, 3.14f, 14.999f},    {-0.483f, 3.68f, 14.999f},    {-12.77f, 2.44f, -14.837f},
    {-19.616f, 4.285f, -14.837f}, {-15.228f, 3.091f, -14.837f}, {-7.383f, 2.706f, 0},
    {-4.551f, 2.706f, 0},         {-3.688f, 2.822f, 14.999f},   {-1.333f, 3.454f, 14.999f},
    {-17.169f, 3.606f, -14.837f}, {-18.447f, 3.944f, -14.837f}};
constexpr MapPoint kMassaliaGates[]{{-9.288f, 1.029f, 0}};
constexpr MapPoint kMassaliaHouses[]{{-4.916f, -3.053f}, {-14.35f, 6.88f}, {-10.42f, 6.55f}, {-11.51f, 4.62f},
                                     {-17.86f, 6.11f},   {-5.52f, 5.34f},  {-1.34f, 6.32f}};

// The spans own nothing. They point into the tables above, which exist for the whole run, so a
// Siege is cheap to copy and its spans stay valid after the copy is gone.
struct Siege {
    // 0 marks the blank record, so no row of kSieges may use it as its battle number.
    int battleNumber = 0;
    GateStyle gateStyle = GateStyle::Iberian;
    std::span<const MapPoint> towers;
    std::span<const MapPoint> posts;
    std::span<const MapPoint> gates;
    std::span<const MapPoint> houses;
};

// The first row with a matching number wins, so a number listed twice would hide the later row.
constexpr Siege kSieges[]{
    {5, GateStyle::Iberian, kSaguntumTowers, kSaguntumPosts, kSaguntumGates, kSaguntumHouses},
    {8, GateStyle::Greek, kTarracoTowers, kTarracoPosts, kTarracoGates, kTarracoHouses},
    {51, GateStyle::Capua, kCapuaTowers, kCapuaPosts, kCapuaGates, kCapuaHouses},
    {55, GateStyle::Rome, kRomeTowers, kRomePosts, kRomeGates, kRomeHouses},
    {103, GateStyle::Greek, kMassaliaTowers, kMassaliaPosts, kMassaliaGates, kMassaliaHouses},
};

// Returns a copy because the blank fallback is a temporary that a reference could not outlive.
Siege siegeOf(int battleNumber) {
    for (const Siege& siege : kSieges) {
        if (siege.battleNumber == battleNumber) return siege;
    }
    return {};
}

}  // namespace

const CampSites& dic_CampsPos(int mapIndex) {
    // The range check covers negative indices too, since the cast turns -1 into a huge unsigned
    // number.
    return kCamps.at(std::size_t(mapIndex));
}

bool isSiegeBattle(int battleNumber) {
    // Battle 8 finds its row and compares 8 with 0; battle 18 gets the blank record, whose number
    // is 0.
    return siegeOf(battleNumber).battleNumber != 0;
}

// A battle without a siege gets Iberian, the field's default, which cannot be told from the answer
// for battle 5. Callers that need the difference have to ask isSiegeBattle.
GateStyle gateStyleOf(int battleNumber) {
    return siegeOf(battleNumber).gateStyle;
}

std::span<const MapPoint> dic_towerPos(int battleNumber) {
    return siegeOf(battleNumber).towers;
}

std::span<const MapPoint> dic_defendersPos(int battleNumber) {
    return siegeOf(battleNumber).posts;
}

std::span<const MapPoint> dic_siegeGates(int battleNumber) {
    return siegeOf(battleNumber).gates;
}

std::span<const MapPoint> dic_destroyableAreasPos(int battleNumber) {
    return siegeOf(battleNumber).houses;
}

}  // namespace velmora
