/*
 * Turns a line of many points into one byte of coverage per pixel of the visible area, then blends
 * it in a single colour. draw() maps the points to pixels and thins them out, coverLine() clips
 * the segments and decides which of them the flat ends cut, coverSegment() raises the coverage of
 * pixels near a segment, and flush() paints the touched columns and sets them back to 0. The
 * buffers are reused, so a draw relies on the one before it having cleared the coverage.
 */
#include "platform/display/lineRasteriser.hpp"

#include <array>

namespace quibra {
namespace {

// Moves the end of a segment along it, to where one coordinate is within a range.
void pullIn(Point& end, Point other, double Point::*axis, double low, double high) {
    const double edge = std::clamp(end.*axis, low, high);
    if (edge != end.*axis) {
        // With a range of 0 to 40, an end at 100 whose other point is at 0 moves to 0.4 of the
        // way. The divisor isn't 0, because clipAlong() has already turned away segments wholly on
        // one side.
        end = other + (end - other) * ((edge - other.*axis) / (end.*axis - other.*axis));
        end.*axis = edge;
    }
}

// Cuts a segment down to a box, and tells whether anything is left of it.
bool clipSegment(Point& from, Point& to, const Box& box) {
    const auto clipAlong = [&](double Point::*axis, double low, double high) {
        if (std::max(from.*axis, to.*axis) < low || std::min(from.*axis, to.*axis) > high)
            return false;
        pullIn(from, to, axis, low, high);
        pullIn(to, from, axis, low, high);
        return isFinite(from) && isFinite(to);
    };
    return clipAlong(&Point::x, box.left, box.right) && clipAlong(&Point::y, box.top, box.bottom);
}

// Whether the points between the first and the last lie on the segment that joins those two, as far
// as the eye can tell.
bool isStraight(std::span<const Point> points) {
    constexpr double tolerance = 0.08; // pixels
    const Point chord = points.back() - points.front();
    const double squaredLength = dot(chord, chord);
    return std::ranges::all_of(points.subspan(1, points.size() - 2), [&](Point point) {
        const Point offset = point - points.front();
        // Clamping measures a point past either end from that end, so a line that doubles back
        // isn't taken for straight. If first and last coincide, 0 / 0 gives NaN and the test
        // fails.
        const Point away =
            offset - chord * std::clamp(dot(offset, chord) / squaredLength, 0.0, 1.0);
        return dot(away, away) < tolerance * tolerance;
    });
}

// Each joint is covered twice, so it pays to have few.
void dropNeedlessPoints(std::vector<Point>& points) {
    // Each test looks at the whole stretch again, so its length is limited. 31 points on one line
    // shrink to 3: indices 0, 15 and 30.
    constexpr std::size_t longestStretch = 16;
    std::size_t kept = 1;
    for (std::size_t from = 0; from + 1 < points.size();) {
        std::size_t count = 2;
        while (count < longestStretch && from + count < points.size() &&
               isStraight(std::span(points).subspan(from, count + 1)))
            ++count;
        from += count - 1;
        points[kept++] = points[from];
    }
    points.resize(kept);
}

// The first pixel whose centre lies beyond a coordinate, from 0 to `count`.
int pixelAfter(double coordinate, int count) {
    // 2.3 gives pixel 2, whose centre is at 2.5, and 2.7 gives pixel 3.
    return static_cast<int>(std::clamp(coordinate + 0.5, 0.0, 1.0 * count));
}

} // namespace

void LineRasteriser::draw(Painter& painter, std::span<const Point> points, double width,
                          Color color) {
    area_ = painter.visibleArea();
    const Transform toArea = relativeTo(area_, painter.toDevice());
    // The root of the area scale averages an uneven stretch: 2 by 8 gives a factor of 4.
    const double pixelsWide = width * std::sqrt(std::abs(toArea.determinant()));
    if (!(pixelsWide > 0 && pixelsWide < deviceReach))
        return;

    points_.clear();
    for (const Point point : points) {
        const Point mapped = toArea.map(point);
        // Repeated points would give a segment of length 0, and coverLine() divides by the length.
        if (isFinite(mapped) && (points_.empty() || mapped != points_.back()))
            points_.push_back(mapped);
    }
    if (points_.size() < 2)
        return;
    dropNeedlessPoints(points_);

    // A line that is thinner than a pixel is drawn paler instead.
    reach_ = std::max(pixelsWide, 1.0) / 2 + 0.5;
    color.alpha *= std::min(pixelsWide, 1.0);
    const std::size_t pixelCount = static_cast<std::size_t>(area_.width()) * area_.height();
    coverage_.resize(std::max(coverage_.size(), pixelCount));
    // An empty range, which the first segment to reach the row replaces.
    covered_.assign(area_.height(), {area_.width(), 0});
    coverLine();
    flush(painter, painter.pixelOf(color));
}

void LineRasteriser::coverLine() {
    const auto endAt = [](Point end, Point next) {
        return End{end, (next - end) / distance(end, next)};
    };
    const std::size_t last = points_.size() - 1;
    const std::array ends{endAt(points_[0], points_[1]), endAt(points_[last], points_[last - 1])};

    // Every segment that is close to an end would round it off, so each of them is cut there.
    std::size_t startsUntil = 0;
    // The first segment counts, its distance being 0. A line of two points has both its ends cut
    // from the one segment.
    while (startsUntil < last && distance(points_[startsUntil], points_[0]) < reach_)
        ++startsUntil;
    std::size_t endsFrom = last;
    while (endsFrom > 0 && distance(points_[endsFrom], points_[last]) < reach_)
        --endsFrom;

    // What is cut away here lies at least reach_ from the visible pixels, so it can't have covered
    // them.
    const Box near = Box{0, 0, 1.0 * area_.width(), 1.0 * area_.height()}.widened(reach_, reach_);
    for (std::size_t index = 0; index < last; ++index) {
        Point from = points_[index];
        Point to = points_[index + 1];
        if (clipSegment(from, to, near)) {
            coverSegment(from, to,
                         {ends.begin() + (index < startsUntil ? 0 : 1),
                          ends.begin() + (index >= endsFrom ? 2 : 1)});
        }
    }
}

void LineRasteriser::coverSegment(Point from, Point to, std::span<const End> ends) {
    const Point along = to - from;
    const double squaredLength = dot(along, along);
    if (squaredLength < 1e-12)
        return;
    const Point toShare = along / squaredLength;
    const double reach = reach_;
    const double left = std::min(from.x, to.x) - reach;
    const double right = std::max(from.x, to.x) + reach;
    // A row crosses the band about the segment within this distance of its middle.
    const bool isLevel = std::abs(along.y) < 1e-6;
    const double slope = isLevel ? 0 : along.x / along.y;
    // A slanted band is wider along a row than across: at 45 degrees a reach of 2 spans 2.83 to
    // each side.
    const double halfRow = isLevel ? right - left : reach * std::sqrt(1 + slope * slope);

    const int endRow = pixelAfter(std::max(from.y, to.y) + reach, area_.height());
    for (int y = pixelAfter(std::min(from.y, to.y) - reach, area_.height()); y < endRow; ++y) {
        const double middle = from.x + (y + 0.5 - from.y) * slope;
        const int first = pixelAfter(std::max(left, middle - halfRow), area_.width());
        const int end = pixelAfter(std::min(right, middle + halfRow), area_.width());
        covered_[y] = {std::min(covered_[y].first, first), std::max(covered_[y].end, end)};
        std::uint8_t* const row = &coverage_[static_cast<std::size_t>(y) * area_.width()];
        for (int x = first; x < end; ++x) {
            if (row[x] == 255)
                continue;
            const Point centre{x + 0.5, y + 0.5};
            const Point offset = centre - from;
            const Point away = offset - along * std::clamp(dot(offset, toShare), 0.0, 1.0);
            // With a width of 3 the reach is 2, so a centre 1.5 from the middle, right on the
            // line's edge, gets half.
            double share = reach - std::sqrt(dot(away, away));
            for (const End& cut : ends) {
                const Point fromEnd = centre - cut.at;
                // The edge of a flat end extends without limit, so further away it must not cut
                // other parts of the line.
                if (dot(fromEnd, fromEnd) < 4 * reach * reach)
                    share = std::min(share, dot(fromEnd, cut.inward) + 0.5);
            }
            // Taking the larger share instead of the sum keeps the joints of a translucent line
            // from turning darker.
            row[x] = std::max(row[x], static_cast<std::uint8_t>(std::clamp(share, 0.0, 1.0) * 255));
        }
    }
}

void LineRasteriser::flush(Painter& painter, std::uint32_t pixel) {
    for (int y = 0; y < area_.height(); ++y) {
        const auto [first, end] = covered_[y];
        if (first >= end)
            continue;
        const std::span shares = std::span(coverage_).subspan(
            static_cast<std::size_t>(y) * area_.width() + first, end - first);
        painter.blendShares(area_.topLeft() + QPoint(first, y), shares, pixel);
        std::ranges::fill(shares, 0);
    }
}

} // namespace quibra
