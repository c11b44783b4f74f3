// A small stage by itself, with no event loop.
#pragma once

#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"
#include "support/pixels.hpp"

namespace quibra {

// Holds a stage of 200 x 100 points that is drawn on request, so a test decides when a frame is
// made.
class StageFixture : public testing::Test {
protected:
    template <class T, class... Arguments>
    static T& addAt(Group& group, Point position, Arguments&&... arguments) {
        T& object = group.add<T>(std::forward<Arguments>(arguments)...);
        object.setPosition(position);
        return object;
    }

    Bitmap render(double density = 1) {
        Bitmap bitmap;
        stage.render(bitmap, density);
        return bitmap;
    }

    // The area that black covers, in square points.
    double inkArea(double density = 1) {
        const Bitmap bitmap = render(density);
        double area = 0;
        for (int y = 0; y < bitmap.height; ++y) {
            // Green falls from the paper's value to 0 under black, so a half covered pixel adds
            // 0.5.
            for (int x = 0; x < bitmap.width; ++x)
                area += 1 - bitmap.at(x, y).green / colors::paper.green;
        }
        // At density 3 a square point is nine pixels, hence the division by 9.
        return area / (density * density);
    }

    // Comes before the stage, which is built with it and is destroyed ahead of it.
    Graveyard graveyard;
    Stage stage{{200, 100}, graveyard};
    Group& root = stage.root();
};

} // namespace quibra
