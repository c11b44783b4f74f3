// The keys of a model file. Each function lists the fields of one record for a FieldReader or a
// FieldWriter.
#pragma once

#include "DUV/quibraEngine/document/fields.hpp"
#include "DUV/quibraEngine/document/modelDocument.hpp"

namespace quibra::layout {

constexpr Range sizes{smallestSizeF, largestSizeF};
constexpr Range places{-farthestF, farthestF};
// Where a pipe meets its container, in shares of the container's size: as far as a pipe at one edge
// of the canvas lies from the smallest container at the other.
constexpr Range attachPoints{-2 * farthestF / smallestSizeF, 2 * farthestF / smallestSizeF};
// Dragging a node round its neighbour adds whole turns to their connector's angles.
constexpr Range angles{-1e9, 1e9};

// Checks each field by itself. That the stop doesn't come before the start is settled by
// readSettings once both are read.
void settings(const auto& io, ModelSettings& model) {
    io.text("name", model.name);
    io.number("_createdOn", model.createdOn);
    io.text("fileVersion", model.fileVersion);
    io.number("_startTime", model.startTime);
    io.number("_stopTime", model.stopTime);
    // A constant with no field in ModelSettings, so nothing in a file can change the step of a
    // run.
    io.derived("_timeStep", timeStep);
    io.number("_particleSize", model.particleSize, {0.001, 0.01});
    io.color("bkgColour", model.bkgColour, false);
}

// Connectors skip this: their record gives the keys xF and yF another source, the midpoint.
void common(const auto& io, NodeRecord& node, Kind kind) {
    io.number("xF", node.positionF.x, places);
    io.number("yF", node.positionF.y, places);
    io.bit("showTitle", node.showTitle);
    io.text("unit", node.unit);
    io.text("font", node.font);
    io.number("titleXF", node.titleF.x, places);
    io.number("titleOffsetXF", node.titleOffsetF.x, places);
    io.number("titleWidthF", node.titleWidthF);
    io.sign("xDir", node.xDir);
    io.sign("yDir", node.yDir);
    io.sign("handleXDir", node.handleXDir);
    io.sign("handleYDir", node.handleYDir);
    io.number("_initValue", node.initValue);
    // What is read here is provisional. readElement clears it for records not marked as an
    // operator's, and the link check then rebuilds it from the connectors.
    io.titles("_factors", node.factors);
    io.titles("connectorList", node.connectorList);

    // Some kinds settle these themselves, whatever a file says.
    const auto numberUnless = [&io](bool fixed, const char* key, double& field, Range range) {
        fixed ? io.derived(key, field) : io.number(key, field, range);
    };
    // An operator keeps all three values that defaultRecord gave it. An auxiliary keeps its offset
    // of 0.02 and font size of 70, but its titleYF is still read.
    const bool hasFixedTitle = isOperator(kind) || kind == Kind::Auxiliary;
    numberUnless(isOperator(kind), "titleYF", node.titleF.y, places);
    numberUnless(hasFixedTitle, "titleOffsetYF", node.titleOffsetF.y, places);
    numberUnless(hasFixedTitle, "fontSize", node.fontSize, {1, 1000});

    if (isOperator(kind)) {
        // readElement looks for this key when it loads the record. Without it the order of the
        // inputs is given up.
        io.derived("isOperator", true);
        io.derived("operator", traitsOf(kind).glyph);
    }
}

void size(const auto& io, Size& sizeF) {
    io.number("wF", sizeF.width, sizes);
    io.number("hF", sizeF.height, sizes);
}

void vessel(const auto& io, VesselRecord& vessel) {
    size(io, vessel.sizeF);
    // Reading can leave false here, which reconcile then resets to no value, as it does for
    // hasLid.
    io.boolean("canGoNegative", vessel.canGoNegative);
    io.color("liquidColor", vessel.liquidColor);
    io.derived("liquidCalibration", 1.0);
}

void levels(const auto& io, Levels& levels) {
    io.number("offValue", levels.offValue);
    io.number("onValue", levels.onValue);
}

// The overloads of own are chosen by the type that the variant in ElementRecord holds. Each
// alternative needs one, or the visit in element doesn't compile.
void own(const auto& io, ContainerRecord& container) {
    vessel(io, container.vessel);
    io.boolean("hasLid", container.hasLid);
    io.titles("inflows", container.inflows);
    io.titles("outflows", container.outflows);
}

void own(const auto& io, PipeRecord& pipe) {
    vessel(io, pipe.vessel);
    // Source and sink only settle a dispute between two containers that list the same pipe. After
    // the link check they hold the title of the container whose list kept it, or nothing.
    io.text("source", pipe.source);
    io.text("sink", pipe.sink);
    io.point("sourceXF", "sourceYF", pipe.sourceF, attachPoints);
    io.point("sinkXF", "sinkYF", pipe.sinkF, attachPoints);
}

void own(const auto& io, ConnectorRecord& connector) {
    io.choice("size", connector.size, {"small", "medium", "large"});
    io.mark("straightLine", connector.straightLine);
    io.color("color", connector.color, connector.color != colors::black);
    io.sign("polaritySide", connector.polaritySide);
    io.derived("xF", connector.midpointF.x);
    io.derived("yF", connector.midpointF.y);

    io.text("originObject", connector.origin.element);
    io.number("originAngle", connector.origin.outlineAngle, angles);
    io.number("startAngle", connector.origin.curveAngle, angles);
    io.number("handle1LengthF", connector.origin.handleLengthF, {0, farthestF});
    // The empty optional gives this pair the same type as the one for endPoint, which carries the
    // arrival angle as well.
    io.derived("startPoint", std::pair(connector.origin.point, std::optional<double>()));

    io.text("terminalObject", connector.terminal.element);
    io.number("terminalAngle", connector.terminal.outlineAngle, angles);
    io.number("endAngle", connector.terminal.curveAngle, angles);
    io.number("handle2LengthF", connector.terminal.handleLengthF, {0, farthestF});
    io.derived("endPoint",
               std::pair(connector.terminal.point, std::optional(connector.arrivalAngle)));
}

void own(const auto& io, AuxiliaryRecord& auxiliary) {
    io.number("radF", auxiliary.radF, sizes);
    io.derived("strokeF", auxiliary.strokeF);
    // No limit on length applies here; reconcile cuts the key to 64 bytes afterwards.
    io.text("iconKey", auxiliary.iconKey);
    io.color("iconColor", auxiliary.iconColor);
}

void own(const auto& io, OperatorRecord& pill) {
    size(io, pill.sizeF);
}

void own(const auto& io, GraphicalFnRecord& curve) {
    own(io, curve.pill);
    io.number("xMin", curve.xMin);
    io.number("xMax", curve.xMax);
    io.number("yMin", curve.yMin);
    io.number("yMax", curve.yMax);
    io.text("xAxisTitle", curve.xAxisTitle);

    // The count isn't stored but follows from the heights, so a local copy takes what a file says.
    // It must be made before the heights are read: if the key is missing, it still stands for the
    // default curve's 20 segments.
    auto numSegments = static_cast<double>(curve.numSegments());
    io.number("numSegments", numSegments, {1, 1000});
    io.numbers("outputValues", curve.outputValues, {0, 1});
    // A count of 20 needs 21 heights. If a file gives 15, numSegments() is 14 and the whole curve
    // becomes a rising line of 21. An empty list is caught too, since its size less one wraps
    // round to a huge number. When writing, the count comes from the same list, so both agree.
    if (const auto wanted = static_cast<std::size_t>(numSegments); curve.numSegments() != wanted) {
        curve.outputValues = risingLine(wanted);
        io.repair("outputValues");
    }
}

void own(const auto& io, SliderRecord& slider) {
    io.derived("wF", SliderRecord::sizeF.width);
    io.derived("hF", SliderRecord::sizeF.height);
    // Whether the minimum lies below the maximum is left to reconcile, which puts both back to 0
    // and 10 if it doesn't.
    io.number("minValue", slider.minValue);
    io.number("maxValue", slider.maxValue);
    io.number("_value", slider.value);
    io.color("sliderFill", slider.sliderFill);
}

void own(const auto& io, SwitchRecord& toggle) {
    io.number("wF", toggle.wF, sizes);
    levels(io, toggle.levels);
    io.bit("_switchValue", toggle.isOn);
    // Follows from the fields above: with levels 0 and 1, a switch that is on gives 1.
    io.derived("_value", toggle.levels.valueWhen(toggle.isOn));
}

void own(const auto& io, StepRecord& step) {
    io.number("wF", step.wF, sizes);
    io.number("startValue", step.startValue);
    io.number("stepHeight", step.stepHeight);
    io.number("stepTime", step.stepTime);
}

void own(const auto& io, PulseRecord& pulse) {
    io.number("radF", pulse.radF, sizes);
    levels(io, pulse.levels);
    io.boolean("autoFire", pulse.autoFire);
    io.number("startTime", pulse.startTime);
    io.number("timePeriod", pulse.timePeriod);
    io.number("holdTime", pulse.holdTime);
}

void element(const auto& io, ElementRecord& record) {
    // When reading, the kind is already settled: readElement takes it from this key first, because
    // the defaults and the type held in own depend on it.
    io.derived("elementClass", traitsOf(record.kind).name);
    io.text("title", record.title);
    io.text("description", record.description);
    if (record.kind != Kind::Connector)
        common(io, record.node, record.kind);
    std::visit([&io](auto& fields) { own(io, fields); }, record.own);
}

} // namespace quibra::layout
