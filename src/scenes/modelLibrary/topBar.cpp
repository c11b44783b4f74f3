/*
 * Creates the library's title and controls, places them and shows those that suit the number of
 * selected models. It attaches no actions: the controls are public references for the library to
 * connect. Icons and title come from the shared looks, tinted and named here.
 */
#include "scenes/modelLibrary/topBar.hpp"

#include "modules/effects.hpp"
#include "modules/fontawesome.hpp"
#include "scenes/furniture.hpp"
#include "scenes/modelLibrary/looks.hpp"

namespace quibra {
namespace {

constexpr Color ink = colors::black.withAlpha(0.5);

Text& addCancel(Group& parent, const ScaleManager& screen) {
    auto& cancel = parent.add<Text>("Cancel", TextStyle{.size = 20, .color = ink});
    cancel.place(anchors::right, {screen.sW - 20, topBarY});
    return cancel;
}

// The icon gets no place here; the constructor sets it once the title and the cancel button are
// there to measure.
Text& addIcon(Group& parent, std::string name, std::string_view iconKey) {
    Text& icon = fontawesome::getIcon(parent, iconKey, topBarIconSize, ink);
    icon.setName(std::move(name));
    return icon;
}

Image& addDeleteButton(Group& parent, const ScaleManager& screen) {
    // The left inset shifts the button by 0.3 of its width: with an inset of 40 it stands 12
    // further right.
    Image& button =
        addButton(parent, "delete", "images/deleteButtonWBuffer.png",
                  {buttonSide / 2 + 0.3 * screen.safeAreaHelper.leftInset, bottomRowY(screen)});
    button.setTint(deleteButtonTint);
    return button;
}

} // namespace

TopBar::TopBar(Group& parent, const Ui& ui)
    : title(addLibraryTitle(parent, ui.screen)), help(addHelpButton(parent, ui.screen)),
      exportButton(addExportIcon(parent, ui.screen, ink)), cancel(addCancel(parent, ui.screen)),
      rename(addIcon(parent, "rename", "fa-pencil-square")),
      duplicate(addIcon(parent, "duplicate", "fa-copy")),
      deleteButton(addDeleteButton(parent, ui.screen)) {
    // Rename and duplicate divide the space between title and cancel into thirds: from 400 to 700
    // they stand at 500 and 600.
    const double left = title.bounds().right;
    const double right = cancel.bounds().left;
    rename.setPosition({std::lerp(left, right, 1.0 / 3), topBarY});
    duplicate.setPosition({std::lerp(left, right, 2.0 / 3), topBarY});

    exportButton.setName("export");
    effects::click(exportButton, ui.runtime.input, exportButton);
    // A tile may lie beneath it, which the same finger must not add to what is deleted.
    deleteButton.swallowInput(deleteButton);
    // Starts in the state for an empty selection, so that a fresh bar offers no action without a
    // model.
    showHideSelectedUI(0);
}

// With none selected, help shows alone beside the title. One model brings all the other controls;
// two or more leave export, cancel and delete, since a name can be given to one model at a time.
void TopBar::showHideSelectedUI(std::size_t selectedCount) {
    help.setVisible(selectedCount == 0);
    for (DisplayObject* control : {&exportButton, &cancel, &deleteButton})
        control->setVisible(selectedCount > 0);
    for (DisplayObject* control : {&rename, &duplicate})
        control->setVisible(selectedCount == 1);
}

} // namespace quibra
