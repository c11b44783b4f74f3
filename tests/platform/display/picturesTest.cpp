/*
 * Collects picture names from string literals in the source tree, draws each one on a Rig's stage
 * at 64 x 64 and reads the pixels back. One test asks that a picture exists and leaves something
 * on the bitmap. The other looks at the middle of three pictures and measures how opaque they are
 * there.
 */
#include "driver/rig.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

namespace quibra {
namespace {

std::set<std::string> picturesNamedInTheSources() {
    const std::regex literal{R"re("([^"]+\.png)")re"};
    std::set<std::string> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{QUIBRA_SOURCES}) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream source{entry.path()};
        for (std::string line; std::getline(source, line);) {
            // Drops what follows the first "//", so a name in a comment isn't taken for one in
            // use. A line without "//" stays whole, as substr accepts npos for its length.
            const std::string code = line.substr(0, line.find("//"));
            if (code.find(".png") == std::string::npos)
                continue;
            pictures.insert(std::sregex_token_iterator{code.begin(), code.end(), literal, 1}, {});
        }
    }
    return pictures;
}

Bitmap drawn(Rig& rig, const std::string& picture) {
    return rig.stage().picture(picture, 64, 64);
}

TEST(Pictures, AllThatTheCodeAsksForDrawSomething) {
    std::set<std::string> pictures = picturesNamedInTheSources();
    // Proves that the scan found something, since the names added next would keep the loop busy
    // even after an empty scan.
    ASSERT_THAT(pictures, testing::Contains("images/backButtonWBuffer.png"));
    // The scan sees whole literals, so names put together from a number are listed by hand.
    for (const int width : {2, 3, 4, 6, 8, 16, 32})
        pictures.insert("DUV/smoothStroke/" + std::to_string(width) + ".png");

    Rig rig;
    for (const std::string& picture : pictures) {
        SCOPED_TRACE(picture);
        Bitmap bitmap;
        // After a throw the bitmap stays empty and the next check fails too.
        EXPECT_NO_THROW(bitmap = drawn(rig, picture));
        EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](auto pixel) { return pixel != 0; }));
    }
}

TEST(Pictures, TankAndPipesLetTheLiquidAndTheTitleShowThrough) {
    Rig rig;
    for (const std::string name : {"container2", "pipe", "pipe3d"}) {
        const Bitmap bitmap = drawn(rig, "images/modelElements/" + name + ".png");
        double densest = 0;
        for (int y = 16; y < 48; ++y) {
            for (int x = 12; x < 52; ++x)
                densest = std::max(densest, bitmap.at(x, y).alpha);
        }
        EXPECT_LT(densest, 0.25) << name;
    }
}

} // namespace
} // namespace quibra
