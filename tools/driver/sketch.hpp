// Short ways to write model files, for tests, benchmarks and the gallery.
#pragma once

#include "DUV/quibraEngine/kind.hpp"
#include "platform/core/geometry.hpp"

#include <map>
#include <vector>

namespace quibra {

// The keys of one element record, or of a document's top level.
class Sketch {
public:
    Sketch() = default;
    Sketch(Kind kind, std::string_view title);

    Sketch& with(const std::string& key, double value);
    Sketch& withText(const std::string& key, std::string_view text);
    // Any value, written as JSON.
    Sketch& withJson(const std::string& key, std::string json);

    // In canvas widths from the centre.
    Sketch& at(double xF, double yF) { return with("xF", xF).with("yF", yF); }
    Sketch& sized(double wF, double hF) { return with("wF", wF).with("hF", hF); }
    Sketch& canGoNegative() { return withJson("canGoNegative", "true"); }
    Sketch& withLid() { return withJson("hasLid", "true"); }
    // A pipe's containers.
    Sketch& from(std::string_view source) { return withText("source", source); }
    Sketch& to(std::string_view sink) { return withText("sink", sink); }

    // Each key's value as JSON text.
    const std::map<std::string, std::string>& keys() const { return keys_; }

private:
    std::map<std::string, std::string> keys_;
};

namespace sketches {

Sketch element(Kind kind, std::string_view title);
Sketch container(std::string_view title, double amount = 0);
Sketch pipe(std::string_view title, double rate = 1);
Sketch auxiliary(std::string_view title, double value = 1);
// Titled "origin>terminal".
Sketch connector(std::string_view origin, std::string_view terminal);

} // namespace sketches

// The text of a model file. What the sketches leave open is filled in: the containers list the
// pipes that name them; containers stand in a row, a pipe lies against its containers, and all else
// stands in a grid above them.
std::string modelFile(const std::vector<Sketch>& elements, const Sketch& settings = {});

} // namespace quibra
