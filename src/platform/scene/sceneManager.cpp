/*
 * Changes screens one at a time from a queue, and replaces overlays at once. gotoScene adds a
 * change, startNextChange loads the new screen and hides the old one, and bringIn shows the new
 * one and then starts the next change. Screens stay in screens_ once built, while a hidden overlay
 * goes to the graveyard. Scene phases may call back into this class, so the flags, names and
 * pointers that such calls read are set before the phases run.
 */
#include "platform/scene/sceneManager.hpp"

#include "platform/display/shapes.hpp"
#include "platform/runtime.hpp"

#include <stdexcept>

namespace quibra {
namespace {

// The view starts hidden. A scene that fails to build leaves nothing behind.
std::unique_ptr<Scene> build(Group& parent, const SceneManager::Factory& factory) {
    auto& view = parent.add<Group>();
    view.setVisible(false);
    try {
        return factory(view);
    } catch (...) {
        view.removeSelf();
        throw;
    }
}

} // namespace

SceneManager::SceneManager(Runtime& runtime, Group& layer)
    : runtime_(runtime), screenViews_(layer.add<Group>()), overlayViews_(layer.add<Group>()) {}

SceneManager::~SceneManager() {
    // Hidden overlays are freed now too, while the services that they use are still there.
    runtime_.graveyard.empty();
    // Scenes hold references to their views, so they go before the groups that contain those.
    overlay_.reset();
    for (auto& entry : screens_)
        entry.second.scene.reset();
    overlayViews_.remove();
    screenViews_.remove();
    runtime_.graveyard.empty();
}

void SceneManager::define(std::string_view name, Factory factory) {
    // Defining a name again replaces the factory, but a screen that is already built stays.
    screens_[std::string(name)].factory = std::move(factory);
}

Scene& SceneManager::loadScene(std::string_view name) {
    const auto entry = screens_.find(name);
    if (entry == screens_.end())
        throw std::invalid_argument("There is no scene named " + std::string(name));
    Screen& screen = entry->second;
    // If the build throws, the scene stays null and the next call tries again.
    if (!screen.scene)
        screen.scene = build(*screenViews_, screen.factory);
    return *screen.scene;
}

Scene* SceneManager::findScene(std::string_view name) const {
    const auto entry = screens_.find(name);
    return entry == screens_.end() ? nullptr : entry->second.scene.get();
}

void SceneManager::gotoScene(std::string_view name, Duration fade) {
    pendingChanges_.push_back({std::string(name), fade});
    // During a change the request just waits in the queue, so a phase may call this without
    // starting one change inside another.
    if (!isChanging_)
        startNextChange();
}

const std::string& SceneManager::currentSceneName() const {
    return currentName_;
}

const std::string& SceneManager::previousSceneName() const {
    return previousName_;
}

bool SceneManager::isChanging() const {
    return isChanging_;
}

void SceneManager::startNextChange() {
    // Set before the screen is built, so that a gotoScene from its constructor is queued as well.
    isChanging_ = !pendingChanges_.empty();
    if (!isChanging_)
        return;
    const Change change = std::move(pendingChanges_.front());
    pendingChanges_.pop_front();
    Scene* coming = nullptr;
    // Compared when the change has its turn, not when it was asked for. With A showing, requests
    // for B and then A both run, since B is current by the time A comes up.
    if (change.name != currentName_)
        runtime_.guard.run([&] { coming = &loadScene(change.name); });
    if (!coming)
        return startNextChange();

    runtime_.input.dropKeyboardFocus();
    hideOverlay();
    // The block spans both fades; bringIn lifts it just before didShow.
    if (change.fade > 0ms)
        runtime_.input.blockWhile(whileFading_);
    // From here on, and so already in the old screen's willHide, the current name is that of the
    // coming screen.
    previousName_ = std::exchange(currentName_, change.name);
    Scene* going = findScene(previousName_);
    if (!going)
        return bringIn(*coming, change.fade);

    going->whileShown_.reset();
    enter(*going, &Scene::willHide);
    // The pointers hold through the fade because built screens stay in screens_, whose entries do
    // not move.
    fadeTo(*going, 0, change.fade, [this, going, coming, fade = change.fade] {
        going->view_.setVisible(false);
        enter(*going, &Scene::didHide);
        bringIn(*coming, fade);
    });
}

void SceneManager::bringIn(Scene& scene, Duration fade) {
    // Needed without a fade too: an earlier fade-out may have left this view at 0.
    scene.view_.setAlpha(fade > 0ms ? 0 : 1);
    scene.view_.setVisible(true);
    enter(scene, &Scene::willShow);
    fadeTo(scene, 1, fade, [this, &scene] {
        whileFading_.reset();
        enter(scene, &Scene::didShow);
        // isChanging_ is still set during didShow, so a change asked for there is picked up here.
        startNextChange();
    });
}

void SceneManager::fadeTo(Scene& scene, double alpha, Duration time, std::function<void()> then) {
    if (time > 0ms)
        runtime_.transitions.to(scene.view_, time, {.alpha = alpha}).then(scene, std::move(then));
    else
        then();
}

void SceneManager::enter(Scene& scene, void (Scene::*phase)()) {
    runtime_.guard.run([&] { (scene.*phase)(); });
}

Scene& SceneManager::presentOverlay(OverlayOptions options, const Factory& factory) {
    hideOverlay();
    // Not guarded: a factory that throws does so to the caller, with the former overlay already
    // gone.
    auto built = build(*overlayViews_, factory);
    // The hiding of the last overlay, or the building of this one, may have shown yet another.
    while (overlay_)
        hideOverlay();
    overlay_ = std::move(built);
    Scene& scene = *overlay_;
    if (options.isModal) {
        // Beside the view, not in it, so that it also holds while that is still transparent.
        auto& shield = overlayViews_->add<Rect>(runtime_.stage.size(), colors::transparent);
        shield.setAnchor(anchors::topLeft);
        // Behind the view, so that the overlay's own objects still get their touches.
        shield.toBack();
        shield.swallowInput(shield);
        modalShield_ = shield;
    }
    scene.view_.setAlpha(options.fade > 0ms ? 0 : 1);
    scene.view_.setVisible(true);
    enter(scene, &Scene::willShow);
    // willShow may have hidden this overlay or shown another. This one then waits in the
    // graveyard, so it must not fade in, but the reference returned holds until the graveyard is
    // emptied.
    if (overlay() == &scene)
        fadeTo(scene, 1, options.fade, [this, &scene] { enter(scene, &Scene::didShow); });
    return scene;
}

void SceneManager::hideOverlay() {
    if (!overlay_)
        return;
    Scene& scene = *overlay_;
    // Done first, so that overlay_ is already empty when the phases run and a hideOverlay from
    // them returns at once. The scene itself lives on in the graveyard, as one of its own methods
    // may be the caller.
    runtime_.graveyard.bury(std::move(overlay_));
    modalShield_.remove();
    scene.whileShown_.reset();
    enter(scene, &Scene::willHide);
    scene.view_.removeSelf();
    enter(scene, &Scene::didHide);
    scene.endLife();
}

Scene* SceneManager::overlay() const {
    return overlay_.get();
}

} // namespace quibra
