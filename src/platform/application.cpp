#include <vector>
#include "platform/record.h"
namespace velmora::detail {
static std::vector<std::shared_ptr<void>> slots(256);
std::size_t newRecordSlot() {
    static std::size_t next = 0;
    return next++;
}
std::shared_ptr<void>& recordSlot(std::size_t slot) {
    return slots[slot];
}
}  // namespace velmora::detail
