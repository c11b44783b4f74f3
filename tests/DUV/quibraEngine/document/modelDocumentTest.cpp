/*
 * Checks reading and writing of model files from both ends. Some tests call readDocument and
 * writeDocument directly on small files built from sketches; others open a file in the whole app,
 * go back and parse what was saved. Between them they fix which keys are written, which values
 * survive unchanged, and what a faulty value, element or link turns into. somethingWasRepaired
 * tells whether the reader had to change what it was given, so the tests check it along with the
 * result.
 */
#include "DUV/quibraEngine/document/modelDocument.hpp"

#include "support/modelTesting.hpp"

#include <nlohmann/json.hpp>

#include <set>

namespace quibra {
namespace {

using testing::ElementsAreArray;

// Each call starts a generator of its own from the same seed, so that two readings that draw alike
// can be compared. Malformed text makes Json::parse throw, which fails the test.
CheckedDocument read(const std::string& text) {
    Random random(1);
    return readDocument(Json::parse(text), random);
}

std::set<std::string> keysOf(const Json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.insert(key);
    return keys;
}

// Splits at white space into a set, so neither the order of the keys nor a repeated one matters in
// a comparison.
std::set<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

TEST(ModelDocument, EachKindWritesItsOwnKeys) {
    // Begins with a space, as pill and vessel do, so that the lists can be joined by plain
    // concatenation.
    const std::string common = " elementClass title showTitle xF yF unit titleXF titleYF font "
                               "titleOffsetXF titleOffsetYF fontSize titleWidthF xDir yDir "
                               "_initValue _factors connectorList";
    const std::string pill = " wF hF operator isOperator" + common;
    const std::string vessel = " wF hF liquidCalibration liquidColor" + common;
    const std::map<Kind, std::string> expected{
        {Kind::Container, "inflows outflows" + vessel},
        {Kind::Pipe, vessel},
        {Kind::Auxiliary, "radF strokeF iconKey iconColor" + common},
        {Kind::Division, pill},
        {Kind::GraphicalFn, "xMin xMax yMin yMax xAxisTitle numSegments outputValues" + pill},
        {Kind::Slider, "wF hF minValue maxValue sliderFill _value" + common},
        {Kind::Switch, "wF offValue onValue _switchValue _value" + common},
        {Kind::Step, "wF startValue stepHeight stepTime" + common},
        {Kind::Pulse, "radF offValue onValue autoFire timePeriod holdTime startTime" + common}};
    for (const auto& [kind, keys] : expected) {
        // Whole sets are compared, so a key too many fails just as a missing one does. The file
        // gives little more than kind and title; the other keys come from the defaults.
        const Json written = writeDocument(read(modelFile({element(kind, "e")})).document);
        EXPECT_EQ(keysOf(written["_elements"][0]), words(keys)) << traitsOf(kind).name;
    }
}

TEST(ModelDocument, ASavedModelHasTheKeysOfItsHeadAndItsConnectors) {
    auto app = editing({auxiliary("a"), auxiliary("b"), connector("a", "b")},
                       Sketch().with("_createdOn", 5).with("_timeStep", 0.5));
    app.goBack();
    const Json saved = Json::parse(app.savedText());
    EXPECT_EQ(keysOf(saved), words("name _elements _createdOn _lastSaved _startTime _stopTime "
                                   "_particleSize _timeStep bkgColour fileVersion visualScale "
                                   "visualX visualY"));
    EXPECT_EQ(saved["fileVersion"], "25Aug2018");
    // The step of 0.5 that the file gave is saved as 1.
    EXPECT_EQ(saved["_timeStep"], 1);
    // Elements are saved in the order given, so the connector comes third, after its two ends.
    const Json& link = saved["_elements"][2];
    EXPECT_EQ(keysOf(link), words("size straightLine color polaritySide handle1LengthF xF yF title "
                                  "handle2LengthF startPoint endPoint startAngle endAngle "
                                  "originObject originAngle terminalObject terminalAngle "
                                  "elementClass"));
    EXPECT_EQ(keysOf(link["startPoint"]), words("x y"));
    EXPECT_EQ(keysOf(link["endPoint"]), words("x y angle"));
}

TEST(ModelDocument, EveryValueThatAFileGivesIsSavedAgain) {
    // Added below to each record but the connector's. Zeros, as in "_initValue", have to come back
    // as zeros and not be taken for values left out.
    const auto common = Json::parse(R"({"xF": 0.3, "yF": -0.2, "unit": "l", "description": "d",
        "showTitle": 0, "titleXF": 0.1, "titleOffsetXF": 0.2, "font": "Roboto-Light",
        "titleWidthF": 0.4, "xDir": -1, "yDir": -1, "handleXDir": -1, "handleYDir": 1,
        "_initValue": 0})");
    // The records refer to each other: the container's inflow is the pipe whose sink it is, and
    // the connector runs from the step to the subtraction that lists it. Unusual values that are
    // still valid have to pass untouched, such as an xMin above xMax, a holdTime longer than its
    // timePeriod, and angles of 900 and 905 degrees.
    auto records = Json::parse(R"([
        {"elementClass": "container", "wF": 0.2, "hF": 0.3, "canGoNegative": true, "hasLid": true,
         "liquidColor": [0, 0.5, 1, 0.9], "inflows": ["pipe"], "fontSize": 60, "titleYF": 0.5,
         "titleOffsetYF": 0.1},
        {"elementClass": "pipe", "wF": 0.3, "hF": 0.2, "canGoNegative": true, "sink": "container",
         "sinkXF": 0.5, "sinkYF": 0.1, "sourceXF": -0.5, "sourceYF": 0.2},
        {"elementClass": "auxiliary", "radF": 0.2, "strokeF": 0.02, "iconKey": "fa-play",
         "iconColor": [1, 0.5, 0, 1], "titleYF": -1},
        {"elementClass": "subtraction", "wF": 0.1, "hF": 0.08, "isOperator": true,
         "_factors": ["missing", "step"], "connectorList": ["connector"]},
        {"elementClass": "graphical function", "xMin": 4, "xMax": -4, "yMin": 1, "yMax": 2,
         "xAxisTitle": "x", "numSegments": 2, "outputValues": [1, 0, 0.5]},
        {"elementClass": "slider", "minValue": -3, "maxValue": 3, "_value": 0,
         "sliderFill": [1, 0, 0, 1]},
        {"elementClass": "switch", "wF": 0.1, "offValue": 2, "onValue": 3, "_switchValue": 0,
         "_value": 2},
        {"elementClass": "step", "wF": 0.1, "startValue": 1, "stepHeight": -2, "stepTime": 3},
        {"elementClass": "pulse", "radF": 0.1, "offValue": 2, "onValue": 3, "autoFire": true,
         "timePeriod": 4, "holdTime": 6, "startTime": 7},
        {"elementClass": "connector", "originObject": "step", "terminalObject": "subtraction",
         "size": "large", "polaritySide": -1, "handle1LengthF": 0.2, "handle2LengthF": 0,
         "startAngle": 10, "endAngle": 900, "originAngle": -20, "terminalAngle": 905,
         "description": "d"}])");
    for (Json& record : records) {
        // The class name doubles as the title, which is what makes references such as "sink":
        // "container" resolve.
        record["title"] = record["elementClass"];
        // update overwrites a key that both sides hold, so what differs between records, such as
        // titleYF, must stay out of common.
        if (record["title"] != "connector")
            record.update(common);
    }
    ModelDriver app(Json{{"_elements", records}}.dump());
    app.goBack();

    // No alert means that the file was taken as it stands, with the "missing" factor in it.
    EXPECT_THAT(app.host().alerts, testing::IsEmpty());
    const Json saved = Json::parse(app.savedText())["_elements"];
    // Stops the test here on a wrong count, since the loop indexes saved by the places in records.
    ASSERT_EQ(saved.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // A key that wasn't saved reads as null and fails the comparison by name, where at() would
        // throw. Numbers compare by value, so 2 saved as 2.0 passes. Keys that the saver adds
        // aren't looked at.
        for (const auto& [key, value] : records[i].items())
            EXPECT_EQ(saved[i].value(key, Json()), value) << records[i]["title"] << ' ' << key;
    }
}

TEST(ModelDocument, ABadValueTakesItsDefaultAndIsTold) {
    // Each value is refused for its type, its size or its range. A curve needs one output value
    // more than it has segments, as in 3 for 2 above, so both a list of two and an empty one fall
    // back to the default curve.
    const struct {
        Kind kind;
        const char* key;
        const char* value;
        // A key that the kind settles itself is never read, and so never repaired.
        bool isRead = true;
    } cases[] = {{Kind::Container, "wF", "-1"},
                 {Kind::Container, "hF", "1e300"},
                 {Kind::Container, "xF", "\"left\""},
                 {Kind::Container, "liquidColor", "[1, 2]"},
                 {Kind::Pipe, "xDir", "0"},
                 {Kind::Pipe, "_initValue", "null"},
                 {Kind::Auxiliary, "fontSize", "20", false},
                 {Kind::GraphicalFn, "outputValues", "[0, 1]"},
                 {Kind::GraphicalFn, "outputValues", "[]"},
                 {Kind::GraphicalFn, "numSegments", "1e9"},
                 {Kind::Slider, "minValue", "10"},
                 {Kind::Switch, "_switchValue", "2"}};
    // The two files differ in the one key, so equal output means that the bad value gave way to
    // the very default that leaving it out gives. The plain file has to read without repair, or
    // the comparison would prove little.
    for (const auto& [kind, key, value, isRead] : cases) {
        const auto bad = read(modelFile({element(kind, "e").at(0, 0).withJson(key, value)}));
        const auto plain = read(modelFile({element(kind, "e").at(0, 0)}));
        EXPECT_EQ(writeDocument(bad.document), writeDocument(plain.document)) << key;
        EXPECT_EQ(bad.somethingWasRepaired, isRead) << key;
        EXPECT_FALSE(plain.somethingWasRepaired) << key;
    }
    // A bad value in the head falls back in the same way, so the result is written like a document
    // with nothing set.
    for (const char* head : {R"({"_particleSize": 0.5})", R"({"_startTime": 200})",
                             R"({"bkgColour": "red"})", R"({"name": 7})"}) {
        const auto bad = read(head);
        EXPECT_EQ(writeDocument(bad.document), writeDocument({})) << head;
        EXPECT_TRUE(bad.somethingWasRepaired) << head;
    }
}

// A pipe at one edge of the canvas meets a container at the other thousands of its widths away.
TEST(ModelDocument, APipeFarFromItsContainerKeepsWhereItMeetsIt) {
    const auto checked = read(modelFile({element(Kind::Pipe, "p")
                                             .at(farthestF - 1, 0)
                                             .withJson("sinkXF", "-28569.5")
                                             .withJson("sinkYF", "0")}));
    // A distance this large must not be mistaken for a damaged value. It has an exact binary form,
    // so it can be compared with EXPECT_EQ.
    EXPECT_FALSE(checked.somethingWasRepaired);
    const auto& pipe = std::get<PipeRecord>(checked.document.elements.at(0).own);
    ASSERT_TRUE(pipe.sinkF);
    EXPECT_EQ(pipe.sinkF->x, -28569.5);
}

// The titles, with each node's inputs or flows after it.
std::vector<std::string> outlineOf(const ModelDocument& document) {
    std::vector<std::string> lines;
    for (const ElementRecord& record : document.elements) {
        // Containers list their inflows and the other kinds their factors, so "t p" is a container
        // fed by p and "p a" a pipe with the input a. A connector adds just its title, as in
        // "a>p".
        const auto* tank = std::get_if<ContainerRecord>(&record.own);
        std::string& line = lines.emplace_back(record.title);
        for (const std::string& title : tank ? tank->inflows : record.node.factors)
            line += ' ' + title;
    }
    return lines;
}

// In the first four cases an unknown class is dropped, the second owner of a title is dropped, and
// so is an element called "missing", a word kept for an empty input. Connectors go when an end
// doesn't exist, when both ends are the same element, or when they lead into a container.
TEST(ModelDocument, WhatCannotStandIsDropped) {
    const Sketch a = auxiliary("a");
    const Sketch b = auxiliary("b");
    // "x" names nothing, so its place is kept as "missing" and "b" stays the second operand.
    // Closing the gap would turn the subtraction round.
    const Sketch minus = element(Kind::Subtraction, "-").withJson("_factors", R"(["x", "b"])");
    // Of these four entries one p is left: "a" is no pipe, the second p is a repeat and 7 is no
    // title.
    const Sketch tank = container("t").withJson("inflows", R"(["p", "a", "p", 7])");
    // A pipe takes one input, and the first connector wins. Of two connectors that run opposite
    // ways between a and b, the later one stays. When a container's inflows and a pipe's sink
    // disagree, the sink decides, so p moves from "old" to "new". A pipe whose sink doesn't exist
    // stays without it.
    const struct {
        std::vector<Sketch> given;
        std::vector<std::string> kept;
    } cases[] = {
        {{a, auxiliary("b").withText("elementClass", "cloud")}, {"a"}},
        {{a, container("a"), auxiliary("missing")}, {"a"}},
        {{a, connector("a", "nobody"), connector("a", "a")}, {"a"}},
        {{a, container("t"), connector("a", "t")}, {"a", "t"}},
        {{a, b, pipe("p"), connector("a", "p"), connector("b", "p")}, {"a", "b", "p a", "a>p"}},
        {{a, b, connector("a", "b"), connector("b", "a")}, {"a b", "b", "b>a"}},
        {{b, minus, connector("b", "-")}, {"b", "- missing b", "b>-"}},
        {{a, pipe("p"), tank}, {"a", "p", "t p"}},
        {{container("old").withJson("inflows", R"(["p"])"), container("new"), pipe("p").to("new")},
         {"old", "new p", "p"}},
        {{pipe("p").to("nobody")}, {"p"}}};
    for (const auto& [given, kept] : cases) {
        const CheckedDocument checked = read(modelFile(given));
        EXPECT_THAT(outlineOf(checked.document), ElementsAreArray(kept));
        EXPECT_TRUE(checked.somethingWasRepaired) << kept.back();
    }
}

TEST(ModelDocument, AnOperatorsOwnListOrdersItsInputs) {
    for (const std::string order : {"b a", "missing a"}) {
        // The first operand's title, "b" or "missing". With "b", the list is b, a while the
        // connectors come in the order a, b, so a result of "/ b a" can't have come from the
        // connectors.
        const auto first = order.substr(0, order.find(' '));
        std::vector given{
            element(Kind::Division, "/").withJson("_factors", "[\"" + first + "\", \"a\"]"),
            auxiliary("a"), auxiliary("b"), connector("a", "/")};
        // For "missing", b stays unconnected, and the empty place counts as valid: nothing is
        // repaired.
        if (first == "b")
            given.push_back(connector("b", "/"));
        const CheckedDocument checked = read(modelFile(given));
        EXPECT_EQ(outlineOf(checked.document).front(), "/ " + order);
        EXPECT_FALSE(checked.somethingWasRepaired);
    }
}

} // namespace
} // namespace quibra
