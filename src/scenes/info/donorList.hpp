// The overlay that thanks the app's supporters, in a list that scrolls by itself. The names come
// from "supporters.json" of the assets.
#pragma once

#include "modules/ui.hpp"
#include "platform/controls/sectionedList.hpp"
#include "platform/scene/scene.hpp"

namespace quibra {

class DonorList : public Scene {
public:
    DonorList(Group& view, const Ui& ui, std::function<void()> goBack);

private:
    void didShow() override;

    SectionedList* list_;
};

} // namespace quibra
