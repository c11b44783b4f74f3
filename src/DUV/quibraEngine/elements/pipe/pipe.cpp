// The pipe as an element, and its part in a run. How it attaches is in pipeAttachment.cpp.
#include "DUV/quibraEngine/elements/pipe/pipe.hpp"

#include "DUV/quibraEngine/elements/container/container.hpp"
#include "DUV/quibraEngine/fluidInfra.hpp"
#include "DUV/quibraEngine/model.hpp"
#include "DUV/quibraEngine/utils.hpp"
#include "platform/core/numbers.hpp"

namespace quibra {
namespace {

constexpr auto oneWayPicture = "images/modelElements/pipe.png";
constexpr auto twoWayPicture = "images/modelElements/pipe3d.png";

std::optional<std::string> titleOf(const Container* container) {
    return container ? std::optional(container->title()) : std::nullopt;
}

// A free end gives nullopt, which leaves the bore uncapped on that side and lets it run its full
// length.
std::optional<Box> exteriorOf(Container* container) {
    return container ? std::optional(container->liquid().shape().exterior()) : std::nullopt;
}

} // namespace

// Takes only the attach points from the record. The containers are looked up in the model's flows,
// and link keeps an attach point that is already set, so a restored pipe holds on where it did.
Pipe::Pipe(const NodeContext& context, const HandleContext& handles, FluidInfra& fluidInfra,
           const ElementRecord& record)
    : Vessel(context, handles, record, std::get<PipeRecord>(record.own).vessel, oneWayPicture),
      fluidInfra_(fluidInfra), source_{1, FlowEnd::Source,
                                       std::get<PipeRecord>(record.own).sourceF},
      sink_{-1, FlowEnd::Sink, std::get<PipeRecord>(record.own).sinkF}, liquid_(fluidInfra) {
    refreshPipeImage();
    addTitle();
    addValueLabel();
    redrawTitle();
    makeFrame();
}

ElementRecord Pipe::getElementData() const {
    ElementRecord record = Node::getElementData();
    record.own =
        PipeRecord{vessel(), titleOf(source()), titleOf(sink()), source_.attachF, sink_.attachF};
    return record;
}

Point Pipe::getConnectorPoint(double angle) const {
    // The share of the pipe's size at which connectors meet it.
    constexpr double outlineShare = 0.97;
    return leaveBox(Box::around(position(), size() * outlineShare), angle);
}

Symbol Pipe::symbolForOperator() const {
    return symbolFrom("images/pipeSymbol.png");
}

Flows& Pipe::flows() const {
    return context().model.flows;
}

Container* Pipe::containerAt(const End& end) const {
    return flows().containerOf(*this, end.which);
}

void Pipe::setCanGoNegative(bool allowed) {
    // The flag has to change first, because the picture is chosen by it.
    Vessel::setCanGoNegative(allowed);
    refreshPipeImage();
}

void Pipe::refreshPipeImage() {
    picture().setPath(canGoNegative() ? twoWayPicture : oneWayPicture);
}

void Pipe::showHandles() {
    Vessel::showHandles();
    visual().toFront();
}

void Pipe::initialize() {
    forcing_ = {};
    // Set before makeFrame and update, which read the direction and the forcing; an old forced
    // value would otherwise show again.
    direction_ = Direction::Still;
    liquid_.reset();
    makeFrame();
    update();
}

void Pipe::update() {
    const double desired = getDesiredValue();
    // A forced backflow lapses once the pipe wants to run forward: forced to -2 but desiring 3, it
    // shows 3. Any other forced value stands, so 2 forced on a desired 5 shows 2.
    if (forcing_.forcedNegative && desired > 0)
        forcing_ = {};
    const double rate = forcing_.forcedValue.value_or(desired);
    setValue(rate < 0 && !canGoNegative() ? 0 : rate);
}

void Pipe::carry(double amount, Forcing forcing) {
    forcing_ = forcing;
    // Turning comes first, as the bore, giver and receiver all depend on the direction. A zero
    // amount keeps the direction, so liquid still inside goes on to the same receiver.
    if (amount != 0)
        turn(amount > 0 ? Direction::Forward : Direction::Reverse);
    // The giver loses whole particles, not the amount: 2.4 after a reset asks for 2, and the 0.4
    // waits for the next step.
    const double particles = liquid_.createParticles(std::abs(amount), liquidColor());
    if (Container* behind = giver())
        behind->give(particles);
    // Last, so that a pipe too short to hold its liquid passes it on at once.
    if (Container* ahead = receiver())
        ahead->receive(liquid_.handOver(ahead->liquid().shape(), liquidColor()));
}

Container* Pipe::receiver() const {
    if (direction_ == Direction::Still)
        return nullptr;
    return direction_ == Direction::Forward ? sink() : source();
}

int Pipe::emptyParticles() {
    // With no direction there is no receiver, and the next amount that isn't zero builds the frame
    // anew through turn.
    direction_ = Direction::Still;
    return liquid_.emptyParticles();
}

std::string Pipe::valueText() const {
    return numberText(roundHalfUp(value(), 2));
}

void Pipe::unlink() {
    letGo();
    Node::unlink();
}

void Pipe::end() {
    // The walls are bodies in the physics world, so removing the visual would leave them standing.
    liquid_.removeFrame();
    Node::end();
}

// The liquid inside already counts as its receiver's, so that gets it before the flow turns.
void Pipe::turn(Direction direction) {
    // Without this the walls would be rebuilt at every step.
    if (direction == direction_)
        return;
    if (Container* ahead = receiver())
        ahead->receive(liquid_.emptyParticles());
    // Changed only after the handover, since receiver() reads it, and before makeFrame, which
    // needs the new one.
    direction_ = direction;
    makeFrame();
}

double Pipe::endThickness() const {
    return partitionThickness(fluidInfra_.particleRadius());
}

void Pipe::makeFrame() {
    const bool reverse = direction_ == Direction::Reverse;
    // In reverse the heading flips and the two containers swap roles. The one ahead isn't taken
    // from receiver(), which is null in a still pipe and would leave the front before a sink open.
    liquid_.makeFrame(Bore(box(), reverse ? -node().xDir : node().xDir, exteriorOf(giver()),
                           exteriorOf(reverse ? source() : sink()), endThickness()));
}

} // namespace quibra
