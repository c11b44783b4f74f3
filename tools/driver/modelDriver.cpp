/*
 * Drives the edit screen by gestures: the model goes in as a library document, is opened by a tap
 * on its tile, and is then built and run by taps and drags at points worked out from the live
 * elements. A wait tells whether its condition came true, and open, waitForEnd and waitForTime
 * throw if it didn't.
 */
#include "driver/modelDriver.hpp"

#include "DUV/quibraEngine/elements/connector/connector.hpp"
#include "scenes/furniture.hpp"
#include "scenes/sceneNames.hpp"

namespace quibra {
namespace {

constexpr auto longestRun = 600s;

bool isUnderWay(RunState state) {
    return state == RunState::Preparing || state == RunState::Initializing ||
           state == RunState::Running;
}

DriverOptions withModel(DriverOptions options, const std::string& fileText) {
    options.documents[std::string(ModelDriver::modelName) + ".qbr"] = fileText;
    return options;
}

} // namespace

// The base class is built from the options, so the file has to be among them before the body runs
// and taps its tile.
ModelDriver::ModelDriver(const std::string& fileText, DriverOptions options)
    : Driver(withModel(std::move(options), fileText)) {
    open();
}

void ModelDriver::open(std::string_view name) {
    tap(name);
    if (!waitForScene(sceneNames::editScene) || !waitUntil([this] { return engine().model(); }))
        throw std::runtime_error("The model did not open");
    wait(300ms);
}

void ModelDriver::goBack() {
    tap("back");
    waitForScene(sceneNames::modelLibrary);
}

void ModelDriver::playToEnd() {
    tap("play");
    waitForEnd();
}

void ModelDriver::waitForEnd() {
    // First the run has to leave its active states, within 600 s; then the simulation gets one
    // more second to come to rest.
    waitUntil([this] { return !isUnderWay(simulation().state()); }, longestRun);
    if (!waitUntil([this] { return simulation().isAtRest(); }, 1s))
        throw std::runtime_error("The run did not end");
}

void ModelDriver::waitForTime(double time) {
    const auto isReached = [&] { return model().timeCount >= time; };
    // The wait also ends when the run does, so the time is asked again to tell the two apart.
    waitUntil([&] { return isReached() || !isUnderWay(simulation().state()); }, longestRun);
    if (!isReached())
        throw std::runtime_error("The run stopped short");
}

std::string ModelDriver::savedText() {
    return host().files().read(app().modelManager.pathOf(modelName)).value();
}

std::vector<std::string> ModelDriver::inputsOf(const std::string& title) {
    return element(title).getElementData().node.factors;
}

Point ModelDriver::onScreen(Point modelPoint) {
    return canvas().view().current().getZoomedPosition(modelPoint);
}

Point ModelDriver::pointOn(const std::string& title) {
    const auto& target = element<QuibraElement>(title);
    if (const auto* connector = dynamic_cast<const Connector*>(&target))
        return onScreen(connector->middleOfCurve());
    // A slider's rim, which its knob never reaches.
    const double aside = target.kind() == Kind::Slider ? element(title).size().width * 0.495 : 0;
    // A slider 100 wide is touched 49.5 to the right of its position; other elements get no
    // offset.
    return onScreen(target.position() + Point{aside, 0});
}

Point ModelDriver::toolPoint(std::string_view tool) {
    // Some tools reach past the screen's edge, but the point that they are placed by never does.
    if (const DisplayObject* found = find(tool))
        return found->localToContent({});
    throw std::runtime_error("No such tool: " + std::string(tool));
}

void ModelDriver::drop(std::string_view tool, Point screen) {
    drag(toolPoint(tool), screen);
    wait(200ms);
}

void ModelDriver::drawConnector(const std::string& origin, const std::string& terminal) {
    // The tool is tapped only if connecting is not the mode yet, so several connectors can be
    // drawn in a row.
    if (editSession().mode() != CanvasMode::Connect)
        tap(toolPoint("arrowTool"));
    drag(pointOn(origin), pointOn(terminal));
    wait(200ms);
}

void ModelDriver::putToolDown() {
    doubleTap({0.15 * stage().size().width, buttonRowInset});
}

ModelDriver editing(const std::vector<Sketch>& elements, const Sketch& settings,
                    DriverOptions options) {
    // The braces build the result in place, so it is neither copied nor moved.
    return {modelFile(elements, settings), std::move(options)};
}

} // namespace quibra
