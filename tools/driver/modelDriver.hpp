// The app with a model open on the edit screen, and the gestures by which one is built.
#pragma once

#include "DUV/quibraEngine/elements/node.hpp"
#include "driver/driver.hpp"
#include "driver/sketch.hpp"

#include <stdexcept>

namespace quibra {

class ModelDriver : public Driver {
public:
    static constexpr const char* modelName = "Test model";

    // Puts a model file into the library and taps its tile.
    ModelDriver(const std::string& fileText, DriverOptions options = {});

    // Taps a tile of the library, and waits until the edit screen is at rest with the model.
    void open(std::string_view name = modelName);
    // Taps back, and waits for the library.
    void goBack();
    // Runs frames until the run has ended and its liquid is at rest; throws if it doesn't.
    void waitForEnd();
    // Taps play first.
    void playToEnd();
    // Runs frames until the run has come to this model time; throws if it doesn't.
    void waitForTime(double time);

    QuibraEngine& engine() { return app().quibraEngine; }
    EditSession& editSession() { return engine().editSession(); }
    Canvas& canvas() { return engine().canvas(); }
    Simulation& simulation() { return app().simulation; }
    Model& model() { return *engine().model(); }
    // The model's file as it is on disk.
    std::string savedText();

    // Throws when there is no such element of that class.
    template <class T = Node>
    T& element(const std::string& title) {
        if (auto* found = model().find<T>(title))
            return *found;
        throw std::runtime_error("No such element: " + title);
    }
    bool has(const std::string& title) { return model().find(title) != nullptr; }
    // The titles in an element's slots; "missing" for an empty one.
    std::vector<std::string> inputsOf(const std::string& title);

    Point onScreen(Point modelPoint);
    // A screen point at which a finger lands on the element itself, and on no knob or handle.
    Point pointOn(const std::string& title);

    // A screen point on one of the edit screen's tools or operators, by its name.
    Point toolPoint(std::string_view tool);
    // Drags a tool onto the canvas.
    void drop(std::string_view tool, Point screen);
    // Chooses the connector tool, and drags from one element to the other.
    void drawConnector(const std::string& origin, const std::string& terminal);
    // Leaves the chosen tool by a double tap on the empty canvas.
    void putToolDown();
};

// The app with a model of these elements open.
ModelDriver editing(const std::vector<Sketch>& elements = {}, const Sketch& settings = {},
                    DriverOptions options = {});

} // namespace quibra
