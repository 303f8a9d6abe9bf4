#pragma once

#include <string>
#include <vector>

#include "bake/battle_maps/woods.h"
#include "bake/painting/canvas.h"

namespace velmora::bake {

/// Trees and their shadows over a clear square. A pixel is a foliage and a shade of it, or a depth of shadow, so the
/// picture can be saved with a palette at a third of the size.
class TreeLayer {
public:
    TreeLayer(Rect area, int side, std::vector<Tree> trees);

    void paintOver(Canvas& canvas) const;
    /// Dims the trees that stand beyond the field.
    void savePng(const std::string& path) const;

private:
    struct Pixel {
        float shadow = 0;
        /// From 0, the darkest, to 1; negative where there is no crown.
        float shade = -1;
        Foliage foliage = Foliage::Green;
    };

    template <class Visit>
    void forEachPixelNear(Vec2 centre, float radius, Visit visit);
    void castShadow(const Tree& tree);
    void addCrown(const Tree& tree);

    Rect area_;
    int side_;
    float pixelSize_;
    std::vector<Pixel> pixels_;
};

}  // namespace velmora::bake
