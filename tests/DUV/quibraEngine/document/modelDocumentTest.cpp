#include "DUV/quibraEngine/document/modelDocument.hpp"

#include "support/modelTesting.hpp"

#include <nlohmann/json.hpp>

#include <set>

namespace quibra {
namespace {

using testing::ElementsAreArray;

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

std::set<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

TEST(ModelDocument, EachKindWritesItsOwnKeys) {
    const std::string common = " elementClass title showTitle xF yF unit titleXF titleYF font "
                               "titleOffsetXF titleOffsetYF fontSize titleWidthF xDir yDir "
                               "_initValue _factors connectorList";
    const std::string pill = " wF hF operator isOperator" + common;
    const std::string vessel =
        " wF hF liquidCalibration liquidColor handleXDir handleYDir" + common;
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
    EXPECT_EQ(saved["_timeStep"], 1);
    const Json& link = saved["_elements"][2];
    EXPECT_EQ(keysOf(link), words("size straightLine color polaritySide handle1LengthF xF yF title "
                                  "handle2LengthF startPoint endPoint startAngle endAngle "
                                  "originObject originAngle terminalObject terminalAngle "
                                  "elementClass"));
    EXPECT_EQ(keysOf(link["startPoint"]), words("x y"));
    EXPECT_EQ(keysOf(link["endPoint"]), words("x y angle"));
}

TEST(ModelDocument, ABadValueTakesItsDefault) {
    const struct {
        Kind kind;
        const char* key;
        const char* value;
    } cases[] = {{Kind::Container, "wF", "-1"},
                 {Kind::Container, "hF", "1e300"},
                 {Kind::Container, "xF", "\"left\""},
                 {Kind::Container, "liquidColor", "[1, 2]"},
                 {Kind::Pipe, "xDir", "0"},
                 {Kind::Pipe, "_initValue", "null"},
                 {Kind::Auxiliary, "fontSize", "20"},
                 {Kind::GraphicalFn, "outputValues", "[0, 1]"},
                 {Kind::GraphicalFn, "outputValues", "[]"},
                 {Kind::GraphicalFn, "numSegments", "1e9"},
                 {Kind::Slider, "minValue", "10"},
                 {Kind::Switch, "_switchValue", "2"}};
    for (const auto& [kind, key, value] : cases) {
        const auto bad = read(modelFile({element(kind, "e").at(0, 0).withJson(key, value)}));
        const auto plain = read(modelFile({element(kind, "e").at(0, 0)}));
        EXPECT_EQ(writeDocument(bad.document), writeDocument(plain.document)) << key;
        EXPECT_FALSE(bad.somethingWasDropped) << key;
    }
    const auto head = read(R"({"_particleSize": 0.5, "_startTime": 200, "bkgColour": "red"})");
    EXPECT_EQ(writeDocument(head.document), writeDocument({}));
}

// The titles, with each node's inputs or flows after it.
std::vector<std::string> outlineOf(const ModelDocument& document) {
    std::vector<std::string> lines;
    for (const ElementRecord& record : document.elements) {
        const auto* tank = std::get_if<ContainerRecord>(&record.own);
        std::string& line = lines.emplace_back(record.title);
        for (const std::string& title : tank ? tank->inflows : record.node.factors)
            line += ' ' + title;
    }
    return lines;
}

TEST(ModelDocument, WhatCannotStandIsDropped) {
    const Sketch a = auxiliary("a");
    const Sketch b = auxiliary("b");
    const Sketch minus = element(Kind::Subtraction, "-").withJson("_factors", R"(["x", "b"])");
    const Sketch tank = container("t").withJson("inflows", R"(["p", "a", "p", 7])");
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
        {{pipe("p").to("nobody")}, {"p"}}};
    for (const auto& [given, kept] : cases) {
        const CheckedDocument checked = read(modelFile(given));
        EXPECT_THAT(outlineOf(checked.document), ElementsAreArray(kept));
        EXPECT_TRUE(checked.somethingWasDropped) << kept.back();
    }
}

TEST(ModelDocument, AnOperatorsOwnListOrdersItsInputs) {
    for (const std::string order : {"b a", "missing a"}) {
        const auto first = order.substr(0, order.find(' '));
        std::vector given{
            element(Kind::Division, "/").withJson("_factors", "[\"" + first + "\", \"a\"]"),
            auxiliary("a"), auxiliary("b"), connector("a", "/")};
        if (first == "b")
            given.push_back(connector("b", "/"));
        const CheckedDocument checked = read(modelFile(given));
        EXPECT_EQ(outlineOf(checked.document).front(), "/ " + order);
        EXPECT_FALSE(checked.somethingWasDropped);
    }
}

} // namespace
} // namespace quibra
