// A whole model as a value: what a model file holds, and what the undo history keeps.
#pragma once

#include "DUV/quibraEngine/document/records.hpp"
#include "platform/core/json.hpp"

namespace quibra {

constexpr std::string_view currentFileVersion = "25Aug2018";

// Every run advances by this much a step.
constexpr double timeStep = 1;

struct ModelSettings {
    std::string name;
    std::optional<double> createdOn; // seconds since the epoch
    std::optional<std::string> fileVersion;
    double startTime = 0;
    double stopTime = 100;
    double particleSize = 0.008; // the radius, as a fraction of the screen width
    Color bkgColour = colors::paper;
};

struct ModelDocument {
    ModelSettings settings;
    std::vector<ElementRecord> elements;
    // These are only written.
    double lastSaved = 0;
    Point visualPosition;
    double visualScale = 1;
};

struct CheckedDocument {
    ModelDocument document;
    // A value took its default, or a record, link or pair of run times was dropped.
    bool somethingWasRepaired = false;
};

// Files come from other people, so this is the one check on the way in. A bad value takes its
// default, and a record, link or pair of run times that can't stand is dropped; either is told as a
// repair, whereas a key that is missing takes its default quietly. What comes out has
// unique titles, and links that all lead to the right kind of element, agree with one another and
// form no cycle.
CheckedDocument readDocument(const Json& json, Random& random);

Json writeDocument(ModelDocument document);

} // namespace quibra
