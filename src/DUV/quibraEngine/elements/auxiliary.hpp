// A named value: a constant, or a copy of its one input. It is a circle with a coloured icon.
#pragma once

#include "DUV/quibraEngine/elements/node.hpp"

namespace quibra {

class Circle;
class ResizeHandle;

class Auxiliary : public Node {
public:
    Auxiliary(const NodeContext& context, const HandleContext& handles,
              const ElementRecord& record);
    ~Auxiliary() override;

    ElementRecord getElementData() const override;
    Size size() const override { return {2 * radius(), 2 * radius()}; }
    Point getConnectorPoint(double angle) const override;
    Symbol symbolForOperator() const override;
    void update() override { setValue(inputOrConstant()); }

    const std::string& iconKey() const { return record_.iconKey; }
    void setIconKey(std::string key);
    Color iconColor() const { return record_.iconColor; }
    void setColor(Color color);

    void showHandles() override;
    void hideHandles() override;

private:
    double radius() const;
    void createIcon();
    void drawCircle();
    void resize();

    HandleContext handles_;
    AuxiliaryRecord record_;
    Circle& circle_;
    Displayed<Text> icon_;
    Displayed<ResizeHandle> handle_;
    double handleAngle_ = -45;
};

} // namespace quibra
