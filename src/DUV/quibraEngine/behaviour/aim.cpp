#include "DUV/quibraEngine/behaviour/aim.hpp"

#include "DUV/quibraEngine/utils.hpp"

#include <numeric>

namespace quibra {

Aim::Shape Aim::follow(Point finger, double chord) {
    Shape shape;

    // The curve leaves the way that the finger set out.
    if (firstPoints_.size() <= 30) {
        if (firstPoints_.size() >= 3)
            shape.startAngle = getAngle(firstPoints_.front(), firstPoints_.back());
        firstPoints_.push_back(finger);
    }

    // It arrives the way that the finger has been going lately.
    if (latestPoints_.size() >= 15)
        shape.endAngle = getAngle(latestPoints_.back(), latestPoints_.front());
    if (latestPoints_.size() == 25)
        latestPoints_.pop_front();
    latestPoints_.push_back(finger);

    // A very long gesture bends it more.
    chords_.push_back(chord);
    const double sum = std::accumulate(chords_.begin(), chords_.end(), 0.0);
    if (chords_.size() > 300)
        chords_.pop_front();
    shape.handleLength = std::max(0.3 * chord, 0.005 * chord * (1 + 0.0009 * sum));
    return shape;
}

} // namespace quibra
