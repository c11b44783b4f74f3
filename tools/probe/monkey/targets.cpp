/*
 * Finds things to aim at by walking the display tree and asking the stage what lies under a point.
 * showingObjects gives the candidates, somewhereOn proposes points on them, and isOpenAt decides
 * whether a touch there would get through. A result holds for the tree as it stands, so it should
 * be used before frames move things.
 */
#include "probe/monkey/targets.hpp"

#include "platform/display/group.hpp"
#include "platform/display/text.hpp"

namespace quibra {
namespace {

void collectShowing(DisplayObject& object, std::vector<DisplayObject*>& found) {
    // A hidden object takes all its children with it. One that is fully transparent stays in if it
    // can still be hit.
    if (!object.isVisible() || (object.alpha() <= 0 && !object.isHitTestable()))
        return;
    // Parents go in before their children, which gives the order from back to front.
    found.push_back(&object);
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (const auto& child : group->children())
            collectShowing(*child, found);
    }
}

bool isWithin(const DisplayObject* inner, const DisplayObject* outer) {
    // An object counts as within itself; running out of parents ends the climb with false.
    return inner && (inner == outer || isWithin(inner->parent(), outer));
}

bool isOpenAt(const DisplayObject& object, Point point) {
    const Size screen = object.stage().size();
    if (!Box{0, 0, screen.width, screen.height}.contains(point))
        return false;
    for (const DisplayObject* hit : object.stage().objectsAt(point)) {
        if (isWithin(hit, &object))
            return true;
        // Climbs from the object in the way up to the first group that also holds ours. A tap
        // listener met before that would take the tap, so the point is covered. A plain label over
        // a button therefore doesn't cover it, but a label in a listening panel does.
        for (; !isWithin(&object, hit); hit = hit->parent()) {
            if (!hit->tapListeners().empty())
                return false;
        }
    }
    return false;
}

std::string nameOf(const DisplayObject& object) {
    const auto* text = dynamic_cast<const Text*>(&object);
    // A text without a name goes by its words, so buttons can be found by their labels.
    return text && object.name().empty() ? text->text() : object.name();
}

Point somewhereOn(const DisplayObject& object, Random& random) {
    // Keeps a twentieth away from each edge: on an object 200 wide, between 10 and 190.
    return object.contentBounds().at({random.between(0.05, 0.95), random.between(0.05, 0.95)});
}

} // namespace

std::vector<DisplayObject*> showingObjects(Group& within) {
    std::vector<DisplayObject*> found;
    collectShowing(within, found);
    return found;
}

std::optional<Point> openPointOn(const DisplayObject& object, Random& random) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (const Point point = somewhereOn(object, random); isOpenAt(object, point))
            return point;
    }
    // After eight misses the centre gets a last try, for objects that are mostly covered or oddly
    // shaped.
    const Point centre = object.contentBounds().centre();
    return isOpenAt(object, centre) ? std::optional(centre) : std::nullopt;
}

std::optional<Target> targetNamed(Stage& stage, std::string_view name, Random& random) {
    std::vector<DisplayObject*> frontToBack = showingObjects(stage.root());
    // Front-most first; a covered object gives way to the next one of the same name.
    std::ranges::reverse(frontToBack);
    for (const DisplayObject* object : frontToBack) {
        if (nameOf(*object) != name)
            continue;
        if (const auto point = openPointOn(*object, random))
            return Target{*point, std::string(name)};
    }
    return std::nullopt;
}

Point anywhere(const Stage& stage, Random& random) {
    return {random.between(0, stage.size().width), random.between(0, stage.size().height)};
}

Target anyTarget(Stage& stage, Random& random) {
    std::vector<DisplayObject*> listening = showingObjects(stage.root());
    std::erase_if(listening, [](const DisplayObject* object) {
        return object->touchListeners().empty() && object->tapListeners().empty();
    });
    for (int attempt = 0; attempt < 40 && !listening.empty(); ++attempt) {
        const DisplayObject& object = *random.pick(listening);
        const Point point = somewhereOn(object, random);
        // Bounds may yield a point that isn't finite, which no touch could use. One covered point
        // in fifty is let through on purpose.
        if (isFinite(point) && (isOpenAt(object, point) || random.chance(0.02)))
            return {point, nameOf(object)};
    }
    return {anywhere(stage, random)};
}

} // namespace quibra
