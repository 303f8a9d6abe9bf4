/*
 * Turns a map's shapes into two lists of trees, near and distant. Forests are scattered and
 * orchards are set out in turned rows; then lone trees and copses are scattered over the wider
 * painted area. These passes only propose points to one shared Nursery, which drops those with too
 * little room and settles the size, foliage and list of the rest. The orchards draw on a single
 * generator, so the order of the map's shapes affects their trees.
 */
#include "bake/battle_maps/woods.h"

#include <stdexcept>

#include "battle/maps/noise.h"

namespace velmora::bake {
namespace {

struct Species {
    std::string_view name;
    Crown crown;
    float radius;
    /// A wood is mostly of the first, with stands of the others.
    Foliage foliage[3];
};

constexpr Species kSpecies[]{
    {"oak", Crown::Round, 0.36f, {Foliage::Green, Foliage::Spring, Foliage::Dark}},
    {"pine", Crown::Round, 0.33f, {Foliage::Dark, Foliage::Green, Foliage::Dark}},
    {"fir", Crown::Pointed, 0.32f, {Foliage::Dark, Foliage::Green, Foliage::Dark}},
    {"snowfir", Crown::Pointed, 0.32f, {Foliage::Snowy, Foliage::Dark, Foliage::Snowy}},
    {"olive", Crown::Round, 0.24f, {Foliage::Silver, Foliage::Silver, Foliage::Green}},
    {"poplar", Crown::Round, 0.26f, {Foliage::Spring, Foliage::Green, Foliage::Silver}},
    {"autumn", Crown::Round, 0.35f, {Foliage::Gold, Foliage::Russet, Foliage::Green}},
    {"thicket", Crown::Round, 0.24f, {Foliage::Bare, Foliage::Bare, Foliage::Snowy}},
    {"palm", Crown::Fronds, 0.3f, {Foliage::Green, Foliage::Spring, Foliage::Green}},
};

const Species& speciesNamed(const std::string& name) {
    for (const Species& species : kSpecies) {
        if (species.name == name) return species;
    }
    throw std::runtime_error("unknown species '" + name + "'");
}

/// Collects trees, keeping them off roads, water and building sites.
class Nursery {
public:
    explicit Nursery(const Survey& survey) : survey_(survey) {}

    void plant(const Species& species, Vec2 point, Random& random, float size = 1) {
        const float radius = species.radius * size * random.range(0.78f, 1.2f);
        // Room for 0.6 of the radius is enough, so a crown of 0.3 is accepted with 0.18 of room
        // and may overhang the rest. The radius has to be drawn before this test, so rejected
        // points advance the generator too.
        if (survey_.roomAt(point) < radius * 0.6f) return;
        const float stand = smoothNoise(point * 0.6f) * 0.6f + random.range(-0.6f, 0.6f);
        // The noise changes slowly with position, so neighbours tend to agree, while the random
        // part mixes in strays. A stand of 0.4 takes the second foliage, -0.5 the third and 0 the
        // first.
        const Foliage foliage = species.foliage[stand > 0.3f ? 1 : stand < -0.42f ? 2 : 0];
        // The border is ragged because on generated ground the near trees are all there is.
        const bool isNear = kField.grown(0.75f + 0.55f * smoothNoise(point * 0.7f)).contains(point);
        (isNear ? woods.near : woods.distant)
            .push_back({point, radius, foliage, species.crown, std::uint64_t(random.range(0, 1 << 30))});
    }

    Woods woods;

private:
    // Held by reference, so the survey must outlive the nursery.
    const Survey& survey_;
};

void plantForest(Nursery& nursery, const MapShape& forest, const Survey& survey) {
    const Species& species = speciesNamed(forest.style);
    survey.scatter(boundsOf(forest.outline), species.radius * 1.5f, [&](Vec2 point, Random& random) {
        // Positive inside the outline. Trees begin 0.03 inside the edge at 0.78 of their size and
        // reach 1.04 at a depth of 0.7.
        const float depth = -signedDistance(forest.outline, point);
        const bool inGlade = smoothNoise((point + survey.noiseOffset) * 1.1f) > 0.66f;
        if (depth < 0.03f || inGlade) return;
        nursery.plant(species, point, random, 0.78f + 0.26f * smoothRamp(0, 0.7f, depth));
    });
}

void plantOrchard(Nursery& nursery, const MapShape& orchard, Random& random) {
    constexpr float kSpacing = 0.62f;
    const Rect bounds = boundsOf(orchard.outline, orchard.angle);
    // The grid runs in the orchard's own turned frame, and each point is then rotated onto the
    // map. Bounds from 0 to 2 give 0.31, 0.93 and 1.55.
    for (float y = bounds.min.y + kSpacing / 2; y < bounds.max.y; y += kSpacing) {
        for (float x = bounds.min.x + kSpacing / 2; x < bounds.max.x; x += kSpacing) {
            const Vec2 point = rotated({x, y}, orchard.angle) + random.insideUnitCircle() * 0.04f;
            if (encloses(orchard.outline, point)) nursery.plant(speciesNamed(orchard.style), point, random, 0.75f);
        }
    }
}

void plantOpenCountry(Nursery& nursery, const Survey& survey) {
    // A map without lone trees gets no copses either, and its species name is not looked up.
    if (survey.map.loneTrees == 0) return;
    const Species& species = speciesNamed(survey.map.loneTreeSpecies);
    const float spacing = species.radius * 1.7f;
    // Each scattered point stands for about one square of the spacing, so this is the chance that
    // yields roughly loneTrees over the field's area. With 20 trees, a spacing of 0.6 and an area
    // of 240, it is 0.03.
    const float loneChance = float(survey.map.loneTrees) * spacing * spacing / (kField.size().x * kField.size().y);
    survey.scatter(kPaintedSurround, spacing, [&](Vec2 point, Random& random) {
        if (survey.opennessAt(point) < 0.25f || survey.sand(point) < 0 || survey.insideWalls(point) < 0.8f) return;
        // The middle of the field, where the lines meet, stays the barest.
        const float outward = smoothRamp(4, 11, distance(point, kFieldCentre));
        const float copse = kField.grown(1.6f).contains(point)
                                ? 0
                                : smoothRamp(0.25f, 0.5f, fractalNoise((point - survey.noiseOffset) * 0.24f, 3));
        if (random.value() < 3 * loneChance * outward + copse)
            nursery.plant(species, point, random, 0.8f + 0.2f * copse);
    });
}

}  // namespace

Woods plantWoods(const Survey& survey) {
    Nursery nursery(survey);
    Random random(survey.seed);
    for (const MapShape& shape : survey.map.shapes) {
        if (shape.kind == ShapeKind::Forest) plantForest(nursery, shape, survey);
        if (shape.kind == ShapeKind::Orchard) plantOrchard(nursery, shape, random);
    }
    plantOpenCountry(nursery, survey);
    return nursery.woods;
}

}  // namespace velmora::bake
