/*
 * Draws a sheet of specimens, from shapes and fonts to controls and toasts, and saves it as a
 * picture. savePlatformSheet sets up a rig of 1024 by 860, and each add function fills a band of
 * it at a fixed height, so a taller band needs the ones below it moved. Most bands are laid out by
 * a Row, which keeps the place for the next object. Everything lands in the same root group, so
 * later additions lie over earlier ones. The toasts come last, and a second passes before the
 * picture is taken.
 */
#include "probe/platformSheet.hpp"

#include "DUV/smoothStroke.hpp"
#include "modules/duvAlert.hpp"
#include "platform/controls/radioGroup.hpp"
#include "platform/controls/sectionedList.hpp"
#include "platform/controls/textEditor.hpp"
#include "platform/display/iconFont.hpp"
#include "platform/display/image.hpp"

#include <array>

namespace quibra {
namespace {

constexpr Color blue = Color::hex(0x2F80D0);
constexpr Color orange = Color::hex(0xF09A28);

// Places objects side by side, from a left margin.
class Row {
public:
    Row(Group& sheet, double middle) : sheet_(sheet), next_{24, middle} {}

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        T& object = sheet_.add<T>(std::forward<Arguments>(arguments)...);
        object.place(anchors::left, next_);
        // Measured before the caller turns, scales or fills the object, so such changes don't move
        // its neighbours and may reach into the gap. A first object 70 wide spans 24 to 94, and
        // the next starts at 118.
        next_.x = object.bounds().right + 24;
        return object;
    }

private:
    Group& sheet_;
    Point next_;
};

// The row comes by value, so the places used up here are counted in this copy alone.
void addShapes(Row row) {
    using Points = std::vector<Point>;
    row.add<Rect>(Size{70, 56}, blue);
    row.add<Rect>(Size{70, 56}).setStroke({3});
    row.add<Rect>(Size{50, 50}, orange.withAlpha(0.5)).setRotation(30);
    smoothStroke::stroke(row.add<Rect>(Size{100, 50}, colors::white, 25), 5, blue);
    smoothStroke::stroke(row.add<Circle>(30, orange), 4);
    row.add<Polygon>(Points{{0, -28}, {60, 0}, {0, 28}}, blue).setStroke({4});
    row.add<Line>(Points{{0, 25}, {25, -25}, {50, 25}, {50, -25}, {80, -25}},
                  Stroke{6, blue.withAlpha(0.5)});
    // 101 points, 85 wide and 26 high to either side. The angle runs to 7, a little more than one
    // full turn, and the same wave is drawn in three widths.
    Points wave;
    for (int step = 0; step <= 100; ++step)
        wave.push_back({step * 0.85, 26 * std::sin(step * 0.07)});
    for (const double width : {0.5, 2.0, 9.0})
        row.add<Line>(wave, Stroke{width});
}

void addPictures(Group& sheet, Row row) {
    const std::string icon = "images/quibraIcon.png";
    constexpr Size size{80, 80};
    const Point original = row.add<Image>(icon, size).position();
    // Added to the sheet and not to the row, so that it takes up no place there and can hang below
    // its original.
    Image& reflection = sheet.add<Image>(icon, size);
    reflection.setScale({1, -1});
    // 80.8 lower for a picture 80 high, which leaves a narrow gap between the two.
    reflection.setPosition(original + Point{0, size.height * 1.01});
    reflection.setWipe({{0, -1}, 1, 0.1});

    row.add<Image>(icon, Size{24, 24});
    row.add<Image>(icon, size).setRotation(20);
    row.add<Image>(icon, size).setScale({-1, 1});
    row.add<Image>(icon, size).setTint(orange);
    row.add<Image>(icon, size).setAlpha(0.4);
    const std::string sprites = "images/spriteSheets/polaritySpriteSheet.png";
    const Size whole = sheet.stage().pictureSize(sprites);
    // One factor for both sides keeps the proportions: a picture of 400 by 200 becomes 80 by 40.
    row.add<Image>(sprites, whole * (40 / whole.height));
    // The row has already moved on by the 40 by 40 given here when the frame, which isn't quite
    // square, is chosen and fitted.
    Image& frame = row.add<Image>(sprites, Size{40, 40});
    frame.setFrame({1, 1, 120, 118});
    frame.fitHeight(40);
    row.add<Image>("images/modelElements/container2.png", Size{70, 90});
}

void addFonts(Group& sheet) {
    // Five fonts at steps of 30 take the heights from 200 to 320, just clear of the icons at 362.
    // The sample mixes Latin, Greek and Cyrillic letters with signs, so a font that lacks some
    // shows it.
    double top = 200;
    for (const Font font : {Font::Roboto, Font::RobotoLight, Font::RobotoBold,
                            Font::ArchitectsDaughter, Font::IndieFlower}) {
        sheet
            .add<Text>("Quibra fills the tank: 1,234.5 m³ – Größe, Ω, Объём", TextStyle{font, 21.5})
            .place(anchors::left, {130, top});
        sheet.add<Text>("Small print, at eleven points", TextStyle{font, 11})
            .place(anchors::left, {780, top});
        top += 30;
    }
    Row icons(sheet, 362);
    // A key without a glyph of its own is drawn as it is written, in the icon font.
    for (const char* key : {"fa-play", "fa-heart", "fa-car", "fa-line-chart", "fa-circle-o", "+",
                            "x", "/", "–", "( 2 )", "#"})
        icons.add<Text>(std::string(iconGlyph(key).value_or(key)),
                        TextStyle{Font::Icons, 32, blue});
}

void addParagraphs(Group& sheet, Row row) {
    for (const Align align : {Align::Left, Align::Centre, Align::Right}) {
        Text& text =
            row.add<Text>("Lines wrap at blanks,\tand an_overlong_word_wraps_wherever_it_has_to.",
                          TextStyle{.size = 15, .align = align, .wrapWidth = 220});
        // The box shows the size the text claims for itself. It is added later and would cover the
        // text, hence the call to toFront.
        sheet.add<Rect>(text.size()).setPosition(text.position());
        text.toFront();
    }
    row.add<Text>("Turned\ntext", TextStyle{.size = 18}).setRotation(-30);
}

SectionedList::DrawRow listRow(const std::string& label, Color fill) {
    // Captures by value, because the list may draw the row long after the label passed in here is
    // gone.
    return [=](Group& row, Size size) {
        // Anchored at the top left so that the fill starts at the row's own origin; the label sits
        // halfway down, at 17 in a row 34 high.
        row.add<Rect>(size, fill).setAnchor(anchors::topLeft);
        row.add<Text>(label, TextStyle{}).place(anchors::left, {10, size.height / 2});
    };
}

void addControls(Runtime& runtime, Row row) {
    auto& scroller = row.add<ScrollView>(runtime, Size{170, 120}, Axis::Horizontal);
    // The centres run from 40 to 440 in steps of 80, so six circles fill the content length of 480
    // set below.
    for (int index = 0; index < 6; ++index)
        scroller.content().add<Circle>(35, orange).setPosition({40.0 + 80 * index, 60});
    scroller.setContentLength(480);
    // Cuts through the first circle, which spans 5 to 75, so that the clipping at the edge can be
    // seen.
    scroller.scrollTo(35);

    auto& list = row.add<SectionedList>(runtime, Size{170, 120}, 0, 0);
    list.addHeader(26, listRow("Header", Color::grey(210)));
    for (int number = 1; number <= 6; ++number)
        list.addRow(34, listRow("Row " + std::to_string(number), colors::white));
    // The header and six rows come to 230 in a box of 120, so there is room to scroll and rows are
    // cut off.
    list.scrollTo(16);

    auto& radios = row.add<RadioGroup>();
    for (const double y : {-36, 0, 36})
        radios.addButton({0, y}, 28);
    radios.select(1);

    // Left empty so that the placeholder shows, and the only editor here that asks for the
    // keyboard focus.
    row.add<TextEditor>(
           runtime,
           EditorOptions{.size = {150, 34}, .hasBackground = true, .placeholder = "Placeholder"})
        .takeKeyboardFocus();
    row.add<TextEditor>(runtime, EditorOptions{.size = {150, 34}, .hasBackground = true})
        .setText("One line");
    row.add<TextEditor>(
           runtime, EditorOptions{.size = {190, 110}, .isMultiLine = true, .hasBackground = true})
        .setText("Several lines of text, which wrap in their box.");
}

struct Toast {
    const char* message;
    ToastMode mode;
    // How far the toast's group is moved; negative is up. Without it all three would lie on the
    // same spot.
    double shift;
};

constexpr std::array toasts{Toast{"Plain", ToastMode::Plain, -120},
                            Toast{"Good", ToastMode::Good, -60}, Toast{"Bad", ToastMode::Bad, 0}};

} // namespace

bool savePlatformSheet(const Path& path, double density) {
    Rig rig({.screen = {1024, 860}});
    Group& sheet = rig.stage().root();
    addShapes({sheet, 50});
    addPictures(sheet, {sheet, 138});
    addFonts(sheet);
    addParagraphs(sheet, {sheet, 424});
    addControls(rig.runtime(), {sheet, 530});

    // Handed to the alert, and declared before it so that it outlives it.
    const ScaleManager screen(rig.stage().size(), {});
    DuvAlert alert(rig.runtime(), screen, sheet);
    for (const Toast& toast : toasts) {
        // Each toast gets a group of its own, since the shift has to apply to that toast alone.
        Group& place = sheet.add<Group>();
        place.setY(toast.shift);
        alert.showMessage(toast.message, toast.mode, 5s, &place);
    }
    // Long enough for the toasts to come up, and well short of the 5 s for which they are shown.
    rig.wait(1s);
    return rig.savePng(path, density);
}

} // namespace quibra
