/*
 * Scrolls a list of two equal sections to fixed offsets and checks where both headers stand in the
 * view, then that scrolling to the last row ends at the very end of the list.
 */
#include "platform/controls/sectionedList.hpp"

#include "driver/rig.hpp"

#include <gtest/gtest.h>

namespace quibra {
namespace {

TEST(SectionedList, AHeaderStaysAtTheTopUntilTheNextPushesItOut) {
    Rig rig;
    auto& list = rig.stage().root().add<SectionedList>(rig.runtime(), Size{100, 100}, 10, 30);
    std::vector<Group*> headers;
    for (int section = 0; section < 2; ++section) {
        list.addHeader(20, [&](Group& row, Size) { headers.push_back(&row); });
        list.addRow(100, [](Group&, Size) {});
        list.addRow(40, [](Group&, Size) {});
    }

    struct Case {
        double offset, first, second;
    };
    // Each section is 20 + 100 + 40 = 160 long. At offset 165 the second header stands at 10 + 160
    // - 165 = 5, so the first, 20 high, is pushed up to -15.
    for (const auto [offset, first, second] : {Case{0, 10, 170}, {100, 0, 70}, {165, -15, 5}}) {
        list.scrollTo(offset);
        rig.frame();
        EXPECT_EQ(headers[0]->localToContent({}).y, first) << offset;
        EXPECT_EQ(headers[1]->localToContent({}).y, second) << offset;
    }

    list.scrollToRow(list.rowCount() - 1, 100ms);
    rig.wait(200ms);
    EXPECT_EQ(list.offset(), 10 + 320 + 30 - 100);
}

} // namespace
} // namespace quibra
