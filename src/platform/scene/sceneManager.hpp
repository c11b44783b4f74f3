// Shows one screen at a time, and at most one overlay over it.
#pragma once

#include "platform/core/duration.hpp"
#include "platform/scene/scene.hpp"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace quibra {

class Runtime;

struct OverlayOptions {
    bool isModal = false; // no touch or tap gets past the overlay
    Duration fade{};
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>(Group& view)>;

    // The scenes' views are put into the given layer.
    SceneManager(Runtime& runtime, Group& layer);
    ~SceneManager();

    // A screen is created when it is first needed, and then stays.
    void define(std::string_view name, Factory factory);
    // Creates a screen ahead of its showing.
    Scene& loadScene(std::string_view name);
    // Null until the screen has been created.
    Scene* findScene(std::string_view name) const;

    // Hides any overlay. Then the phases run in the order willHide, didHide, willShow, didShow:
    // with no fade all at once; with one, the old screen fades out for that time and then the new
    // one fades in for that time, while no touch reaches anything. A change that is asked for
    // during another starts when that one is over; going to the current screen does nothing.
    void gotoScene(std::string_view name, Duration fade = {});
    // The screen that shows or is coming, and the one before it; empty when there is none.
    const std::string& currentSceneName() const;
    const std::string& previousSceneName() const;
    bool isChanging() const;

    // Builds T(view, params...) afresh, in place of any overlay that shows.
    template <class T, class... Params>
    T& showOverlay(OverlayOptions options, Params&&... params) {
        return static_cast<T&>(presentOverlay(options, [&](Group& view) {
            return std::make_unique<T>(view, std::forward<Params>(params)...);
        }));
    }
    // Removes the overlay at once; it may be the caller.
    void hideOverlay();
    Scene* overlay() const;

private:
    struct Screen {
        Factory factory;
        std::unique_ptr<Scene> scene;
    };
    struct Change {
        std::string name;
        Duration fade;
    };

    Scene& presentOverlay(OverlayOptions options, const Factory& factory);
    void startNextChange();
    void bringIn(Scene& scene, Duration fade);
    void fadeTo(Scene& scene, double alpha, Duration time, std::function<void()> then);
    void enter(Scene& scene, void (Scene::*phase)());

    Runtime& runtime_;
    Displayed<Group> screenViews_;
    Displayed<Group> overlayViews_;
    Displayed<DisplayObject> modalShield_;
    std::map<std::string, Screen, std::less<>> screens_;
    std::unique_ptr<Scene> overlay_;
    std::string currentName_;
    std::string previousName_;
    std::deque<Change> pendingChanges_;
    bool isChanging_ = false;
    Scope whileFading_;
};

} // namespace quibra
