#include "platform/controls/scrollView.hpp"

#include "platform/runtime.hpp"

namespace quibra {
namespace {

// A finger scrolls once it has moved further than this along the axis.
constexpr double slop = 8;
// The share of a finger's way that the content follows beyond an end.
constexpr double give = 0.4;
// A flick has the finger's mean speed over this last stretch of time.
constexpr Duration flickWindow = 100ms;

// In points a millisecond.
constexpr double topSpeed = 6;
constexpr double restingSpeed = 0.015;
constexpr double catchableSpeed = 0.1;

// The times in which a glide, and a bounce, die down to 1/e.
constexpr Duration glideDecay = 325ms;
constexpr Duration bounceDecay = 60ms;
constexpr double restingDistance = 0.25;

} // namespace

ScrollView::ScrollView(Stage& stage, Runtime& runtime, Size size, Axis axis)
    : Group(stage), runtime_(runtime), axis_(axis), hitArea_(add<Rect>(size, colors::transparent)),
      content_(add<Group>()) {
    hitArea_.setAnchor(anchors::topLeft);
    setSize(size);
    onTouch(*this, [this](const TouchEvent& touch) {
        touched(touch);
        return true;
    });
    onTwoFingers(*this, [this](const TwoFingerEvent& event) { return wheeled(event.scroll); });
    runtime.input.touchFinished.connect(*this, [this](const TouchEvent& touch) {
        if (!drag_ || drag_->finger != touch.id)
            return;
        track(touch);
        endDrag(touch.phase == Phase::Ended && drag_->isScrolling ? flickVelocity() : 0);
    });
}

void ScrollView::setSize(Size size) {
    hitArea_.setSize(size);
    setClip(Box{0, 0, size.width, size.height});
    fitOffsetToContent();
}

void ScrollView::setContentLength(double length) {
    if (std::exchange(contentLength_, length) != length)
        fitOffsetToContent();
}

double ScrollView::maxOffset() const {
    return std::max(0.0, contentLength_ - along({size().width, size().height}));
}

bool ScrollView::isGliding() const {
    return std::abs(velocity_) > catchableSpeed;
}

void ScrollView::scrollTo(double offset, Duration time, std::function<void()> completion) {
    if (drag_)
        endDrag(0);
    stopMoving();
    if (time <= Duration::zero()) {
        setOffset(withinEnds(offset));
        if (completion)
            completion();
        return;
    }
    Transition scroll = runtime_.transitions.animate(
        time, motion_, [this, from = offset_, offset](double progress) {
            setOffset(std::lerp(from, withinEnds(offset), progress));
        });
    if (completion)
        scroll.then(motion_, std::move(completion));
}

void ScrollView::takeFocus(const TouchEvent& touch) {
    if (!touch.isOver())
        beginDrag(touch, true);
}

void ScrollView::yieldTo(ScrollView& outer, double strayLimit) {
    outer_ = outer;
    strayLimit_ = strayLimit;
}

double ScrollView::along(Point vector) const {
    return axis_ == Axis::Vertical ? vector.y : vector.x;
}

double ScrollView::across(Point vector) const {
    return along({vector.y, vector.x});
}

double ScrollView::withinEnds(double offset) const {
    return std::clamp(offset, 0.0, maxOffset());
}

void ScrollView::setOffset(double offset) {
    if (offset == offset_)
        return;
    offset_ = offset;
    content_.setPosition(axis_ == Axis::Vertical ? Point{0, -offset} : Point{-offset, 0});
    offsetChanged.emit();
}

void ScrollView::fitOffsetToContent() {
    if (!drag_ || !drag_->isScrolling)
        setOffset(withinEnds(offset_));
}

void ScrollView::touched(const TouchEvent& touch) {
    if (!drag_) {
        if (touch.phase != Phase::Began)
            return;
        if (isGliding())
            swallowNextTap();
        beginDrag(touch, false);
        return;
    }
    if (touch.id != drag_->finger || touch.phase != Phase::Moved)
        return;
    if (outer_ && std::abs(across(touch.travel())) > strayLimit_) {
        endDrag(0);
        outer_->takeFocus(touch);
    } else {
        follow(touch);
    }
}

// A finger that catches the moving content means to stop it, not to tap what it lands on.
void ScrollView::swallowNextTap() {
    auto& shield = add<Rect>(size(), colors::transparent);
    shield.setAnchor(anchors::topLeft);
    shield.onTap(shield, [](const TapEvent&) { return true; });
    runtime_.enterFrame.connect(shield, [this, &shield] {
        if (!drag_)
            shield.removeSelf();
    });
}

void ScrollView::beginDrag(const TouchEvent& touch, bool isScrolling) {
    stopMoving();
    runtime_.input.setFocus(*this);
    const double end = withinEnds(offset_);
    const double askedFor = end + (offset_ - end) / give;
    drag_ = Drag{touch.id, along(touch.position) + askedFor, isScrolling, {}};
    track(touch);
}

void ScrollView::follow(const TouchEvent& touch) {
    track(touch);
    drag_->isScrolling = drag_->isScrolling || std::abs(along(touch.travel())) > slop;
    if (!drag_->isScrolling)
        return;
    const double askedFor = drag_->grip - along(touch.position);
    setOffset(std::lerp(withinEnds(askedFor), askedFor, give));
    scrolled.emit();
}

void ScrollView::track(const TouchEvent& touch) {
    const Duration now = runtime_.clock.elapsed();
    drag_->recent.push_back({now, along(touch.position)});
    while (now - drag_->recent.front().time > flickWindow)
        drag_->recent.pop_front();
}

void ScrollView::endDrag(double velocity) {
    drag_.reset();
    if (runtime_.input.focus() == this)
        runtime_.input.releaseFocus();
    if (std::abs(velocity) > restingSpeed || offset_ != withinEnds(offset_))
        glide(velocity);
}

double ScrollView::flickVelocity() const {
    const Sample& first = drag_->recent.front();
    const Sample& last = drag_->recent.back();
    const Duration span = std::max(last.time - first.time, framePeriod);
    return std::clamp((first.position - last.position) / span.count(), -topSpeed, topSpeed);
}

bool ScrollView::wheeled(Point step) {
    if (std::abs(across(step)) > std::abs(along(step)))
        return false;
    if (along(step) != 0) {
        scrollTo(offset_ - along(step));
        scrolled.emit();
    }
    return true;
}

void ScrollView::stopMoving() {
    motion_.reset();
    velocity_ = 0;
}

void ScrollView::glide(double velocity) {
    velocity_ = velocity;
    runtime_.enterFrame.connect(motion_, [this, last = runtime_.clock.elapsed()]() mutable {
        const Duration now = runtime_.clock.elapsed();
        // A late frame must not carry the content far beyond an end.
        glideFor(std::min(now - std::exchange(last, now), 2 * framePeriod));
    });
}

void ScrollView::glideFor(Duration span) {
    double offset = offset_;
    if (const double beyond = offset - withinEnds(offset); beyond == 0) {
        const double decay = std::exp(-span / glideDecay);
        offset += velocity_ * glideDecay.count() * (1 - decay);
        velocity_ *= decay;
    } else {
        // A critically damped spring, solved exactly.
        const double decay = std::exp(-span / bounceDecay);
        const double drift = (velocity_ + beyond / bounceDecay.count()) * span.count();
        offset += (beyond + drift) * decay - beyond;
        velocity_ = (velocity_ - drift / bounceDecay.count()) * decay;
    }
    if (std::abs(velocity_) < restingSpeed &&
        std::abs(offset - withinEnds(offset)) < restingDistance) {
        offset = withinEnds(offset);
        stopMoving();
    }
    setOffset(offset);
}

} // namespace quibra
