/*
 * Plays a fixed walk through the app on simulated devices and saves numbered pictures along the
 * way. Each part of the walk starts an app or a rig of its own, so what one part leaves open or
 * selected does not reach the next; they share the target folder, the device and the running
 * number. Taps aim mainly at things by name or title, so those texts must match what the app
 * shows. A failed write, or a tour that does not show, throws and ends the walk.
 */
#include "probe/gallery.hpp"

#include "driver/modelDriver.hpp"
#include "platform/core/assets.hpp"
#include "probe/contactSheet.hpp"
#include "probe/platformSheet.hpp"
#include "scenes/sceneNames.hpp"

#include <iostream>

namespace quibra {
namespace {

using namespace sketches;

// Every kind, with a nested formula and marks of each polarity.
std::vector<Sketch> everyKind() {
    // Pipes and connectors refer to other elements by title. Later steps look for an element
    // titled with the name of each entry in kinds, so the titles must keep to those names; that is
    // why one connector is given the title "connector".
    return {container("container", 100).at(0.1, 0.17),
            pipe("pipe").to("container"),
            pipe("two-way pipe").from("container").canGoNegative(),
            auxiliary("auxiliary").at(-0.36, -0.07),
            element(Kind::Slider, "slider").at(-0.24, -0.26),
            element(Kind::Switch, "switch").at(-0.02, -0.26),
            element(Kind::Step, "step").at(0.14, -0.26),
            element(Kind::Pulse, "pulse").at(0.3, -0.26),
            element(Kind::Multiplication, "multiplication").at(-0.12, -0.07),
            element(Kind::Subtraction, "subtraction").at(0.22, -0.09),
            element(Kind::GraphicalFn, "graphical function").at(0.42, 0),
            element(Kind::Addition, "addition").at(-0.36, 0.27),
            element(Kind::Division, "division").at(-0.22, 0.27),
            connector("slider", "auxiliary"),
            connector("auxiliary", "multiplication"),
            connector("container", "multiplication").withText("title", "connector"),
            connector("multiplication", "pipe"),
            connector("multiplication", "subtraction"),
            connector("pulse", "subtraction"),
            connector("subtraction", "graphical function"),
            connector("graphical function", "two-way pipe")};
}

class Gallery {
public:
    Gallery(Path folder, RigOptions device)
        : folder_(std::move(folder)), device_(std::move(device)) {}

    // The order of the calls decides the numbers in the file names. The result is the count of
    // paths handed out.
    int walk() {
        firstLaunch();
        library();
        editScreen();
        elements();
        for (const std::string& sample : listAssets("sampleModels"))
            run(Path(sample).stem().string(), readAsset(sample).value());
        sheets();
        return count_;
    }

private:
    // Numbered, so that the folder lists them in the order of the walk.
    Path nextPath(const std::string& name) {
        // Adding 1000 and dropping the first digit pads with zeros: the first picture gives 1001,
        // hence "001". Three digits last up to 999 pictures. The count is raised before use, so it
        // also ends as the total.
        const std::string number = std::to_string(1000 + ++count_).substr(1);
        return folder_ / (number + ' ' + name + ".png");
    }

    static void require(bool written) {
        if (!written)
            throw std::runtime_error("can't write the gallery's pictures");
    }

    // Whatever is sliding or fading is given the time to arrive.
    void shoot(Rig& rig, const std::string& name, Duration settling = 500ms) {
        // Waiting moves the app's own time on as well. A caller that wants a certain moment of a
        // run passes 0ms, or the picture would show a later one.
        rig.wait(settling);
        require(rig.savePng(nextPath(name)));
    }

    // Turns the pages of a help tour until the one with its closing button, which it photographs
    // before tapping. The number of pages is thus not fixed here.
    void tour(Rig& rig, const std::string& name) {
        const Size screen = device_.screen;
        for (int page = 1;; ++page) {
            shoot(rig, name + ' ' + std::to_string(page));
            if (rig.shows("GOT IT!"))
                return rig.tap("GOT IT!");
            // Without this check, a tour that never opened would keep the loop swiping and
            // shooting for ever.
            if (!rig.shows("closeHelp"))
                throw std::runtime_error("the " + name + " does not show");
            // From 70% to 30% of the width, at mid-height: a leftward swipe, on to the next page.
            rig.drag({0.7 * screen.width, screen.height / 2},
                     {0.3 * screen.width, screen.height / 2});
        }
    }

    void firstLaunch() {
        Driver app({.rig = device_, .isFirstLaunch = true});
        shoot(app, "greeting");
        shoot(app, "welcome", 7s);
        app.waitForScene(sceneNames::launchScreen);
        shoot(app, "launch", 1s);
        app.doubleTap(app.centreOf("appIcon"));
        shoot(app, "signatures");
        app.doubleTap(app.centreOf("signatures"));
        app.waitForScene(sceneNames::termsScreen);
        shoot(app, "terms");
        app.tap("agree");
        tour(app, "library tour");
        shoot(app, "library");
        // A first launch has to leave at least one model in the library, or at(0) throws.
        app.tap(app.app().modelManager.currentModels().at(0).name);
        app.waitForScene(sceneNames::editScene);
        tour(app, "edit tour");
    }

    void library() {
        // An empty model is opened just to be left again, so that the library holds one with the
        // known name. Typing that same name for a new model then brings up the picture of a name
        // already taken.
        ModelDriver app = editing({}, {}, {.rig = device_});
        app.goBack();
        app.tap("new model");
        shoot(app, "name overlay");
        app.type(ModelDriver::modelName);
        app.tap("accept name");
        shoot(app, "name taken");
        app.tap({5, 5});
        app.wait(3s);
        app.hold(app.centreOf(ModelDriver::modelName), 1100ms);
        shoot(app, "library selection");
        app.tap("Cancel");
        app.tap("Quibra!");
        shoot(app, "more info");
        app.tap("Quibra! supporters");
        shoot(app, "supporters");
    }

    void editScreen() {
        ModelDriver app = editing(everyKind(), {}, {.rig = device_});
        shoot(app, "edit screen");
        // The first pair spells out its type, and the plain braces after it are converted to that
        // type.
        for (const auto& [factor, zoom] : {std::pair{0.5, "0.5"}, {1, "1"}, {2, "2"}}) {
            // A pinch multiplies the present scale, so the wanted one is divided by it: from 0.8
            // to 2 takes a pinch of 2.5.
            app.pinch(app.pointOn("multiplication"), factor / app.canvas().view().current().scale);
            shoot(app, std::string("zoom ") + zoom);
            if (factor != 1)
                selectedAtZoom(factor, zoom);
        }
        app.tap("fit");
        app.pinch(app.pointOn("subtraction"), 2 / app.canvas().view().current().scale);
        shoot(app, "zoom 2 nested formula");
        app.tap("fit");
        app.hold(app.toolPoint("controlTool"), 1100ms);
        shoot(app, "more controls");
        app.putToolDown();
        app.hold(app.centreOf("delete"), 1100ms);
        shoot(app, "continuous delete");
        app.putToolDown();
        app.tap("settings");
        shoot(app, "settings");
        app.tap({5, 5});
        app.tap("play");
        shoot(app, "unhealthy model", 700ms);
    }

    // Each kind selected, one to a picture; those at zoom 1 are among the elements' pictures.
    // Zooming out about the element keeps the whole model in view. Zoomed in, the element's middle
    // is brought to the screen's, so that nothing of it is clipped.
    void selectedAtZoom(double factor, const std::string& zoom) {
        const Point middle = Point{device_.screen.width, device_.screen.height} / 2;
        const std::string prefix = "zoom " + zoom + ' ';
        for (const KindTraits& traits : kinds) {
            const std::string title(traits.name);
            // A fresh app for each kind, so that neither the zoom nor the selection of the last
            // one carries over. The spread is worked out anew from that app's own scale.
            ModelDriver app = editing(everyKind(), {}, {.rig = device_});
            const double spread = factor / app.canvas().view().current().scale;
            const Point on = app.pointOn(title);
            const Box drawn = app.element<QuibraElement>(title).visual().contentBounds();
            // The pinch keeps the point under the fingers, and takes the element's middle along.
            const Point landing = on + (drawn.centre() - on) * spread;
            // Along one axis, with the fingers at 100, the element's middle at 120 and a spread of
            // 2, the middle lands at 140. If the screen's middle is 200, the pan is 60. At a
            // spread of 1 or less there is no pan.
            app.pinch(on, spread, spread > 1 ? middle - landing : Point{});
            app.tap(app.pointOn(title));
            shoot(app, prefix + title + " selected");
        }
    }

    void elements() {
        for (const KindTraits& traits : kinds) {
            const std::string title(traits.name);
            ModelDriver app = editing(everyKind(), {}, {.rig = device_});
            app.tap(app.pointOn(title));
            shoot(app, title + " selected");
            app.doubleTap(app.pointOn(title));
            shoot(app, title + " editor");
            // A second picture is taken if the list is there but its Description field is not yet
            // in view. The scroll is far longer than a list is expected to be, so that it stops at
            // the end.
            if (app.shows("property list") && !app.shows("Description field")) {
                app.runtime().input.postTwoFingers(
                    {.position = app.centreOf("property list"), .scroll = {0, -10'000}});
                shoot(app, title + " editor end");
            }
        }
    }

    // Follows one sample from the opened file through its run to its graphs. The times come from
    // the model's own settings, so samples of different lengths are caught at matching stages.
    void run(const std::string& name, const std::string& fileText) {
        ModelDriver app(fileText, {.rig = device_});
        const ModelSettings& settings = app.model().settings;
        shoot(app, name);
        app.tap("play");
        app.waitForTime(settings.startTime + 2);
        shoot(app, name + " start", 0ms);
        // Halfway between the two ends, not half the length: a run from 10 to 50 is caught at 30.
        app.waitForTime((settings.startTime + settings.stopTime) / 2);
        shoot(app, name + " middle", 0ms);
        // The end is asked of the simulation, so the picture waits for rest and not merely for the
        // stop time.
        app.waitUntil([&] { return app.simulation().isAtRest(); });
        shoot(app, name + " end");

        app.tap("graph");
        shoot(app, name + " graphs");
        // The first graphed element names the graph to enlarge, so a sample that graphs nothing
        // makes at(0) throw and stops the gallery.
        app.doubleTap(app.centreOf("graph of " + app.simulation().graphed().at(0)->title()));
        // A press, not a tap: the finger stays down while the read-out is photographed.
        app.press(app.centreOf("plotArea"));
        shoot(app, name + " read-out");
    }

    // These pages need no app, and the contact sheet has a fixed size whatever device was asked
    // for. The platform sheets write their own files, so they take a number and report success
    // here without going through shoot.
    void sheets() {
        Rig rig({.screen = {1600, 1200}});
        layOutContactSheet(rig);
        shoot(rig, "pictures");
        require(savePlatformSheet(nextPath("platform"), 1));
        require(savePlatformSheet(nextPath("platform at density 2"), 2));
    }

    Path folder_;
    RigOptions device_;
    int count_ = 0;
};

} // namespace

// Relies on dispatch having checked that there is exactly one operand; front() on an empty list
// would be undefined.
int galleryCommand(const ProbeOptions& options) {
    const Path folder = options.operands.front();
    // Creates missing parent folders too, and accepts a folder that already exists.
    std::filesystem::create_directories(folder);
    const int count = Gallery(folder, options.rig).walk();
    std::cout << count << " pictures in " << folder.string() << '\n';
    return EXIT_SUCCESS;
}

} // namespace quibra
