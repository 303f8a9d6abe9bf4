#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace velmora {
namespace detail {

/// Outlives its owner for as long as a handle asks after it.
struct Lifetime {
    int holders = 1;
    bool alive = true;

    static void release(Lifetime* lifetime) {
        if (lifetime && --lifetime->holders == 0) delete lifetime;
    }
};

}  // namespace detail

/// Base of everything that a Ref can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() {
        expire();
        detail::Lifetime::release(lifetime_);
    }

protected:
    void expire() { lifetime_->alive = false; }

private:
    template <class T>
    friend class Ref;

    detail::Lifetime* lifetime_ = new detail::Lifetime;
};

/// A pointer that turns null when its object or component is destroyed. Whatever is kept across frames is kept in one.
/// It converts to and from T*, and T may be incomplete wherever no Ref is made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), lifetime_(target ? static_cast<const Tracked*>(target)->lifetime_ : nullptr) {
        if (lifetime_) ++lifetime_->holders;
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}
    Ref(const Ref& other) : target_(other.target_), lifetime_(other.lifetime_) {
        if (lifetime_) ++lifetime_->holders;
    }
    Ref(Ref&& other) noexcept : target_(other.target_), lifetime_(std::exchange(other.lifetime_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target_, other.target_);
        std::swap(lifetime_, other.lifetime_);
        return *this;
    }
    ~Ref() { detail::Lifetime::release(lifetime_); }

    T* get() const { return lifetime_ && lifetime_->alive ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* target_ = nullptr;
    detail::Lifetime* lifetime_ = nullptr;
};

}  // namespace velmora
