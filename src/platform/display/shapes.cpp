/*
 * Draws rectangles, circles, polygons and lines, and tells which points hit the last three.
 * Rectangles, circles and polygons build a path in their own coordinates, and drawPath fills it
 * and then its outline through the stage's path rasteriser. A plain upright rectangle goes round
 * this and blends whole pixels, and a line has a rasteriser of its own. localBounds covers the
 * bare geometry, while inkBounds adds room for the outline.
 */
#include "platform/display/shapes.hpp"

#include "platform/display/renderCaches.hpp"
#include "platform/display/stage.hpp"

#include <QPainterPath>

namespace quibra {
namespace {

// A corner whose mitre would be longer than so many stroke widths is bevelled.
constexpr double mitreLimit = 4;

// Points that aren't finite are left out, as a single one would spoil the box. If none is left,
// the result is a default box.
Box boxAround(const std::vector<Point>& points) {
    std::optional<Box> around;
    for (const Point point : points) {
        const Box spot = Box::around(point, {});
        if (isFinite(point))
            around = around ? around->joined(spot) : spot;
    }
    return around.value_or(Box{});
}

QPainterPath pathAround(const std::vector<Point>& points) {
    QPolygonF polygon;
    for (const Point point : points) {
        if (isFinite(point))
            polygon.append(toQt(point));
    }
    QPainterPath path;
    path.addPolygon(polygon);
    // Closing joins the last corner to the first, so that the outline gets a proper corner there
    // too.
    path.closeSubpath();
    return path;
}

// On whole pixels, so that edges are crisp and neighbours leave no seam.
void fillPixels(Painter& painter, const Box& device, Color color) {
    const QRect area = pixelsNearest(device) & painter.visibleArea();
    const std::uint32_t pixel = painter.pixelOf(color);
    // The bottom of a QRect is its last row, hence the <=. With a height of 0 it lies above the
    // top, and nothing is drawn.
    for (int y = area.top(); y <= area.bottom(); ++y)
        painter.blendRun({area.left(), y}, area.width(), pixel);
}

} // namespace

Shape::Shape(Stage& stage, Color fill) : DisplayObject(stage), fill_(fill) {}

void Shape::setFill(Color fill) {
    change(fill_, fill);
}

void Shape::setStroke(Stroke stroke) {
    if (!stroke.image.empty())
        stage().pictureSize(stroke.image); // a missing picture throws here, not while drawing
    change(stroke_, std::move(stroke));
}

Box Shape::inkBounds() const {
    // A mitred corner reaches far beyond half the stroke's width: with a width of 10, 20 is
    // allowed for on each side.
    const double reach = stroke_.width > 0 ? stroke_.width * mitreLimit / 2 : 0;
    return localBounds().widened(reach, reach);
}

Color Shape::strokeColor() const {
    if (stroke_.image.empty())
        return stroke_.color;
    // The picture counts as one even colour, so its single sampled colour, times the tint, serves
    // for the whole outline.
    const Color paint = stage().caches().pictures.colorOf(stroke_.image);
    const Color tint = stroke_.color;
    return {paint.red * tint.red, paint.green * tint.green, paint.blue * tint.blue,
            paint.alpha * tint.alpha};
}

void Shape::drawPath(Painter& painter, const QPainterPath& path) const {
    // Tested with the ink and not the bare geometry, so that a wide outline counts as well.
    if (!isWithinReach(painter.toDevice().map(inkBounds())))
        return;
    PathRasteriser& rasteriser = stage().caches().paths;
    if (fill_.alpha > 0)
        rasteriser.fill(painter, path, fill_);
    // The colour's own alpha is checked first, so an invisible outline costs neither a stroked
    // path nor a look at its picture.
    if (stroke_.width > 0 && stroke_.color.alpha > 0) {
        QPainterPathStroker stroker;
        stroker.setWidth(stroke_.width);
        stroker.setJoinStyle(Qt::SvgMiterJoin);
        // Must be the limit that inkBounds reckons with, or corners could stick out of the bounds.
        stroker.setMiterLimit(mitreLimit);
        stroker.setCurveThreshold(0.01); // keeps circles round when they are magnified
        rasteriser.fill(painter, stroker.createStroke(path), strokeColor());
    }
}

Rect::Rect(Stage& stage, Size size, Color fill, double cornerRadius)
    : Shape(stage, fill), size_(size), cornerRadius_(cornerRadius) {}

void Rect::setSize(Size size) {
    change(size_, size);
}

void Rect::setCornerRadius(double radius) {
    change(cornerRadius_, radius);
}

void Rect::setAnchor(Point anchor) {
    change(anchor_, anchor);
}

Box Rect::localBounds() const {
    // Mapping puts the edges of a negative size in order.
    return Transform{}.map(anchoredBox(size_, anchor_));
}

void Rect::draw(Painter& painter) const {
    const Box box = localBounds();
    const bool isPlain = !(cornerRadius_ > 0) && !(stroke().width > 0);
    // One that is thinner than two pixels would go out of shape on whole pixels.
    const Transform toDevice = painter.toDevice();
    // The size is judged in device pixels, so the same rectangle can take either way as it is
    // zoomed.
    const Box device = toDevice.map(box);
    if (isPlain && toDevice.isUpright() && device.width() >= 2 && device.height() >= 2) {
        if (fill().alpha > 0)
            fillPixels(painter, device, fill());
        return;
    }
    // The radius is at most half the shorter side: a rectangle of 100 by 20 with a radius of 30
    // gets 10.
    const double radius = std::min({box.width() / 2, box.height() / 2, cornerRadius_});
    QPainterPath path;
    path.addRoundedRect(toQt(box), radius, radius);
    drawPath(painter, path);
}

Circle::Circle(Stage& stage, double radius, Color fill) : Shape(stage, fill), radius_(radius) {}

void Circle::setRadius(double radius) {
    change(radius_, radius);
}

Box Circle::localBounds() const {
    // A negative radius counts by its size, here as in covers: -5 gives a box from -5 to 5.
    return Box{}.widened(std::abs(radius_), std::abs(radius_));
}

void Circle::draw(Painter& painter) const {
    QPainterPath path;
    path.addEllipse(toQt(localBounds()));
    drawPath(painter, path);
}

bool Circle::covers(Point local) const {
    return length(local) <= std::abs(radius_);
}

Polygon::Polygon(Stage& stage, std::vector<Point> vertices, Color fill)
    : Shape(stage, fill), vertices_(std::move(vertices)) {}

void Polygon::setVertices(std::vector<Point> vertices) {
    change(vertices_, std::move(vertices));
}

Box Polygon::localBounds() const {
    return boxAround(vertices_);
}

void Polygon::draw(Painter& painter) const {
    if (!(fill().alpha > 0) && !(stroke().width > 0))
        return;
    drawPath(painter, pathAround(vertices_));
}

// By the winding number, so that a band that crosses itself has no holes.
bool Polygon::covers(Point local) const {
    // Counts the edges that cross the ray from the point towards positive x, up as +1 and down as
    // -1. For the square (0, 0), (2, 0), (2, 2), (0, 2) and the point (1, 1), only the edge at x =
    // 2 counts, which gives 1, a hit.
    int winding = 0;
    for (std::size_t index = 0; index < vertices_.size(); ++index) {
        const Point from = vertices_[index] - local;
        // The remainder leads from the last vertex back to the first, which closes the outline.
        const Point to = vertices_[(index + 1) % vertices_.size()] - local;
        const double side = from.x * to.y - from.y * to.x;
        // One end is tested with <= and the other with >, so a vertex exactly at the point's
        // height isn't counted for both of its edges.
        if (from.y <= 0 && to.y > 0 && side > 0)
            ++winding;
        else if (from.y > 0 && to.y <= 0 && side < 0)
            --winding;
    }
    return winding != 0;
}

Line::Line(Stage& stage, std::vector<Point> points, Stroke stroke)
    : Shape(stage, colors::transparent), points_(std::move(points)) {
    // Goes through the setter, so that a missing stroke picture throws while the line is being
    // made.
    setStroke(std::move(stroke));
}

void Line::setPoints(std::vector<Point> points) {
    change(points_, std::move(points));
}

Box Line::localBounds() const {
    return boxAround(points_);
}

void Line::draw(Painter& painter) const {
    stage().caches().lines.draw(painter, points_, stroke().width, strokeColor());
}

// As the line is drawn: round at its joints, and flat at its two ends.
bool Line::covers(Point local) const {
    const double reach = stroke().width / 2;
    // The box is a cheap test that spares most distant points the walk along the line. A width
    // that isn't above 0 hits nothing.
    if (!(reach > 0) || !localBounds().widened(reach, reach).contains(local))
        return false;
    std::vector<Point> drawn;
    for (const Point point : points_) {
        // Repeated points are dropped, since a piece of no length would divide by zero below.
        if (isFinite(point) && (drawn.empty() || point != drawn.back()))
            drawn.push_back(point);
    }
    for (std::size_t index = 1; index < drawn.size(); ++index) {
        const Point from = drawn[index - 1];
        const Point along = drawn[index] - from;
        // How far along the piece the point lies: from (0, 0) to (10, 0), the point (4, 1) has a
        // share of 0.4 and a distance of 1.
        const double share = dot(local - from, along) / dot(along, along);
        // Only the outer ends of the first and last piece cut off flat. At a joint the share is
        // clamped instead, which measures to the joint itself and makes it round.
        const bool isBeyondAnEnd =
            (index == 1 && share < 0) || (index + 1 == drawn.size() && share > 1);
        if (!isBeyondAnEnd && distance(local, from + along * std::clamp(share, 0.0, 1.0)) <= reach)
            return true;
    }
    return false;
}

} // namespace quibra
