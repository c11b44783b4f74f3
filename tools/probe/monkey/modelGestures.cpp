/*
 * Looks up elements of the open model and aims the hand's taps and drags at them. anyElement does
 * the searching: it turns a class and a test into a point that a finger can reach. The gestures
 * search afresh each time and leave out the moves whose target is missing, so they need no
 * particular screen to start from.
 */
#include "probe/monkey/modelGestures.hpp"

#include "DUV/quibraEngine/elements/container/container.hpp"
#include "DUV/quibraEngine/elements/operators/arithmetic.hpp"
#include "DUV/quibraEngine/elements/pipe/pipe.hpp"
#include "probe/monkey/hand.hpp"
#include "scenes/edit/toolTable.hpp"

namespace quibra {
namespace {

// A random one of the elements of a class that pass the test and that a finger can reach.
template <class Element>
std::optional<Target> anyElement(Hand& hand, std::function<bool(const Element&)> passes = {}) {
    // With no model open the list is empty, and so is the result.
    const Model* model = hand.driver().app().quibraEngine.model();
    std::vector<Element*> elements = model ? model->all<Element>() : std::vector<Element*>{};
    while (!elements.empty()) {
        Element* element = hand.random().pick(elements);
        // A candidate that fails is not drawn again, so the search ends after at most one try for
        // each element.
        std::erase(elements, element);
        if (passes && !passes(*element))
            continue;
        if (const auto point = openPointOn(element->visual(), hand.random()))
            return Target{*point, element->title()};
    }
    return std::nullopt;
}

bool lacksInputs(const Arithmetic& arithmetic) {
    return arithmetic.inputs().size() < 2;
}

// The limit depends on the node's kind; a node that has reached it is passed over.
bool takesAnInput(const Node& node) {
    return node.inputs().size() < traitsOf(node.kind()).inputLimit;
}

void putToolDown(Hand& hand) {
    if (hand.driver().app().quibraEngine.editSession().mode() == CanvasMode::Connect)
        hand.tapNamed("auxTool");
}

void remove(Hand& hand, const std::optional<Target>& element) {
    if (element) {
        // The tap comes first because "delete" is looked up only afterwards, on the screen that
        // the tap has left.
        hand.tap(*element);
        hand.tapNamed("delete");
    }
}

} // namespace

void dropTool(Hand& hand) {
    Random& random = hand.random();
    const Tool* tool = &random.pick(random.chance(0.55) ? creationTools : mathOperators);
    if (const auto controls = hand.find("controlTool"); controls && random.chance(0.25)) {
        // The hold comes before the search for the tool's key, so that whatever it brings up can
        // be found.
        hand.hold(*controls, 1100ms);
        tool = &random.pick(moreControls);
    }
    if (const auto icon = hand.find(tool->key))
        hand.drag(*icon, hand.anywhere());
}

void drawConnector(Hand& hand) {
    hand.tapNamed("arrowTool");
    const auto origin = anyElement<Node>(hand);
    auto terminal = anyElement<Arithmetic>(hand, lacksInputs);
    // An operator short of inputs is preferred, but four times in ten, or when there is none, a
    // node with room for another input is sought instead.
    if (!terminal || hand.random().chance(0.4))
        terminal = anyElement<Node>(hand, takesAnInput);
    if (origin)
        hand.drag(*origin, terminal.value_or(hand.anyTarget()).point);
}

void attachPipe(Hand& hand) {
    putToolDown(hand);
    const auto pipe = anyElement<Pipe>(hand);
    const auto tank = anyElement<Container>(hand);
    if (!pipe || !tank)
        return;
    // A pipe and a tank were found just above, so a model is open here.
    const Model& model = *hand.driver().app().quibraEngine.model();
    const Box glass = model.find(tank->name)->visual().contentBounds();
    // Ends on the left or right edge of the glass, at the height where the tank was found open.
    hand.drag(*pipe, {hand.random().chance(0.5) ? glass.left : glass.right, tank->point.y});
}

void reshapeElement(Hand& hand) {
    if (const auto element = anyElement<QuibraElement>(hand))
        hand.tap(*element);
    if (const auto handle = hand.find("handle"))
        hand.drag(*handle,
                  handle->point + (hand.anywhere() - handle->point) * hand.random().unit());
}

void openElement(Hand& hand) {
    // The kind is drawn before the element, so a kind with one element gets as many chances as a
    // kind with twenty. If none of that kind can be reached, any element will do.
    const Kind kind = hand.random().pick(kinds).kind;
    auto element = anyElement<QuibraElement>(
        hand, [kind](const QuibraElement& candidate) { return candidate.kind() == kind; });
    if (element || (element = anyElement<QuibraElement>(hand)))
        hand.tap(*element, 2);
}

void deleteElement(Hand& hand) {
    remove(hand, anyElement<QuibraElement>(hand));
}

void playModel(Hand& hand) {
    // Each pass searches again, after the last deletion; a pass that finds nothing does nothing.
    for (int tidied = 0; tidied < 3; ++tidied)
        remove(hand, anyElement<Arithmetic>(hand, lacksInputs));
    hand.tapNamed("play");
}

} // namespace quibra
