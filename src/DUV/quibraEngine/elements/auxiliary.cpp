/*
 * Shows a value as an outlined circle with an icon in it. The record holds size, icon and colour,
 * and each change is written there first and then drawn. The radius is worked out from the record
 * at every use, so after a resize the circle, the icon, the connectors and the title must all be
 * brought up to date, which resize() does.
 */
#include "DUV/quibraEngine/elements/auxiliary.hpp"

#include "DUV/quibraEngine/render/resizeHandle.hpp"
#include "DUV/quibraEngine/utils.hpp"
#include "DUV/smoothStroke.hpp"
#include "modules/fontawesome.hpp"

namespace quibra {
namespace {

// A tenth of the radius within limits: 0.1 gives 0.01, while 0.02 is raised to 0.005 and 0.3 is
// cut to 0.015.
double outlineWidthF(double radF) {
    return std::clamp(radF / 10, 0.005, 0.015);
}

} // namespace

// The circle is created with radius(), which reads record_, so the record must stay declared
// before circle_.
Auxiliary::Auxiliary(const NodeContext& context, const HandleContext& handles,
                     const ElementRecord& record)
    : Node(context, record), handles_(handles), record_(std::get<AuxiliaryRecord>(record.own)),
      circle_(main().add<Circle>(radius())) {
    record_.strokeF = record_.radF / 10;
    drawCircle();
    createIcon();
    addTitle();
    addValueLabel();
    redrawTitle();
}

// Defaulted here, where ResizeHandle is a complete type; the header only declares it.
Auxiliary::~Auxiliary() = default;

ElementRecord Auxiliary::getElementData() const {
    return withOwn(record_);
}

double Auxiliary::radius() const {
    return context().coordinates.getScreenDim(record_.radF);
}

Point Auxiliary::getConnectorPoint(double angle) const {
    return position() + direction(angle) * (radius() + connectorMargin);
}

Symbol Auxiliary::symbolForOperator() const {
    return IconSymbol{record_.iconKey, record_.iconColor};
}

void Auxiliary::setIconKey(std::string key) {
    record_.iconKey = std::move(key);
    // Another key may need another rotation, so the icon is made anew. Operators are told because
    // symbolForOperator hands them this icon.
    createIcon();
    updateOperators();
}

void Auxiliary::setColor(Color color) {
    record_.iconColor = color;
    icon_->setColor(color);
    updateOperators();
}

void Auxiliary::createIcon() {
    icon_ = fontawesome::getIcon(visual(), record_.iconKey, radius(), record_.iconColor);
    icon_->setRotation(fontawesome::getIconRotation(record_.iconKey));
}

void Auxiliary::drawCircle() {
    circle_.setRadius(radius());
    smoothStroke::stroke(circle_, context().coordinates.getScreenDim(outlineWidthF(record_.radF)));
}

void Auxiliary::showHandles() {
    handle_ = visual().add<ResizeHandle>(handles_);
    // Returns to the direction in which it was last dragged, as handleAngle_ outlives the handle.
    handle_->setPosition(direction(handleAngle_) * radius());
    handle_->dragged.connect(*this, [this](Phase) { resize(); });
}

void Auxiliary::hideHandles() {
    handle_.remove();
}

void Auxiliary::resize() {
    // The handle's distance from the centre is the wanted radius. The record must be changed
    // before the calls below, since they draw from it or ask for connector points on the new
    // outline.
    const double wantedF = context().coordinates.getRelativeF(length(handle_->position()));
    record_.radF = std::clamp(wantedF, smallestSizeF, largestSizeF);
    record_.strokeF = outlineWidthF(record_.radF);
    handleAngle_ = getAngle({}, handle_->position());
    drawCircle();
    icon_->setFontSize(radius());
    refreshConnectors();
    redrawTitle();
}

} // namespace quibra
