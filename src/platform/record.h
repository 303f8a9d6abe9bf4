#pragma once

#include <cstddef>
#include <memory>

namespace velmora {
namespace detail {

std::size_t newRecordSlot();
std::shared_ptr<void>& recordSlot(std::size_t slot);

}  // namespace detail

/// The one T of this run of the game, made on first use and owned by the Application. Records are all that outlives
/// a scene.
template <class T>
T& record() {
    static const std::size_t slot = detail::newRecordSlot();
    if (void* existing = detail::recordSlot(slot).get()) return *static_cast<T*>(existing);
    auto made = std::make_shared<T>();
    detail::recordSlot(slot) = made;
    return *made;
}

}  // namespace velmora
