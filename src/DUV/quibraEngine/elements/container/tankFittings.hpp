// What is seen of a container besides its glass: the lid, and the sign of a stock that may go
// negative.
#pragma once

#include "platform/display/image.hpp"

#include <optional>

namespace quibra {

class TankFittings {
public:
    // The lid goes behind all that the container's visual holds, and the sign in front.
    TankFittings(Group& visual, Size tank, int yDir);

    // After the tank has been resized or turned over.
    void refit(Size tank, int yDir);
    void showLid(bool shown) { lid_.setVisible(shown); }
    // Without a stock no sign shows.
    void showSignOf(std::optional<double> stock);

private:
    void layOut(Size tank, int yDir, double thinnestLid);

    Image& lid_;
    Image& sign_;
};

} // namespace quibra
