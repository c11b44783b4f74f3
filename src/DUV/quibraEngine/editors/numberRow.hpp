// The rows of the property editor that hold a number: one class, and the table of what each shows.
#pragma once

#include "DUV/quibraEngine/editors/inputBlock.hpp"

namespace quibra {

class Node;

struct NumberField {
    std::string_view label;
    double (*read)(Node&);
    // May store another number than it is given.
    void (*write)(Node&, double);
    // Whether a number may be stored at all; a check that refuses tells the user why.
    bool (*check)(const Ui&, Node&, double) = nullptr;
};

// Each is for the kinds that it is named after.
namespace numberFields {
extern const NumberField auxiliaryValue, containerAmount, pipeValue;
extern const NumberField sliderMinimum, sliderMaximum;
extern const NumberField switchOffValue, switchOnValue;
extern const NumberField stepStartValue, stepHeight, stepTime;
extern const NumberField pulseOffValue, pulseOnValue;
extern const NumberField pulseStartTime, pulseTimePeriod, pulseHoldTime;
} // namespace numberFields

class NumberRow : public InputBlock {
public:
    NumberRow(Stage& stage, const Ui& ui, Node& node, const NumberField& number);
};

} // namespace quibra
