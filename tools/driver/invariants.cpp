/*
 * Looks for contradictions in a running app and collects each as a line of text. The links between
 * elements come first; the round trip through the file format, which builds a second model from
 * the saved one, follows only if they hold. What must be true with no finger down is asked only
 * then. brokenInvariants gathers the lines, requireInvariants throws them, and InvariantWatch runs
 * the same checks from the app's signals and keeps the lines.
 */
#include "driver/invariants.hpp"

#include "DUV/quibraEngine/elements/connector/connector.hpp"
#include "DUV/quibraEngine/elements/container/container.hpp"
#include "DUV/quibraEngine/elements/modelElements.hpp"
#include "DUV/quibraEngine/elements/pipe/pipe.hpp"
#include "DUV/quibraEngine/rules/searches.hpp"
#include "app/app.hpp"
#include "modules/jsonFile.hpp"
#include "scenes/edit/editScene.hpp"
#include "scenes/sceneNames.hpp"

#include <nlohmann/json.hpp>

namespace quibra {
namespace {

class Findings {
public:
    void expect(bool holds, const std::string& subject, std::string_view otherwise) {
        if (!holds)
            lines.push_back(subject + ": " + std::string(otherwise));
    }

    std::vector<std::string> lines;
};

// A finished connector must have both ends, and each must list it exactly once; a null end counts
// as a failure. An unfinished one is passed over.
void checkConnectors(const Model& model, Findings& findings) {
    for (Connector* connector : model.all<Connector>()) {
        if (!connector->isFinished())
            continue;
        for (const Node* end : {connector->origin(), connector->terminal()}) {
            findings.expect(end && std::ranges::count(end->connectorList(), connector) == 1,
                            connector->title(), "is not listed once at both ends");
        }
    }
}

// Splits the node's connectors by direction: one that ends here gives an input, any other an
// output. The node's own lists must hold the same nodes, in whatever order but equally often.
void checkInputs(Node& node, Findings& findings) {
    std::vector<Node*> origins;
    std::vector<Node*> terminals;
    for (const Connector* connector : node.connectorList()) {
        findings.expect(connector->isFinished(), node.title(), "lists an unfinished connector");
        if (connector->terminal() == &node)
            origins.push_back(connector->origin());
        else
            terminals.push_back(connector->terminal());
    }
    findings.expect(std::ranges::is_permutation(origins, node.inputs()), node.title(),
                    "its inputs are not its connectors' origins");
    findings.expect(std::ranges::is_permutation(terminals, node.affects()), node.title(),
                    "its outputs are not its connectors' terminals");

    // Two slots and one incoming connector leave 1 empty. That is allowed only for a kind with
    // ordered inputs whose second slot is filled: the gap is then the first slot, and closing it
    // would turn the second input into the first.
    const std::size_t empty = node.factors().size() - origins.size();
    const bool mayBeEmpty =
        hasOrderedInputs(node.kind()) && node.factors().size() == 2 && node.factors()[1];
    findings.expect(node.factors().size() <= traitsOf(node.kind()).inputLimit &&
                        (empty == 0 || mayBeEmpty),
                    node.title(), "has slots that it can't have");
}

// The link is checked from both sides: a container must list its pipe, and a listed pipe must name
// that container. A pipe may lack a source or a sink, and that end is then not asked about.
void checkFlows(const Model& model, Findings& findings) {
    for (Pipe* pipe : model.all<Pipe>()) {
        const Container* source = pipe->source();
        const Container* sink = pipe->sink();
        findings.expect((!source || std::ranges::count(source->outflows(), pipe) == 1) &&
                            (!sink || std::ranges::count(sink->inflows(), pipe) == 1),
                        pipe->title(), "is not listed once by its container");
    }
    for (const Container* container : model.all<Container>()) {
        for (const Pipe* pipe : container->outflows())
            findings.expect(pipe->source() == container, pipe->title(), "has another source");
        for (const Pipe* pipe : container->inflows())
            findings.expect(pipe->sink() == container, pipe->title(), "has another sink");
    }
}

void checkLinks(const Model& model, Findings& findings) {
    for (const auto& element : model.elements()) {
        findings.expect(model.find(element->title()) == element.get(), element->title(),
                        "is not in the map under its title");
    }
    checkConnectors(model, findings);
    const std::vector<Node*> nodes = model.all<Node>();
    for (Node* node : nodes)
        checkInputs(*node, findings);
    const auto meet = [&findings](Node* at, Node*, bool closesCycle) {
        findings.expect(!closesCycle, at->title(), "lies on a cycle of inputs");
        return true;
    };
    // The walk gets every node to start from, so that a cycle which no other node leads into is
    // found too.
    walkDepthFirst(nodes, std::mem_fn(&Node::inputs), meet, [](Node*) {});
    checkFlows(model, findings);
}

// Numbers agree when they are the same to what a file keeps of them.
bool agree(const Json& one, const Json& other) {
    if (one.is_number() && other.is_number()) {
        // The tolerance is relative above 1 and absolute below: 1000 and 1000.0005 agree, as 0.001
        // is allowed, while 0 and 0.0005 don't, as only 0.000001 is.
        const double size = std::max(1.0, std::abs(one.get<double>()));
        return std::abs(one.get<double>() - other.get<double>()) <= 1e-6 * size;
    }
    if (!one.is_structured() || one.type() != other.type())
        return one == other;
    return std::equal(one.begin(), one.end(), other.begin(), other.end(), agree);
}

// Between level elements, the last digit of a position decides between 180 and -180 degrees.
bool pointTheSameWay(const std::string& key, const Json& one, const Json& other) {
    // 180 and -180 differ by 360, which leaves a remainder of 0, so they agree; 90 and -90 leave
    // 180 and don't.
    return key.ends_with("Angle") && one.is_number() && other.is_number() &&
           agree(std::remainder(one.get<double>() - other.get<double>(), 360), 0.0);
}

// Loading sets an auxiliary's outline from its radius, and a slider's start from its value.
bool isSetByLoading(const Json& record, const std::string& key) {
    return key == "strokeF" || (key == "_initValue" && record["elementClass"] == "slider");
}

// Loading drops a container's flag that is false, which means the same as none.
Json valueIn(const Json& record, const std::string& key) {
    // A missing flag reads as false and so agrees with a stored false; another missing key reads
    // as null and so differs from a stored number or text.
    const bool isFlag = key == "hasLid" || key == "canGoNegative";
    return record.value(key, isFlag ? Json(false) : Json());
}

// The copy is built on the same canvas, and gone again before a frame can see it.
ModelDocument loadedAndSaved(App& app, ModelDocument document) {
    Model copy(document.settings, app.ui.runtime.graveyard);
    buildElements(app.quibraEngine.canvas().servicesFor(copy), document.elements);
    document.elements.clear();
    for (const auto& element : copy.elements())
        document.elements.push_back(element->getElementData());
    copy.end();
    return document;
}

// Writes the open model, reads it back, builds a copy and writes that: both writings must agree.
// The first goes through encoded text, so that the comparison is with what a file really keeps.
void checkRoundTrip(App& app, Findings& findings) {
    const Json saved =
        decodeJSON(encodeJSON(writeDocument(app.quibraEngine.getModelData()))).value();
    Random random(0);
    const CheckedDocument read = readDocument(saved, random);
    findings.expect(!read.somethingWasRepaired, "the document", "loses something on loading");
    const Json again = writeDocument(loadedAndSaved(app, read.document));

    for (const char* key : {"name", "_startTime", "_stopTime", "_particleSize", "bkgColour"})
        findings.expect(agree(saved[key], again[key]), key, "changes on loading");
    const Json& records = saved["_elements"];
    for (std::size_t i = 0; i < std::min(records.size(), again["_elements"].size()); ++i) {
        // Holds the keys of both records, so that one that was lost or added is compared too.
        Json keys = again["_elements"][i];
        keys.update(records[i]);
        for (const auto& [key, value] : keys.items()) {
            const Json before = valueIn(records[i], key);
            const Json after = valueIn(again["_elements"][i], key);
            if (!isSetByLoading(records[i], key) && !agree(before, after) &&
                !pointTheSameWay(key, before, after))
                findings.expect(false, keys["title"],
                                key + " changes from " + before.dump() + " to " + after.dump());
        }
    }
}

void checkAtRest(App& app, Findings& findings) {
    findings.expect(app.quibraEngine.canvas().multiTouch().numTouches() == 0, "the canvas",
                    "counts a finger that is not down");
    findings.expect(!app.ui.runtime.input.focus(), "the touch focus", "is still held");
    // Asked only when the edit scene is current and no change is under way; showing help is the
    // one excuse for not listening.
    if (app.scenes.currentSceneName() == sceneNames::editScene && !app.scenes.isChanging()) {
        const auto* screen = static_cast<EditScene*>(app.scenes.findScene(sceneNames::editScene));
        findings.expect(screen->isListening() || screen->showsHelp(), "the edit screen",
                        "does not listen");
    }
}

} // namespace

std::vector<std::string> brokenInvariants(App& app) {
    Findings findings;
    if (const Model* model = app.quibraEngine.model()) {
        checkLinks(*model, findings);
        // With broken links, the copy would be built from bad data and could add lines that only
        // follow from the first fault.
        if (findings.lines.empty())
            checkRoundTrip(app, findings);
    }
    if (app.ui.runtime.input.fingersDown() == 0)
        checkAtRest(app, findings);
    return findings.lines;
}

// Both handlers hold this, so the watch has to stay at one address while they are connected. A
// load only sets a flag; the check waits for the next enterFrame.
InvariantWatch::InvariantWatch(App& app) : app_(app) {
    app.quibraEngine.modelLoaded.connect(listening_, [this] { loaded_ = true; });
    app.ui.runtime.enterFrame.connect(listening_, [this] {
        // The finger count is exchanged before the condition, so that a load can't skip its
        // update. Going from 2 fingers to 1 ends no gesture, going from 1 to 0 does. A load and a
        // lifted finger in the same frame make one check.
        const int fingersDown = std::exchange(fingersDown_, app_.ui.runtime.input.fingersDown());
        if (std::exchange(loaded_, false) || (fingersDown > 0 && fingersDown_ == 0))
            check();
    });
}

void InvariantWatch::check() {
    ++checks_;
    for (const std::string& line : brokenInvariants(app_))
        broken_.push_back("check " + std::to_string(checks_) + ", " + line);
}

void require(bool holds, const std::string& otherwise) {
    if (!holds)
        throw std::runtime_error(otherwise);
}

void requireInvariants(App& app) {
    std::string message;
    for (const std::string& line : brokenInvariants(app))
        message += "\n  " + line;
    require(message.empty(), "Broken invariants:" + message);
}

} // namespace quibra
