// What every element of a model is: a titled thing on the canvas that can be selected, opened in
// the property editor, written to a record and deleted.
#pragma once

#include "DUV/quibraEngine/document/records.hpp"
#include "DUV/quibraEngine/elements/elementContext.hpp"
#include "platform/display/group.hpp"

namespace quibra {

enum class Highlight { Good, Bad };

constexpr Color errorRed = Color::hex(0xD50000);

class QuibraElement : public Owner {
public:
    virtual ~QuibraElement() = default;

    Kind kind() const { return kind_; }
    const std::string& title() const { return title_; }
    // Refuses an empty title and one that is taken, and tells whether the element now bears it.
    bool updateTitle(const std::string& title);
    const std::optional<std::string>& description() const { return description_; }
    void setDescription(std::optional<std::string> text) { description_ = std::move(text); }

    // The group on the canvas that holds all that is seen of the element.
    Group& visual() const { return visual_; }
    // The centre, in model coordinates.
    virtual Point position() const = 0;

    // False for a connector that is still being drawn, which no document holds.
    virtual bool isFinished() const { return true; }
    virtual ElementRecord getElementData() const;

    // Called by the canvas when the element becomes, and ceases to be, the selection.
    virtual void showHandles() {}
    virtual void hideHandles() {}
    virtual void doubleTapResponse();
    // Called by the canvas once it has made the element where a finger dropped or tapped it.
    virtual void comeToRest() {}
    virtual void highlight(Highlight mode) = 0;

    // Undoes the element's links, takes it out of the model and ends all that it owns. Its memory
    // stays until the event in progress is over.
    void deleteSelf();

protected:
    QuibraElement(const ElementContext& context, const ElementRecord& record);

    const ElementContext& context() const { return context_; }

    // The first step of deleteSelf: let go of the other elements.
    virtual void unlink() = 0;
    // The element's end, alone or with its model. A kind that has put something outside its visual,
    // such as walls, takes it away here.
    virtual void end();
    virtual void redrawTitle() {}

private:
    friend class Model;

    ElementContext context_;
    Kind kind_;
    std::string title_;
    std::optional<std::string> description_;
    Group& visual_;
};

} // namespace quibra
