/*
 * Fills a path by recording, per pixel, how much the signed coverage changes there. fill() picks
 * the visible pixels and sizes the buffers, addOutline() breaks the path into straight edges,
 * addEdge() and addCrossing() split these by row and by column into steps, and flush() sums the
 * steps along each row and paints runs of equal coverage. flush() also zeroes the steps and marks
 * it reads, which the next fill depends on.
 */
#include "platform/display/pathRasteriser.hpp"

#include "platform/display/pixels.hpp"

#include <QPainterPath>

#include <bit>
#include <utility>

namespace quibra {
namespace {

constexpr int bitsPerWord = 64;

} // namespace

void PathRasteriser::fill(Painter& painter, const QPainterPath& path, Color color) {
    const Transform toDevice = painter.toDevice();
    // Control points enclose their curve, so this box may be too big for the path but not too
    // small.
    const Box covered = toDevice.map(toBox(path.controlPointRect()));
    if (!isWithinReach(covered))
        return;
    area_ = pixelsTouching(covered) & painter.visibleArea();
    if (area_.isEmpty())
        return;

    // An edge in the last column also puts a step into the one after it, so a row needs width + 1
    // places: 64 pixels take two words.
    wordsPerRow_ = area_.width() / bitsPerWord + 1;
    marks_.resize(std::max(marks_.size(), wordsPerRow_ * area_.height()));
    steps_.resize(marks_.size() * bitsPerWord);
    addOutline(path, relativeTo(area_, toDevice));
    flush(painter, painter.pixelOf(color));
}

void PathRasteriser::addOutline(const QPainterPath& path, const Transform& toArea) {
    const auto pointAt = [&](int index) {
        const QPainterPath::Element element = path.elementAt(index);
        return toArea.map(Point{element.x, element.y});
    };
    Point start;
    Point current;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        // A curve takes three elements, two control points and then the end, so this skips to the
        // end.
        if (element.isCurveTo())
            index += 2;
        const Point next = pointAt(index);
        // A move first closes the subpath before it with an edge back to its start, since the sums
        // only work out for closed outlines.
        if (element.isCurveTo())
            addCurve(current, pointAt(index - 2), pointAt(index - 1), next);
        else if (element.isLineTo())
            addEdge(current, next);
        else
            addEdge(current, std::exchange(start, next));
        current = next;
    }
    addEdge(current, start);
}

void PathRasteriser::addCurve(Point from, Point first, Point second, Point to) {
    // So many chords stay within a twentieth of a pixel of the curve.
    const Point early = from - first * 2 + second;
    const Point late = first - second * 2 + to;
    const double bend = std::sqrt(std::max(dot(early, early), dot(late, late)));
    // A bend of 6 gives 10 chords; a curve with no bend gives 1, and the loop is skipped.
    const int chords = static_cast<int>(std::sqrt(15 * bend)) + 1;

    Point previous = from;
    for (int chord = 1; chord < chords; ++chord) {
        const double t = 1.0 * chord / chords;
        const double s = 1 - t;
        const Point next = from * (s * s * s) + first * (3 * s * s * t) + second * (3 * s * t * t) +
                           to * (t * t * t);
        addEdge(std::exchange(previous, next), next);
    }
    addEdge(previous, to);
}

void PathRasteriser::addEdge(Point from, Point to) {
    const double top = std::max(std::min(from.y, to.y), 0.0);
    const double bottom = std::min(std::max(from.y, to.y), 1.0 * area_.height());
    // Level edges cover no height, and would divide by 0 in the slope.
    if (!(bottom - top > 1e-9))
        return;
    const double winding = to.y > from.y ? 1 : -1;
    const double slope = (to.x - from.x) / (to.y - from.y);
    // An edge from y 1.25 to 2.5 leaves a height of 0.75 in row 1 and 0.5 in row 2.
    for (int row = static_cast<int>(top); row < bottom; ++row) {
        const double enters = std::max(top, 1.0 * row);
        const double leaves = std::min(bottom, row + 1.0);
        const double entryX = from.x + (enters - from.y) * slope;
        const double exitX = from.x + (leaves - from.y) * slope;
        addCrossing(row, std::min(entryX, exitX), std::max(entryX, exitX),
                    (leaves - enters) * winding);
    }
}

// An edge passes through a row between two x, and so changes the coverage by `height` in all.
void PathRasteriser::addCrossing(int row, double left, double right, double height) {
    const double width = area_.width();
    if (right <= 0) {
        addStep(row, 0, height);
        return;
    }
    // Gives an upright edge some width to divide by.
    right = std::max(right, left + 1e-6);
    const double perPixel = height / (right - left);
    if (left < 0)
        addStep(row, 0, perPixel * -std::exchange(left, 0));
    while (left < std::min(right, width)) {
        const int column = static_cast<int>(left);
        const double until = std::min(right, column + 1.0);
        const double part = perPixel * (until - left);
        // An upright edge at 2.25 with height 1 adds 0.75 to column 2 and 0.25 to column 3, so the
        // sum reaches 1 from there on.
        const double beforeEdge = (left + until) / 2 - column;
        addStep(row, column, part * (1 - beforeEdge));
        addStep(row, column + 1, part * beforeEdge);
        left = until;
    }
}

void PathRasteriser::addStep(int row, int column, double step) {
    const std::size_t index = row * wordsPerRow_ * bitsPerWord + column;
    steps_[index] += static_cast<float>(step);
    marks_[index / bitsPerWord] |= std::uint64_t{1} << index % bitsPerWord;
}

void PathRasteriser::flush(Painter& painter, std::uint32_t pixel) {
    for (int row = 0; row < area_.height(); ++row) {
        float coverage = 0;
        int painted = 0;
        const auto paintUntil = [&](int column) {
            // The magnitude makes the path's direction irrelevant, and the cap keeps overlaps that
            // wind twice at full cover.
            const auto share =
                static_cast<std::uint32_t>(std::min(std::abs(coverage) * 256, 255.F));
            if (share != 0)
                painter.blendRun(area_.topLeft() + QPoint(painted, row), column - painted,
                                 fadedPixel(pixel, share));
            painted = column;
        };
        const std::size_t firstWord = row * wordsPerRow_;
        for (std::size_t word = 0; word < wordsPerRow_; ++word) {
            for (auto bits = std::exchange(marks_[firstWord + word], 0); bits != 0;
                 bits &= bits - 1) {
                const int column = static_cast<int>(word) * bitsPerWord + std::countr_zero(bits);
                // The run before the step is painted with the old sum; the step counts from its
                // own column on.
                paintUntil(column);
                coverage += std::exchange(steps_[firstWord * bitsPerWord + column], 0.F);
            }
        }
        paintUntil(area_.width());
    }
}

} // namespace quibra
