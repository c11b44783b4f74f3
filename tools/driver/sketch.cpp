/*
 * Builds the JSON text of a model from sketches, whose values are themselves kept as JSON text.
 * modelFile() makes the settings the top level and puts the elements under "_elements". Layout
 * then works on those records in place, in two passes: containers first, because a pipe finds its
 * containers by title and takes its own place from theirs. Coordinates that a sketch gives are
 * kept.
 */
#include "driver/sketch.hpp"

#include "platform/core/json.hpp"

#include <nlohmann/json.hpp>

namespace quibra {
namespace {

// Used for a container whose record has no wF.
constexpr double tankWidthF = 0.35;
// How far a pipe reaches into a tank that holds it.
constexpr double pipeOverlapF = 0.011;

Json toJson(const Sketch& sketch) {
    Json record = Json::object();
    for (const auto& [key, value] : sketch.keys())
        record[key] = Json::parse(value);
    return record;
}

// emplace() leaves a key that is there already, and the two keys are taken one by one: a record
// with only an xF keeps it and gains a yF.
void placeUnlessPlaced(Json& record, double xF, double yF) {
    record.emplace("xF", xF);
    record.emplace("yF", yF);
}

class Layout {
public:
    void addContainer(Json& record) {
        // With the default width of 0.35, a step of 0.52 leaves 0.17 between neighbours for a
        // pipe.
        placeUnlessPlaced(record, 0.52 * static_cast<double>(containers_.size()), 0.1);
        // Keeps the record's address, so the array must not grow from here on. A repeated title is
        // not entered again: pipes find the first container that has it.
        containers_.emplace(record["title"], &record);
    }

    void addPipe(Json& record) {
        // These calls also list the pipe in its containers, so they come before the return for a
        // pipe that has its place already.
        Json* source = holder(record, "source", "outflows");
        Json* sink = holder(record, "sink", "inflows");
        if (!source && !sink)
            return addLoose(record);
        if (record.contains("xF"))
            return;

        // Between two containers the pipe points from source to sink, whatever its own xDir says.
        const double xDir =
            source && sink ? (xOf(*sink) < xOf(*source) ? -1 : 1) : record.value("xDir", 1.0);
        const double length = record.value("wF", 0.18);
        // Source at 0 and sink at 0.52, both of default width: the inlet is 0.175 - 0.011 = 0.164,
        // the outlet 0.52 - 0.164 = 0.356, so the pipe is 0.192 wide about 0.26. With one
        // container, the open end lies wF away from the wall.
        const double inlet = source ? wallOf(*source, xDir) : wallOf(*sink, -xDir) - xDir * length;
        const double outlet = sink ? wallOf(*sink, -xDir) : inlet + xDir * length;
        record["xDir"] = xDir;
        // The lower bound keeps some width when the two walls meet.
        record["wF"] = std::max(std::abs(outlet - inlet), 0.05);
        placeUnlessPlaced(record, (inlet + outlet) / 2, (source ? *source : *sink)["yF"]);
    }

    void addLoose(Json& record) {
        constexpr int columns = 5;
        // The sixth loose element has row 1 and column 0, and so stands at -0.3, -0.32.
        const auto [row, column] = std::div(looseCount_++, columns);
        placeUnlessPlaced(record, -0.3 + 0.22 * column, -0.17 - 0.15 * row);
    }

private:
    static double xOf(const Json& container) { return container["xF"]; }
    static double wallOf(const Json& container, double side) {
        return xOf(container) + side * (container.value("wF", tankWidthF) / 2 - pipeOverlapF);
    }

    // Null when the title belongs to no container, which leaves that end of the pipe open.
    // push_back() makes the list if the container has none.
    Json* holder(const Json& pipe, const char* end, const char* list) {
        const auto found = containers_.find(pipe.value(end, ""));
        if (found == containers_.end())
            return nullptr;
        (*found->second)[list].push_back(pipe["title"]);
        return found->second;
    }

    std::map<std::string, Json*> containers_;
    int looseCount_ = 0;
};

} // namespace

Sketch::Sketch(Kind kind, std::string_view title) {
    withText("elementClass", traitsOf(kind).name).withText("title", title);
    if (isOperator(kind))
        withJson("isOperator", "true");
}

Sketch& Sketch::with(const std::string& key, double value) {
    return withJson(key, Json(value).dump());
}

Sketch& Sketch::withText(const std::string& key, std::string_view text) {
    // dump() adds the quotes and escapes what needs it, so a title may hold quotes.
    return withJson(key, Json(text).dump());
}

Sketch& Sketch::withJson(const std::string& key, std::string json) {
    // A later value replaces an earlier one, so a caller can override what the constructor or a
    // helper has set.
    keys_[key] = std::move(json);
    return *this;
}

namespace sketches {

Sketch element(Kind kind, std::string_view title) {
    return {kind, title};
}

Sketch container(std::string_view title, double amount) {
    return element(Kind::Container, title).with("_initValue", amount);
}

Sketch pipe(std::string_view title, double rate) {
    return element(Kind::Pipe, title).with("_initValue", rate);
}

Sketch auxiliary(std::string_view title, double value) {
    return element(Kind::Auxiliary, title).with("_initValue", value);
}

Sketch connector(std::string_view origin, std::string_view terminal) {
    return element(Kind::Connector, std::string(origin) + '>' + std::string(terminal))
        .withText("originObject", origin)
        .withText("terminalObject", terminal)
        .withJson("straightLine", "true");
}

} // namespace sketches

std::string modelFile(const std::vector<Sketch>& elements, const Sketch& settings) {
    Json document = toJson(settings);
    Json& records = document["_elements"] = Json::array();
    for (const Sketch& element : elements)
        records.push_back(toJson(element));

    // The records are all in the array by now, since Layout points into it.
    Layout layout;
    for (Json& record : records) {
        if (record["elementClass"] == "container")
            layout.addContainer(record);
    }
    // Connectors get no coordinates.
    for (Json& record : records) {
        if (record["elementClass"] == "pipe")
            layout.addPipe(record);
        else if (record["elementClass"] != "container" && record["elementClass"] != "connector")
            layout.addLoose(record);
    }
    return document.dump();
}

} // namespace quibra
