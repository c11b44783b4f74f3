/*
 * Checks which button of a RadioGroup a tap reaches, what it reports, and that one button at a
 * time looks selected.
 */
#include "platform/controls/radioGroup.hpp"

#include "driver/rig.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

TEST(RadioGroup, ATapNearASmallButtonTurnsTheNearestOneOn) {
    Rig rig;
    auto& radios = rig.stage().root().add<RadioGroup>();
    for (double x : {100, 130, 160})
        radios.addButton({x, 100}, 10);
    std::vector<std::size_t> presses;
    radios.pressed.connect(radios, [&](std::size_t id) { presses.push_back(id); });

    // Selecting from code reports no press, as the list below has no 2.
    radios.select(2);
    EXPECT_NE(rig.stage().sampleColor({160, 100}), rig.stage().sampleColor({100, 100}));
    // The first tap is 13 from button 0 and 17 from button 1, and the last the other way round.
    // The second presses button 0 again and is reported again; the third, 30 away, misses.
    for (Point tap : {Point{113, 100}, Point{100, 118}, Point{100, 130}, Point{117, 100}})
        rig.tap(tap);

    EXPECT_THAT(presses, testing::ElementsAre(0, 0, 1));
    EXPECT_EQ(radios.selected(), 1);
    EXPECT_EQ(rig.stage().sampleColor({160, 100}), rig.stage().sampleColor({100, 100}));
}

} // namespace
} // namespace quibra
