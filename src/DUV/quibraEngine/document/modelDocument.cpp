#include "DUV/quibraEngine/document/modelDocument.hpp"

#include "DUV/quibraEngine/document/layout.hpp"
#include "DUV/quibraEngine/document/linkCheck.hpp"
#include "platform/core/strings.hpp"

#include <nlohmann/json.hpp>

namespace quibra {
namespace {

constexpr std::size_t longestIconKey = 64;

// Tells whether the settings were read as written. No run goes back in time, and the settings never
// let the stop come before the start: such a pair is repaired to the times of a new model.
bool readSettings(const Json& json, ModelSettings& settings) {
    const FieldReader reader(json);
    layout::settings(reader, settings);
    if (settings.stopTime < settings.startTime) {
        settings.startTime = ModelSettings{}.startTime;
        settings.stopTime = ModelSettings{}.stopTime;
        return false;
    }
    return !reader.repairedAny();
}

// What the check of one field at a time leaves open. Tells whether a value was repaired.
bool reconcile(ElementRecord& record) {
    // A container's flag that is false reads as one that was never given.
    if (auto* container = std::get_if<ContainerRecord>(&record.own)) {
        for (std::optional<bool>* flag : {&container->hasLid, &container->vessel.canGoNegative}) {
            if (*flag == false)
                flag->reset();
        }
    }

    bool repaired = false;
    // A key that names no icon is drawn as text, in the circle and in every formula.
    if (auto* auxiliary = std::get_if<AuxiliaryRecord>(&record.own)) {
        const std::string_view kept = firstBytes(auxiliary->iconKey, longestIconKey);
        repaired = kept.size() < auxiliary->iconKey.size();
        auxiliary->iconKey = std::string(kept);
    }

    auto* slider = std::get_if<SliderRecord>(&record.own);
    if (slider && slider->minValue >= slider->maxValue) {
        slider->minValue = SliderRecord{}.minValue;
        slider->maxValue = SliderRecord{}.maxValue;
        repaired = true;
    }
    return repaired;
}

// None where the record can't stand; sets repaired where a value of it was.
std::optional<ElementRecord> readElement(const Json& json, const ModelSettings& settings,
                                         Random& random, bool& repaired) {
    const FieldReader reader(json);
    std::string elementClass;
    reader.text("elementClass", elementClass);
    const std::optional<Kind> kind = kindNamed(elementClass);
    if (!kind)
        return std::nullopt;
    ElementRecord record = defaultRecord(*kind, settings, random);
    layout::element(reader, record);
    repaired = reconcile(record) || reader.repairedAny() || repaired;

    // Only a record marked as an operator's orders its inputs; otherwise the connectors do.
    bool keepsInputOrder = false;
    reader.boolean("isOperator", keepsInputOrder);
    if (!keepsInputOrder || !isOperator(*kind))
        record.node.factors.clear();
    return record;
}

} // namespace

CheckedDocument readDocument(const Json& json, Random& random) {
    CheckedDocument checked;
    ModelDocument& document = checked.document;
    if (!readSettings(json, document.settings))
        checked.somethingWasRepaired = true;
    if (const auto records = json.find("_elements"); records != json.end()) {
        for (const Json& entry : *records) {
            if (auto record =
                    readElement(entry, document.settings, random, checked.somethingWasRepaired))
                document.elements.push_back(std::move(*record));
            else
                checked.somethingWasRepaired = true;
        }
    }
    if (dropWhatCannotStand(document.elements))
        checked.somethingWasRepaired = true;
    return checked;
}

Json writeDocument(ModelDocument document) {
    Json json;
    const FieldWriter writer(json);
    layout::settings(writer, document.settings);
    writer.number("_lastSaved", document.lastSaved);
    writer.number("visualScale", document.visualScale);
    writer.point("visualX", "visualY", document.visualPosition, {});

    Json& records = json["_elements"] = Json::array();
    for (ElementRecord& record : document.elements)
        layout::element(FieldWriter(records.emplace_back()), record);
    return json;
}

} // namespace quibra
