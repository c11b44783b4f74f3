// The texts that a node shows beside its main shape: its title, and under it the value label that a
// run shows. A kind has either, both or neither; what it lacks is never drawn.
#pragma once

#include "platform/core/geometry.hpp"

#include <string>

namespace quibra {

class Group;
class Text;
enum class Font;

class NodeLabels {
public:
    // The texts are added to `visual`, at sizes scaled for the screen by `textScale`.
    NodeLabels(Group& visual, double textScale) : visual_(visual), textScale_(textScale) {}

    Text& addTitle(const std::string& title, Font font, double fontSize);
    // Hidden until shown, in a size of `sizeFactor` times the title's.
    Text& addValueLabel(const std::string& value, double fontSize, double sizeFactor);

    // Puts the title at `place`, and the value label `gap` below it.
    void placeTitle(const std::string& title, Point place, double gap);
    bool hasValueLabel() const { return valueLabel_ != nullptr; }
    void setValueShown(bool shown);
    void setValue(const std::string& value);

private:
    Group& visual_;
    double textScale_;
    Text* title_ = nullptr;
    Text* valueLabel_ = nullptr;
};

} // namespace quibra
