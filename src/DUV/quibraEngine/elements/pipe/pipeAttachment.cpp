// How a pipe takes hold of containers, follows them and lets go.
#include "DUV/quibraEngine/elements/container/container.hpp"
#include "DUV/quibraEngine/elements/pipe/docking.hpp"
#include "DUV/quibraEngine/elements/pipe/pipe.hpp"
#include "DUV/quibraEngine/model.hpp"
#include "DUV/quibraEngine/utils.hpp"

namespace quibra {
namespace {

bool holds(const std::vector<Container*>& containers, const Container* container) {
    return std::ranges::find(containers, container) != containers.end();
}

} // namespace

void Pipe::startingDrag() {
    Node::startingDrag();
    drag_ = Drag::Idle;
}

// A pipe that meets a container's wall while it is dragged attaches at once, and then stays put for
// the rest of the touch. The containers that it held when the drag began are the exception: they
// don't catch it while it moves until it has come clear of them, or a pipe that reaches deep into
// them would never part, nor slide along their walls. Where it comes to rest, they are like any
// other container (comeToRest).
void Pipe::dragBy(Point offset) {
    if (drag_ == Drag::Locked)
        return;
    if (drag_ == Drag::Idle) {
        leaving_ = {source(), sink()};
        letGo();
        drag_ = Drag::Moving;
    }
    Node::dragBy(offset);
    makeFrame();

    std::vector<Container*> touched = touchedContainers();
    std::erase_if(leaving_, [&](const Container* left) { return !holds(touched, left); });
    std::erase_if(touched, [&](const Container* met) { return holds(leaving_, met); });
    if (!touched.empty()) {
        attachTo(touchedContainers());
        drag_ = Drag::Locked;
    }
}

void Pipe::endingDrag() {
    drag_ = Drag::Idle;
    comeToRest();
}

// The one rule by which a pipe takes hold where it comes to rest, new from the tools or let go at
// the end of a drag: across the wall of a container that it doesn't hold yet, it attaches to it,
// filling it or draining it by the side on which it lies (connectToContainer), and tells of any
// feedback loop that it closes. A container that comes to rest across a pipe is met by the same
// rule (meetRestingContainer).
void Pipe::comeToRest() {
    attachTo(touchedContainers());
}

void Pipe::meetRestingContainer(Container& container) {
    if (source() == &container || sink() == &container || !holds(touchedContainers(), &container))
        return;
    const Point attachF = attachPointOn(container);
    if (containerAt(attachF.x * node().xDir > 0 ? source_ : sink_))
        return;
    connectToContainer(container, attachF);
    highlightFeedbackLoops(container);
}

bool Pipe::canFollow(const Container& container, double y, double travel) const {
    if (!widthLocked() || source() == sink())
        return true;
    const bool isSource = &container == source();
    const double height = (isSource ? source_ : sink_).attachF->y * container.size().height;
    const Box moved = Box::around({position().x, y + height}, size());
    return !leavesBand((isSource ? sink() : source())->box(), moved, travel);
}

void Pipe::follow(const Container& container) {
    placeAgainst(&container == source() ? source_ : sink_);
}

// Held at one end only, a pipe that has been flipped keeps its container in the other role.
void Pipe::resized() {
    if (widthLocked()) {
        for (End* end : {&source_, &sink_}) {
            end->attachF->y = attachPointOn(*containerAt(*end)).y;
            placeAgainst(*end);
        }
    } else if (Container* held = source() ? source() : sink()) {
        connectToContainer(*held, attachPointOn(*held));
    } else {
        makeFrame();
    }
    attachTo(touchedContainers());
}

void Pipe::link(End& end, Container* container) {
    if (containerAt(end) == container)
        return;
    flows().link(*this, end.which, container);
    if (container && !end.attachF)
        end.attachF = attachPointOf(container->box(), box(), end.away * node().xDir);
    makeFrame();
}

void Pipe::letGo() {
    setSource(nullptr);
    setSink(nullptr);
}

// Those that it doesn't hold yet, in the order in which their walls were put up, so that of two on
// the same side the newer takes the end. They are asked at once, so that an attach belongs to the
// very move that caused it, and to that gesture's undo snapshot.
std::vector<Container*> Pipe::touchedContainers() const {
    const TurnedBox reach = dockingReach(position(), size(), endThickness());
    std::vector<Container*> touched;
    for (Container* container : context().model.all<Container>()) {
        if (container != source() && container != sink() &&
            meetsWalls(reach, container->liquid().shape().walls()))
            touched.push_back(container);
    }
    std::ranges::sort(touched, {},
                      [](Container* container) { return container->liquid().frameNumber(); });
    return touched;
}

void Pipe::attachTo(const std::vector<Container*>& containers) {
    // Each attach moves the pipe, but it is where it touched them that counts.
    std::vector<Point> points;
    for (const Container* container : containers)
        points.push_back(attachPointOn(*container));
    for (std::size_t i = 0; i < containers.size(); ++i) {
        connectToContainer(*containers[i], points[i]);
        highlightFeedbackLoops(*containers[i]);
    }
}

// A pipe on the side of a container towards which it flows drains it; on the other side it fills
// it.
void Pipe::connectToContainer(Container& container, Point attachF) {
    End& end = attachF.x * node().xDir > 0 ? source_ : sink_;
    if (containerAt(otherEnd(end)) == &container)
        link(otherEnd(end), nullptr);
    end.attachF = attachF;
    link(end, &container);
    placeAgainst(end);
    visual().toFront();
}

void Pipe::placeAgainst(End& end) {
    End& other = otherEnd(end);
    Container* const held = containerAt(end);
    Container* const across = containerAt(other);
    const bool joinsTwo = across && across != held;
    if (joinsTwo)
        setSize({spanningWidth(source()->box(), sink()->box(), node().xDir), size().height});
    moveTo(centreAgainst(held->box(), *end.attachF, size().width, end.away * node().xDir));
    if (joinsTwo)
        other.attachF = attachPointOn(*across);
    makeFrame();
}

Point Pipe::attachPointOn(const Container& container) const {
    return getPipeConnectionPoint(container.box(), box(),
                                  context().coordinates.getScreenDim(0.008));
}

} // namespace quibra
