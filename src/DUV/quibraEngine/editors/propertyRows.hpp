// Which rows the property editor shows for each kind of element, and what they do to it.
#pragma once

#include "DUV/quibraEngine/editors/row.hpp"

namespace quibra {

class Auxiliary;
class Connector;
class Container;
class Node;
class Operator;
class Pipe;
class Pulse;
class QuibraElement;
class ScrollView;
class Slider;
struct NumberField;

// All the rows of one element, stacked from y = 0. Each is named, as in "units row".
class PropertyRows : public Row {
public:
    PropertyRows(Stage& stage, const Ui& ui, QuibraElement& element, ScrollView& list);

private:
    void addOwnRows(QuibraElement& element);
    void addAuxiliaryRows(Auxiliary& auxiliary);
    void addContainerRows(Container& container);
    void addPipeRows(Pipe& pipe);
    void addConnectorRows(Connector& connector);
    void addOperatorRows(Operator& element);
    void addSliderRows(Slider& slider);
    void addPulseRow(Pulse& pulse);

    void addUnitRow(Node& node);
    void addValueRow(Node& node, const NumberField& number);
    // The unit, and then up to three numbers.
    void addControlRows(Node& control, std::initializer_list<NumberField> numbers);
    void addColorRow(auto& element, std::string_view label, Color color);

    template <class T, class... Arguments>
    T& addRow(std::string_view key, Arguments&&... arguments) {
        T& row = add<T>(ui(), std::forward<Arguments>(arguments)...);
        row.setName(std::string(key) + " row");
        return row;
    }

    ScrollView& list_;
};

} // namespace quibra
