#include "scenes/play/timeDisplay.hpp"

#include "scenes/furniture.hpp"

namespace quibra {
namespace {

constexpr Size plateSize{96, 24};

} // namespace

TimeDisplay::TimeDisplay(Stage& stage)
    : Group(stage), plate_(add<Rect>(plateSize, colors::white, 10)),
      text_(addText(*this, "", {.size = 16}, {0.3 * plateSize.width, 0}, anchors::right)) {
    text_.setName("time");
    setVisible(false);
}

void TimeDisplay::show(const std::optional<std::string>& time) {
    text_.setText(time.value_or("initializing..."));
    text_.setAlpha(time ? 1 : 0.7);
    plate_.setAlpha(time ? 1 : 0);
    setVisible(true);
}

} // namespace quibra
