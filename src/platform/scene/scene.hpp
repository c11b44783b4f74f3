// A screen, or an overlay over one. Its constructor is its create phase and its destructor its
// destroy phase.
#pragma once

#include "platform/display/group.hpp"

namespace quibra {

class Scene : public Owner {
public:
    virtual ~Scene() = default;

protected:
    // The view is the scene's own group, which the scene manager shows, fades and removes.
    explicit Scene(Group& view) : view_(view) {}

    Group& view() const { return view_; }
    // Owns work from the start of the scene's showing until it starts to hide.
    const Owner& whileShown() const { return whileShown_; }

    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}

private:
    friend class SceneManager;

    Group& view_;
    Scope whileShown_;
};

} // namespace quibra
