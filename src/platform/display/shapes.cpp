#include "platform/display/shapes.hpp"

#include "platform/display/renderCaches.hpp"
#include "platform/display/stage.hpp"

#include <QPainterPath>

namespace quibra {
namespace {

Box boxAround(const std::vector<Point>& points) {
    std::optional<Box> around;
    for (const Point point : points) {
        const Box spot = Box::around(point, {});
        if (isFinite(point))
            around = around ? around->joined(spot) : spot;
    }
    return around.value_or(Box{});
}

QPainterPath pathThrough(const std::vector<Point>& points) {
    QPolygonF polygon;
    for (const Point point : points) {
        if (isFinite(point))
            polygon.append(toQt(point));
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.setFillRule(Qt::WindingFill);
    return path;
}

// On whole pixels, so that edges are crisp and neighbours leave no seam. A side that is too thin
// for that keeps its true width.
void fillUpright(Painter& painter, const Box& box, Color color) {
    const Box device = painter.toDevice().map(box);
    painter.setToDevice({});
    if (std::min(device.width(), device.height()) >= 2)
        painter.fillRect(pixelsNearest(device) & painter.visibleArea(), toQt(color));
    else
        painter.fillRect(toQt(device) & painter.visibleArea(), toQt(color));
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

// A mitred corner reaches up to one width beyond its vertex.
Box Shape::inkBounds() const {
    const double reach = stroke_.width > 0 ? stroke_.width : 0;
    return localBounds().widened(reach, reach);
}

Color Shape::strokeColor() const {
    if (stroke_.image.empty())
        return stroke_.color;
    const Color paint = stage().caches().pictures.colorOf(stroke_.image);
    const Color tint = stroke_.color;
    return {paint.red * tint.red, paint.green * tint.green, paint.blue * tint.blue,
            paint.alpha * tint.alpha};
}

void Shape::drawPath(Painter& painter, const QPainterPath& path) const {
    if (!isWithinReach(painter.toDevice().map(inkBounds())))
        return;
    if (fill_.alpha > 0)
        painter.fillPath(path, toQt(fill_));
    if (stroke_.width > 0 && stroke_.color.alpha > 0) {
        painter.strokePath(path, QPen(toQt(strokeColor()), stroke_.width, Qt::SolidLine,
                                      Qt::FlatCap, Qt::SvgMiterJoin));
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
    return Transform{}.map(
        anchoredBox(size_, anchor_)); // puts the edges of a negative size in order
}

void Rect::draw(Painter& painter) const {
    const Box box = localBounds();
    const bool isPlain = !(cornerRadius_ > 0) && !(stroke().width > 0);
    if (isPlain && painter.toDevice().isUpright()) {
        if (fill().alpha > 0)
            fillUpright(painter, box, fill());
        return;
    }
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
    QPainterPath path = pathThrough(vertices_);
    path.closeSubpath();
    drawPath(painter, path);
}

// By the winding number, so that a band that crosses itself has no holes.
bool Polygon::covers(Point local) const {
    int winding = 0;
    for (std::size_t index = 0; index < vertices_.size(); ++index) {
        const Point from = vertices_[index] - local;
        const Point to = vertices_[(index + 1) % vertices_.size()] - local;
        const double side = from.x * to.y - from.y * to.x;
        if (from.y <= 0 && to.y > 0 && side > 0)
            ++winding;
        else if (from.y > 0 && to.y <= 0 && side < 0)
            --winding;
    }
    return winding != 0;
}

Line::Line(Stage& stage, std::vector<Point> points, Stroke stroke)
    : Shape(stage, colors::transparent), points_(std::move(points)) {
    setStroke(std::move(stroke));
}

void Line::setPoints(std::vector<Point> points) {
    change(points_, std::move(points));
}

Box Line::localBounds() const {
    return boxAround(points_);
}

void Line::draw(Painter& painter) const {
    drawPath(painter, pathThrough(points_));
}

} // namespace quibra
