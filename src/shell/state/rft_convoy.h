#pragma once

namespace velmora {

/// The reinforcements that the senate has sent after the army.
struct RFTconvoy {
    /// Months still to go.
    int time = 0;
    int supplies = 0;
    int equipment = 0;
    /// Units of heavy infantry and heavy cavalry.
    int HI = 0;
    int HC = 0;
};

}  // namespace velmora
