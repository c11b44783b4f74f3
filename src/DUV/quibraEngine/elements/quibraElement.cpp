/*
 * Gives an element its behaviour on the canvas and in the model: taps select or open it, a new
 * title is cleared with the model before it is shown, and deletion runs from unlinking through
 * ending to removal.
 */
#include "DUV/quibraEngine/elements/quibraElement.hpp"

#include "DUV/quibraEngine/model.hpp"

namespace quibra {

QuibraElement::QuibraElement(const ElementContext& context, const ElementRecord& record)
    : context_(context), kind_(record.kind), title_(record.title), description_(record.description),
      visual_(context.visuals.add<Group>()) {
    visual_.setCached(true);
    visual_.onTap(*this, [this](const TapEvent& tap) {
        if (tap.count == 1)
            context_.taps.select(*this);
        else if (tap.count == 2)
            doubleTapResponse();
        return true;
    });
}

bool QuibraElement::updateTitle(const std::string& title) {
    // Keeping its own title succeeds before any other test.
    if (title == title_)
        return true;
    if (hasEnded() || title.empty() || context_.model.checkElementNameConflict(title))
        return false;
    // The model gets the old title along with the new one, so title_ changes only afterwards.
    context_.model.retitle(title_, title);
    title_ = title;
    redrawTitle();
    return true;
}

ElementRecord QuibraElement::getElementData() const {
    return {.kind = kind_, .title = title_, .description = description_};
}

void QuibraElement::doubleTapResponse() {
    context_.taps.open(*this);
}

void QuibraElement::deleteSelf() {
    if (hasEnded())
        return;
    // Links go first, while the element is still alive and in the model.
    unlink();
    end();
    context_.model.remove(*this);
}

void QuibraElement::end() {
    visual_.removeSelf();
    endLife();
}

} // namespace quibra
