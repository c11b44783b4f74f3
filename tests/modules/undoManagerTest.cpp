/*
 * Checks a history of snapshots in which undo and redo move a position and return a pointer to the
 * state there, or null at either end.
 */
#include "modules/undoManager.hpp"

#include <gmock/gmock.h>

namespace quibra {
namespace {

using testing::Pointee;

UndoManager<int> historyOf(int count) {
    UndoManager<int> history;
    for (int state = 1; state <= count; ++state)
        history.addState(state);
    return history;
}

TEST(UndoManager, StepsBackAndForwardAsFarAsItsEnds) {
    auto history = historyOf(3);
    EXPECT_EQ(history.getRedoState(), nullptr);
    // The newest state is the present one, so the first undo gives 2 and not 3.
    EXPECT_THAT(history.getUndoState(), Pointee(2));
    EXPECT_THAT(history.getUndoState(), Pointee(1));
    EXPECT_EQ(history.getUndoState(), nullptr);
    // The undo that found nothing did not move the position, so redo goes from 1 to 2.
    EXPECT_THAT(history.getRedoState(), Pointee(2));
    EXPECT_THAT(history.getRedoState(), Pointee(3));
    EXPECT_FALSE(history.canRedo());
}

TEST(UndoManager, ANewSnapshotCutsOffWhatWasUndone) {
    auto history = historyOf(5);
    history.getUndoState();
    history.getUndoState();
    // Two undos went back to 3, so 9 replaces 4 and 5 and leaves 1, 2, 3, 9.
    history.addState(9);
    EXPECT_EQ(history.size(), 4U);
    EXPECT_FALSE(history.canRedo());
    EXPECT_THAT(history.getUndoState(), Pointee(3));
}

TEST(UndoManager, KeepsTheNewestTwenty) {
    auto history = historyOf(25);
    int oldest = 0;
    while (const int* state = history.getUndoState())
        oldest = *state;
    // Of 25 states, 6 to 25 remain.
    EXPECT_EQ(oldest, 6);
}

} // namespace
} // namespace quibra
