/*
 * Composes model files from sketches: three fixed ones, and a small one built around a given kind.
 * Elements refer to each other by title, so a renamed element must be renamed in its pipes and
 * connectors too. The texts hold nothing random, so that a run can be repeated.
 */
#include "driver/specimens.hpp"

#include "driver/sketch.hpp"

namespace quibra {
namespace {

using namespace sketches;

// Without a date of its own a model is listed by its file's, which differs from run to run.
Sketch saved() {
    return Sketch().with("_lastSaved", 1.7e9);
}

// The links form a loop: the tank's level goes through ratio and curve to its own outflow, while
// the inflow comes from the chain of sum, gap and product. The last connector overrides the
// straight line that connector() sets.
std::string everyKind() {
    return modelFile({container("tank", 30),
                      pipe("in").to("tank"),
                      pipe("out").from("tank"),
                      auxiliary("share", 20),
                      element(Kind::Slider, "dial"),
                      element(Kind::Switch, "tap"),
                      element(Kind::Step, "rise"),
                      element(Kind::Pulse, "burst").withJson("autoFire", "true"),
                      element(Kind::Addition, "sum"),
                      element(Kind::Subtraction, "gap"),
                      element(Kind::Multiplication, "product"),
                      element(Kind::Division, "ratio"),
                      element(Kind::GraphicalFn, "curve"),
                      connector("rise", "sum"),
                      connector("burst", "sum"),
                      connector("dial", "gap"),
                      connector("sum", "gap"),
                      connector("gap", "product"),
                      connector("tap", "product"),
                      connector("product", "in"),
                      connector("tank", "ratio"),
                      connector("share", "ratio"),
                      connector("ratio", "curve"),
                      connector("curve", "out").withJson("straightLine", "false")},
                     saved().with("_stopTime", 12));
}

// Each container drives the other's pipe: speed sets motion, which leads into place, and place
// sets pull, which leads out of speed. As speed starts at -5, both pipes and containers are let
// below zero.
std::string oscillator() {
    return modelFile({container("place", 20).canGoNegative().withLid(),
                      container("speed", -5).canGoNegative().withLid(),
                      pipe("motion").canGoNegative().to("place"),
                      pipe("pull").canGoNegative().from("speed"), connector("speed", "motion"),
                      connector("place", "pull")},
                     saved().with("_stopTime", 4));
}

// The cup is 0.12 wide against the usual 0.35. The leak names no container, so the layout puts it
// in the grid with the loose elements.
std::string overflow() {
    return modelFile({container("barrel", 60), container("cup").sized(0.12, 0.12),
                      pipe("hose").from("barrel").to("cup"), pipe("leak", 2),
                      element(Kind::GraphicalFn, "schedule"), auxiliary("rate"),
                      connector("schedule", "rate"), connector("rate", "hose")},
                     saved().with("_startTime", 50).with("_particleSize", 0.01));
}

} // namespace

std::string smallModelWith(Kind kind) {
    std::vector elements{container("tank", 5), pipe("flow").to("tank"), element(kind, "it")};
    // A kind that takes no input gets none, one that takes a single input gets the tank, and one
    // that takes two or more gets the tank and "other".
    if (traitsOf(kind).inputLimit > 0)
        elements.push_back(connector("tank", "it"));
    if (traitsOf(kind).inputLimit > 1)
        elements.insert(elements.end(), {auxiliary("other", 2), connector("other", "it")});
    elements.push_back(connector("it", "flow"));
    // A connector needs two ends, which the plain element "it" lacks. The whole list is therefore
    // replaced by one in which the connector itself joins the tank to the flow.
    if (kind == Kind::Connector)
        elements = {container("tank", 5), pipe("flow").from("tank"), connector("tank", "flow")};
    return modelFile(elements, saved().with("_stopTime", 3));
}

std::vector<std::string> specimenModels() {
    // The fuzzer picks among these by a seeded draw, so a change in their order or number changes
    // the files its case numbers stand for.
    return {everyKind(), oscillator(), overflow()};
}

} // namespace quibra
