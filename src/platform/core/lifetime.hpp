// The lifetime rule. Every timer, transition, listener and pending request names an Owner and
// ends with it; whatever may outlive its target holds a Handle, which can be found empty.
#pragma once

#include <memory>

namespace quibra {

// Tells whether an owner, as it was when the watch was taken, still lives.
class Watch {
public:
    Watch() = default;
    explicit operator bool() const { return !life_.expired(); }

private:
    friend class Owner;
    explicit Watch(std::weak_ptr<const void> life) : life_(std::move(life)) {}

    std::weak_ptr<const void> life_;
};

// The base of everything that can own delayed work. It ends when it is destroyed, or earlier,
// when it is removed from its place while its memory waits for the event in progress to finish.
class Owner {
public:
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Watch watch() const {
        if (!life_ && !ended_)
            life_ = std::make_shared<char>();
        return Watch(life_);
    }

protected:
    Owner() = default;
    ~Owner() = default;

    // Ends all that is owned so far; the owner lives on and may own more.
    void disown() { life_.reset(); }
    // Ends the owner for good.
    void endLife() {
        ended_ = true;
        disown();
    }
    bool hasEnded() const { return ended_; }

private:
    mutable std::shared_ptr<const void> life_;
    bool ended_ = false;
};

// An owner for a stretch of time, such as "while the screen shows" or "this hold of a finger".
// It belongs in an object that is destroyed, or resets it, when the work must stop.
class Scope : public Owner {
public:
    // Ends every timer, transition, listener and request that names this scope.
    void reset() { disown(); }
};

// A pointer to an Owner that turns empty when its target ends.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : target_(&target), watch_(target.watch()) {}

    T* get() const { return watch_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    Watch watch_;
};

} // namespace quibra
