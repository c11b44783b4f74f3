#include "platform/controls/radioGroup.hpp"

#include "platform/display/shapes.hpp"

namespace quibra {
namespace {

constexpr double fingertipRadius = 22;
constexpr Color onColor = Color::hex(0x1E88E5);
constexpr Color offColor = Color::grey(117);

// A circle that is hit from further away than it is drawn.
class Target : public Circle {
public:
    using Circle::Circle;

protected:
    bool covers(Point local) const override {
        return length(local) <= std::max(radius(), fingertipRadius);
    }
};

} // namespace

class RadioGroup::Button : public Group {
public:
    Button(Stage& stage, double side)
        : Group(stage), ring_(add<Target>(side / 2)), dot_(add<Circle>(0.3 * side, onColor)) {
        setOn(false);
    }

    void setOn(bool on) {
        ring_.setStroke({std::max(1.2, 0.17 * ring_.radius()), on ? onColor : offColor});
        dot_.setVisible(on);
    }

private:
    Circle& ring_;
    Circle& dot_;
};

RadioGroup::RadioGroup(Stage& stage) : Group(stage) {}

DisplayObject& RadioGroup::addButton(Point centre, double side) {
    auto& button = add<Button>(side);
    button.setPosition(centre);
    button.onTap(*this, [this](const TapEvent& tap) {
        pressNearest(tap.position);
        return true;
    });
    buttons_.push_back(&button);
    return button;
}

void RadioGroup::select(std::optional<std::size_t> id) {
    selected_ = id;
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setOn(id == i);
}

// Neighbours' targets may overlap, so the one in front is not always the one that was meant.
void RadioGroup::pressNearest(Point screen) {
    const auto nearest = std::ranges::min_element(buttons_, {}, [&](const Button* button) {
        return distance(button->localToContent({}), screen);
    });
    const std::size_t id = nearest - buttons_.begin();
    select(id);
    pressed.emit(id);
}

} // namespace quibra
