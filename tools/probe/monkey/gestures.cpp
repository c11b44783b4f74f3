/*
 * Makes one random gesture at a time, chosen by how well it suits the place the app is in. Each
 * gesture is a small function on a Hand, which finds targets, acts and tells what it does; a table
 * gives it a weight for each place. A turn first deals with questions waiting at the host, then
 * picks and makes the gesture, and ends with a fidget. Several gestures do nothing if their button
 * is not to be found, so a turn may pass without effect.
 */
#include "probe/monkey/gestures.hpp"

#include "driver/specimens.hpp"
#include "platform/core/numbers.hpp"
#include "probe/monkey/hand.hpp"
#include "probe/monkey/modelGestures.hpp"
#include "probe/monkey/places.hpp"

#include <numeric>

namespace quibra {
namespace {

// Number texts at the edges of parsing: a decimal comma, spaces around a digit, a sign or a point
// alone. As a double, 1e999 overflows, 1e308 just fits and 1e-320 is subnormal.
constexpr std::array oddNumbers{"0",   "-1",  "-0",    "0.5",   "1,5",    " 7 ",
                                "-",   ".",   "1e999", "1e308", "-1e308", "1e-320",
                                "nan", "inf", "9000",  "60000"};
// Texts that strain names and titles: empty or blank, likely to clash with an element's title,
// with a meaning in file paths, in need of escaping in JSON, written from right to left, outside
// the basic Unicode plane, or shaped like a format placeholder.
constexpr std::array oddWords{
    "",        " ",      "b",
    "missing", "pipe 1", "container 1",
    "tank",    "..",     "a/b",
    "\"\\",    "水槽",   "خزان",
    "🌊",       "%1$s",   "A title that goes on for far longer than any box that might hold it"};
constexpr std::array editingKeys{"back", "return", "backspace", "delete", "tab",  "escape",
                                 "left", "right",  "up",        "down",   "home", "end"};

void tap(Hand& hand) {
    hand.tap(hand.anyTarget());
}

void doubleTap(Hand& hand) {
    hand.tap(hand.anyTarget(), hand.random().chance(0.85) ? 2 : 3);
}

void hold(Hand& hand) {
    hand.hold(hand.anyTarget(), hand.random().between(500, 1500) * 1ms);
}

void drag(Hand& hand) {
    // Ending on a second target lets one thing be dropped on another; otherwise the drag ends at a
    // free point.
    hand.drag(hand.anyTarget(),
              hand.random().chance(0.3) ? hand.anyTarget().point : hand.anywhere());
}

// Up or to the left, mostly: on to the next page or the rows further down.
void swipe(Hand& hand) {
    const Target from = hand.anyTarget();
    // The range reaches three times as far below zero as above it, which gives the leaning up or
    // left. On a stage 1000 wide, -0.6 moves the finger 600 to the left.
    const Size reach = hand.driver().stage().size() * hand.random().between(-0.6, 0.2);
    // A panel scrolls up and down; in other places the swipe goes sideways.
    const bool isLevel = placeOf(hand.driver()) != Place::Panel;
    hand.drag(from, from.point + (isLevel ? Point{reach.width, 0} : Point{0, reach.height}));
}

void pinch(Hand& hand) {
    hand.pinch(hand.anyTarget());
}

void restFinger(Hand& hand) {
    hand.restFinger(hand.anyTarget());
}

void turnWheel(Hand& hand) {
    hand.tell("turn the wheel");
    // The difference of two points on the screen can point in any direction, and the factor keeps
    // it to 0.3 of the screen's width and height.
    const Point pan = (hand.anywhere() - hand.anywhere()) * 0.3;
    hand.driver().runtime().input.postTwoFingers(
        {hand.anyTarget().point, hand.random().between(0.5, 1.8), pan, pan});
}

void typeEntry(Hand& hand) {
    Random& random = hand.random();
    // Control and A select what the field holds, so that the entry replaces it. Otherwise the
    // entry joins the text already there.
    if (random.chance(0.8))
        hand.driver().pressKey({.name = "a", .control = true});
    // One draw is shared by both tests, which makes half the entries ordinary numbers, a quarter
    // odd numbers and a quarter odd words: 0.6 picks an odd number. A fresh draw for the second
    // test would change those shares.
    const double chance = random.unit();
    const std::string entry = chance < 0.5    ? numberText(roundHalfUp(random.between(-10, 60), 1))
                              : chance < 0.75 ? random.pick(oddNumbers)
                                              : random.pick(oddWords);
    // Without the line break, the entry is left unconfirmed for the next gesture to interrupt.
    hand.type(entry + (random.chance(0.6) ? "\n" : ""));
}

void fillInField(Hand& hand) {
    std::vector<DisplayObject*> fields = showingObjects(hand.driver().stage().root());
    std::erase_if(fields, [](const auto* object) { return !object->name().ends_with(" field"); });
    // Typing follows only if the tap found the field, so that the keys do not go elsewhere.
    if (!fields.empty() && hand.tapNamed(std::string(hand.random().pick(fields)->name())))
        typeEntry(hand);
}

void pressKey(Hand& hand) {
    const std::string name = hand.random().pick(editingKeys);
    hand.tell("press " + name);
    hand.driver().pressKey({.name = name, .shift = hand.random().chance(0.3)});
}

// From a few milliseconds to some minutes.
void wait(Hand& hand) {
    // The exponent is drawn, not the time, so short waits are as common as long ones: 10 to 100 ms
    // is as likely as 1 to 10 s. The longest is about 200 s.
    hand.wait(std::pow(10, hand.random().between(1, 5.3)) * 1ms);
}

void suspend(Hand& hand) {
    hand.suspend();
}

void handOverFile(Hand& hand) {
    RecordingHost& host = hand.driver().host();
    std::string text = hand.random().pick(specimenModels());
    // Goes in right after the opening brace, so the specimen must begin with one and have a member
    // to follow the comma.
    text.insert(1, R"("name": "Gift",)");
    // Cut at a random length, so that the app is also handed a file that ends too soon.
    if (hand.random().chance(0.3))
        text.resize(hand.random().index(text.size()));
    hand.tell("hand over a file of " + std::to_string(text.size()) + " bytes");
    const Path inbox = host.documentsFolder() / "Inbox";
    std::filesystem::create_directories(inbox);
    // Written through a FileSystem of its own, not through the host's, so a failure armed by
    // breakNextWrite is kept for the app's writes.
    FileSystem().write(inbox / "Gift.qbr", text);
    hand.driver().runtime().raise(ApplicationOpen{"file://" + (inbox / "Gift.qbr").string()});
}

void breakNextWrite(Hand& hand) {
    hand.tell("make a coming write fail");
    // Counts changes to come: with 2, the first succeeds and the one after it fails, which can
    // fall in the middle of a save that takes two steps.
    hand.driver().host().files().failChange(hand.random().chance(0.7) ? 1 : 2);
}

void undoOrRedo(Hand& hand) {
    hand.tapNamed(hand.random().chance(0.6) ? "undo" : "redo");
}

void fitView(Hand& hand) {
    hand.tapNamed("fit");
}

void openSettings(Hand& hand) {
    hand.tapNamed("settings");
}

void holdDelete(Hand& hand) {
    if (const auto button = hand.find("delete"))
        hand.hold(*button, hand.random().between(900, 1200) * 1ms);
}

// The panel needs time to arrive before it can be found. The first two taps may find no button,
// and the steps after them are still tried.
void expandGraph(Hand& hand) {
    hand.tapNamed("graph");
    hand.tapNamed("pause");
    hand.wait(300ms);
    if (const auto panel = hand.find("graphPanel"))
        hand.tap(*panel, 2);
}

void leave(Hand& hand) {
    if (const auto exit = anyExit(hand.driver(), hand.random()))
        hand.tap(*exit);
}

struct Gesture {
    void (*make)(Hand&);
    // Weights are relative within a place's column, so they need not add up to 100. A 0 rules the
    // gesture out there.
    std::array<double, placeCount> liking; // by Place
};

// clang-format off
constexpr std::array gestures{
    //                       library canvas panel run typing other
    Gesture{tap,            {30,     22,    50,   40, 25,    40}},
    Gesture{doubleTap,      { 4,      4,     4,    8,  2,     3}},
    Gesture{hold,           {22,      3,     1,    2,  1,     1}},
    Gesture{drag,           { 5,     12,    12,   14,  3,     4}},
    Gesture{swipe,          { 1,      1,    10,    3,  2,    45}},
    Gesture{pinch,          { 2,      3,     2,    3,  1,     1}},
    Gesture{restFinger,     { 2,      3,     3,    3,  2,     1}},
    Gesture{turnWheel,      { 2,      1,     2,    2,  1,     1}},
    Gesture{typeEntry,      { 1,    0.5,     1,  0.5, 70,     1}},
    Gesture{fillInField,    { 0,      0,    25,    0, 10,     0}},
    Gesture{pressKey,       { 1,    0.5,     1,  0.5,  8,     1}},
    Gesture{wait,           { 2,      2,     2,   12,  2,     8}},
    Gesture{suspend,        { 1,      1,     1,    1,  2,     1}},
    Gesture{handOverFile,   { 2,    0.2,   0.2,  0.2, 0.2,  0.5}},
    Gesture{breakNextWrite, { 2,    0.3,   0.3,  0.3,  1,   0.5}},
    Gesture{leave,          { 0,      1,     6,    3,  1,     4}},
    Gesture{dropTool,       { 0,     24,     0,    0,  0,     0}},
    Gesture{drawConnector,  { 0,     20,     0,    0,  0,     0}},
    Gesture{attachPipe,     { 0,     12,     1,    2,  0,     0}},
    Gesture{reshapeElement, { 0,      6,     1,    3,  0,     0}},
    Gesture{openElement,    { 0,      5,     4,    3,  2,     0}},
    Gesture{deleteElement,  { 0,      4,     0,    0,  0,     0}},
    Gesture{undoOrRedo,     { 0,      4,     0,    0,  0,     0}},
    Gesture{fitView,        { 0,      3,     0,    0,  0,     0}},
    Gesture{openSettings,   { 0,      1,     0,    0,  0,     0}},
    Gesture{holdDelete,     { 0,      2,     0,    0,  0,     0}},
    Gesture{playModel,      { 0,      4,     0,    0,  0,     0}},
    Gesture{expandGraph,    { 0,      0,     0,    4,  0,     0}},
};
// clang-format on

// Gives the answers that the app is waiting for, though not always at once.
void answerHost(Hand& hand) {
    // An alert left unanswered stays open during the gesture that follows, and gets another chance
    // at the next turn. Sharing and permission requests are answered as soon as they are seen
    // here, yes or no with equal chance.
    RecordingHost& host = hand.driver().host();
    Random& random = hand.random();
    if (const Alert* alert = host.openAlert(); alert && random.chance(0.6)) {
        const std::size_t button = random.index(alert->buttons.size());
        // Told before the answer is given, since the alert belongs to the host and may be gone
        // afterwards.
        hand.tell("answer \"" + alert->title + "\" with \"" + alert->buttons[button] + '"');
        host.answerAlert(static_cast<int>(button));
    }
    if (host.awaitsShareAnswer())
        host.answerShare(random.chance(0.5));
    if (host.awaitsPermissionAnswer())
        host.answerPermission(random.chance(0.5));
}

} // namespace

void makeAnyGesture(Hand& hand) {
    answerHost(hand);
    // Read after the host's questions are dealt with, because an answer may change the screen.
    const auto place = static_cast<std::size_t>(placeOf(hand.driver()));
    std::array<double, gestures.size()> likings;
    // Running sums turn the weights into stretches of a line. In the library the first three are
    // 30, 34 and 56, so a draw of 33 falls in the second stretch and makes a double tap.
    std::transform_inclusive_scan(gestures.begin(), gestures.end(), likings.begin(), std::plus{},
                                  [&](const Gesture& gesture) { return gesture.liking[place]; });
    const double drawn = hand.random().between(0, likings.back());
    // The first sum greater than the draw is wanted. A gesture of weight 0 repeats the sum before
    // it, so upper_bound passes over it even when the draw equals that sum.
    gestures[std::ranges::upper_bound(likings, drawn) - likings.begin()].make(hand);
    hand.fidget();
}

} // namespace quibra
