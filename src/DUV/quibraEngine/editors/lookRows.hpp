// The rows of the property editor that change an element by a tap.
#pragma once

#include "DUV/quibraEngine/editors/row.hpp"
#include "platform/core/signal.hpp"

namespace quibra {

class Auxiliary;
class Connector;
class ScrollView;
class ToggleSwitch;

// A label and a switch, which a tap on either flips. The switch is named for the label, as in
// "Has a lid switch".
class SwitchRow : public Row {
public:
    SwitchRow(Stage& stage, const Ui& ui, std::string_view label, bool on);

    // Raises nothing. A locked row ignores taps.
    void show(bool on, bool isLocked);

    Signal<bool> flipped;

private:
    ToggleSwitch& switch_;
    bool isLocked_ = false;
};

// The colour wheel, with the chosen colour on a disc at its centre.
class ColorRow : public Row {
public:
    ColorRow(Stage& stage, const Ui& ui, std::string_view label, Color color);

    Signal<Color> picked;
};

class SymbolRow : public Row {
public:
    // A finger that moves up or down in the grid is handed to the list.
    SymbolRow(Stage& stage, const Ui& ui, Auxiliary& auxiliary, ScrollView& list);
};

class StraightenRow : public Row {
public:
    StraightenRow(Stage& stage, const Ui& ui, Connector& connector);
};

class ThicknessRow : public Row {
public:
    ThicknessRow(Stage& stage, const Ui& ui, Connector& connector);
};

} // namespace quibra
