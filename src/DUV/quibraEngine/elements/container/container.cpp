/*
 * Keeps a stock's number and its liquid in step. At first the number leads: countSetValue() takes
 * the expected amount and has the liquid corrected to it. Once checkForUndefinedFlows() finds an
 * open tank too full, doCorrection_ goes off and the number is counted from the particles instead,
 * until initialize() starts afresh. Changes of place, size or lid rebuild the frame, and the
 * attached pipes follow a move or a resize.
 */
#include "DUV/quibraEngine/elements/container/container.hpp"

#include "DUV/quibraEngine/elements/pipe/pipe.hpp"
#include "DUV/quibraEngine/fluidInfra.hpp"
#include "DUV/quibraEngine/model.hpp"
#include "DUV/quibraEngine/utils.hpp"
#include "platform/core/numbers.hpp"

namespace quibra {
namespace {

constexpr auto glassPicture = "images/modelElements/container2.png";

std::vector<std::string> titlesOf(const std::vector<Pipe*>& pipes) {
    std::vector<std::string> titles;
    for (const Pipe* pipe : pipes)
        titles.push_back(pipe->title());
    return titles;
}

} // namespace

Container::Container(const NodeContext& context, const HandleContext& handles,
                     FluidInfra& fluidInfra, Random& random, const ElementRecord& record)
    : Vessel(context, handles, record, std::get<ContainerRecord>(record.own).vessel, glassPicture),
      fluidInfra_(fluidInfra), hasLid_(std::get<ContainerRecord>(record.own).hasLid),
      fittings_(visual(), size(), node().yDir), liquid_(*this, fluidInfra, random) {
    addTitle();
    addValueLabel();
    redrawTitle();
    fittings_.showLid(hasLid());
    showSignOf(initValue());
    makeFrame();
}

ElementRecord Container::getElementData() const {
    ElementRecord record = Node::getElementData();
    // hasLid_ is saved as it was read: unset stays unset until setHasLid() is called, though
    // hasLid() reports it as false.
    record.own = ContainerRecord{vessel(), hasLid_, titlesOf(inflows()), titlesOf(outflows())};
    return record;
}

Point Container::getConnectorPoint(double angle) const {
    // The share of the tank's size at which connectors meet it.
    constexpr double outlineShare = 0.98;
    return leaveBox(Box::around(position(), size() * outlineShare), angle, connectorMargin);
}

Symbol Container::symbolForOperator() const {
    return symbolFrom("images/containerSymbol.png");
}

std::vector<Pipe*> Container::inflows() const {
    return context().model.flows.pipesOf(*this, FlowEnd::Sink);
}

std::vector<Pipe*> Container::outflows() const {
    return context().model.flows.pipesOf(*this, FlowEnd::Source);
}

std::vector<Node*> Container::upstream() const {
    const std::vector<Pipe*> all = pipes();
    return {all.begin(), all.end()};
}

void Container::setHasLid(bool hasLid) {
    hasLid_ = hasLid;
    fittings_.showLid(hasLid);
    makeFrame();
}

void Container::setCanGoNegative(bool allowed) {
    // Comes first, because showSignOf() asks canGoNegative(). Forbidding negative stocks later
    // leaves the lid as it is.
    Vessel::setCanGoNegative(allowed);
    showSignOf(initValue());
    if (allowed)
        setHasLid(true);
}

void Container::setInitValue(double value) {
    Node::setInitValue(value);
    showSignOf(value);
}

void Container::startingDrag() {
    Node::startingDrag();
    dragStartY_ = position().y;
}

void Container::dragBy(Point offset) {
    // Every pipe is asked before anything moves, so one refusal leaves tank and pipes as they
    // were. The height asked about counts from the drag's start: from 100, an offset of 30 asks
    // about 130, wherever the tank now stands.
    const auto canFollow = [&](const Pipe* pipe) {
        return pipe->canFollow(*this, dragStartY_ + offset.y, offset.y);
    };
    if (!std::ranges::all_of(pipes(), canFollow))
        return;
    Node::dragBy(offset);
    rebuildAndPlacePipes();
}

void Container::endingDrag() {
    Node::endingDrag();
    comeToRest();
}

void Container::comeToRest() {
    // Goes through all pipes of the model, not just the attached ones, since the tank may have
    // come to lie across a new one.
    for (Pipe* pipe : context().model.all<Pipe>()) {
        if (pipe->box().intersects(box()))
            pipe->meetRestingContainer(*this);
    }
}

void Container::initialize() {
    // An initial value of -5 starts as 0 in a tank that can't go negative.
    setValue(canGoNegative() ? initValue() : std::max(0.0, initValue()));
    doCorrection_ = true;
    showSignOf(value());
    // The particle size may have changed since the walls were put up.
    makeFrame();
}

// A tank that corrects loses them when it next counts.
void Container::give(double particles) {
    // Without correction no later count would take them out, so they leave the tank now.
    if (!doCorrection_)
        liquid_.adjust(-particles);
}

void Container::receive(double particles) {
    // With room for 3, only 3 of 5 particles are made; an overfull tank has negative room and gets
    // none. The count must not be negative, or the clamp's bounds would cross.
    liquid_.adjust(doCorrection_ ? particles : std::clamp(liquid_.room(), 0.0, particles));
}

// Liquid that is still inside a pipe already counts as the container's.
void Container::countSetValue(double expected) {
    if (doCorrection_) {
        setValue(expected);
        showSignOf(expected);
        // With 50 expected, 45 in the tank and 3 on the way, 2 particles are made.
        liquid_.correct(expected, particlesOnTheWay());
    } else {
        setValue(std::max(0, liquid_.balance() + particlesOnTheWay()));
    }
}

void Container::checkForUndefinedFlows() {
    // A lid, or leave to go negative, keeps the tank correcting. As the flag must still be set,
    // the spill happens once in a run.
    if (doCorrection_ && !hasLid() && !canGoNegative() && liquid_.overflows()) {
        doCorrection_ = false;
        // A flood that came in faster than the level could rise has been packed in by the
        // correction, and would take long to find its level.
        liquid_.spill();
    }
}

void Container::emptyInflows() {
    int arrived = 0;
    for (Pipe* pipe : pipes()) {
        if (pipe->receiver() == this)
            arrived += pipe->emptyParticles();
    }
    // The pipes have just been emptied, so nothing is on its way any more and the tank itself must
    // hold the whole value.
    if (doCorrection_)
        liquid_.correct(value(), 0);
    else
        receive(arrived);
}

double Container::valueLabelGap() const {
    return context().coordinates.getScreenDim(0.01);
}

std::string Container::valueText() const {
    return numberText(roundHalfUp(value()));
}

void Container::resized() {
    fittings_.refit(size(), node().yDir);
    rebuildAndPlacePipes();
}

void Container::unlink() {
    // The last first, as each lets go.
    const std::vector<Pipe*> in = inflows();
    std::for_each(in.rbegin(), in.rend(), [](Pipe* pipe) { pipe->setSink(nullptr); });
    // A pipe with both ends here is in both lists and lets go of each end in turn.
    const std::vector<Pipe*> out = outflows();
    std::for_each(out.rbegin(), out.rend(), [](Pipe* pipe) { pipe->setSource(nullptr); });
    Node::unlink();
}

void Container::end() {
    // The walls are bodies in the physics world, so they are taken down here before Node ends.
    liquid_.removeFrame();
    Node::end();
}

// The inflows, then the outflows. One that is both comes once.
std::vector<Pipe*> Container::pipes() const {
    std::vector<Pipe*> all = inflows();
    // Listed twice, a pipe with both ends here would have its particles counted twice in
    // particlesOnTheWay(), and the correction would make too few.
    std::ranges::copy_if(outflows(), std::back_inserter(all),
                         [this](const Pipe* pipe) { return pipe->sink() != this; });
    return all;
}

void Container::makeFrame() {
    const double wallThickness = context().coordinates.getScreenDim(0.02);
    // The liquid drops its old walls and also counts and measures its room by this shape, so it
    // must be called whenever one of these values changes.
    liquid_.makeFrame({box(), node().yDir, hasLid(), wallThickness, fluidInfra_.particleRadius()});
}

void Container::rebuildAndPlacePipes() {
    makeFrame();
    for (Pipe* pipe : pipes())
        pipe->follow(*this);
}

void Container::showSignOf(double stock) {
    fittings_.showSignOf(canGoNegative() ? std::optional(stock) : std::nullopt);
}

int Container::particlesOnTheWay() const {
    int count = 0;
    for (const Pipe* pipe : pipes()) {
        if (pipe->receiver() == this)
            count += pipe->countParticles();
    }
    return count;
}

} // namespace quibra
