// The vector shapes: rectangles, circles, polygons and lines.
#pragma once

#include "platform/core/color.hpp"
#include "platform/display/displayObject.hpp"

#include <string>
#include <vector>

class QPainterPath;

namespace quibra {

// An outline, centred on a shape's edge.
struct Stroke {
    double width = 0;
    Color color = colors::black;
    std::string image; // if given, a picture of one even colour, which `color` tints

    bool operator==(const Stroke&) const = default;
};

// What all shapes have. A new shape is white, with no outline. A transparent fill still hits.
class Shape : public DisplayObject {
public:
    Color fill() const { return fill_; }
    void setFill(Color fill);
    const Stroke& stroke() const { return stroke_; }
    void setStroke(Stroke stroke);

protected:
    Shape(Stage& stage, Color fill);

    Box inkBounds() const override;
    Color strokeColor() const;
    // Fills and outlines a path of the shape's own coordinates.
    void drawPath(Painter& painter, const QPainterPath& path) const;

private:
    Color fill_;
    Stroke stroke_;
};

class Rect : public Shape {
public:
    Rect(Stage& stage, Size size, Color fill = colors::white, double cornerRadius = 0);

    Size size() const { return size_; }
    void setSize(Size size);
    void setCornerRadius(double radius);
    // Which place of the rectangle is its origin; the centre at first.
    void setAnchor(Point anchor);

    Box localBounds() const override;

protected:
    void draw(Painter& painter) const override;

private:
    Size size_;
    double cornerRadius_;
    Point anchor_ = anchors::centre;
};

class Circle : public Shape {
public:
    Circle(Stage& stage, double radius, Color fill = colors::white);

    double radius() const { return radius_; }
    void setRadius(double radius);

    Box localBounds() const override;

protected:
    void draw(Painter& painter) const override;
    bool covers(Point local) const override;

private:
    double radius_;
};

// Its vertices are in its own coordinates, just as given.
class Polygon : public Shape {
public:
    Polygon(Stage& stage, std::vector<Point> vertices, Color fill = colors::white);

    const std::vector<Point>& vertices() const { return vertices_; }
    void setVertices(std::vector<Point> vertices);

    Box localBounds() const override;

protected:
    void draw(Painter& painter) const override;
    bool covers(Point local) const override;

private:
    std::vector<Point> vertices_;
};

// An open line through points of its own coordinates; it is all stroke and has no fill. It hits
// where it is drawn, within half its stroke's width of the line: so a thin line is hard to hit, and
// what must be easy to tap needs a target of its own.
class Line : public Shape {
public:
    Line(Stage& stage, std::vector<Point> points, Stroke stroke);

    const std::vector<Point>& points() const { return points_; }
    void setPoints(std::vector<Point> points);

    Box localBounds() const override;

protected:
    void draw(Painter& painter) const override;
    bool covers(Point local) const override;

private:
    std::vector<Point> points_;
};

} // namespace quibra
