// The lifetime rule. Every timer, transition, listener and pending request names an Owner and
// ends with it; whatever may outlive its target holds a Handle, which can be found empty, or hears
// of its end by whenGone.
#pragma once

#include <functional>
#include <memory>

namespace quibra {

class Owner;

// Calls `callback` when `target`, as it is now, ends, unless `owner` has ended first. The target's
// handles are empty by then. Nothing is called for a target that has ended already.
void whenGone(const Owner& target, const Owner& owner, std::function<void()> callback);

// Tells whether an owner, as it was when the watch was taken, still lives.
class Watch {
public:
    Watch() = default;
    explicit operator bool() const { return !life_.expired(); }

private:
    friend class Owner;
    struct Life;
    explicit Watch(std::weak_ptr<Life> life) : life_(std::move(life)) {}

    std::weak_ptr<Life> life_;
};

// The base of everything that can own delayed work. It ends when it is destroyed, or earlier,
// when it is removed from its place while its memory waits for the event in progress to finish.
class Owner {
public:
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Watch watch() const;

protected:
    Owner() = default;
    ~Owner();

    // Ends all that is owned so far; the owner lives on and may own more.
    void disown();
    // Ends the owner for good.
    void endLife() {
        ended_ = true;
        disown();
    }
    bool hasEnded() const { return ended_; }

private:
    friend void whenGone(const Owner& target, const Owner& owner, std::function<void()> callback);

    mutable std::shared_ptr<Watch::Life> life_;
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
