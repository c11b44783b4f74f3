// The tab at the bottom of the edit screen that shows the model's name.
#pragma once

#include "modules/scaleManager.hpp"
#include "platform/display/group.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace quibra {

class NameTab : public Group {
public:
    NameTab(Stage& stage, const ScaleManager& screen);

    // A long name is cut short.
    void show(std::string modelName);

private:
    const ScaleManager& screen_;
    Rect& bkg_;
    Text& text_;
};

} // namespace quibra
