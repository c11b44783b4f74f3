// The gestures by which the panels are used.
#pragma once

#include "DUV/quibraEngine/editors/entryField.hpp"
#include "platform/controls/scrollView.hpp"
#include "support/modelTesting.hpp"

namespace quibra {

// By a double tap. A graphical function opens the curve editor.
inline void openEditor(ModelDriver& app, const std::string& title) {
    app.doubleTap(app.pointOn(title));
    app.wait(400ms);
}

inline void closeEditor(ModelDriver& app) {
    app.tap(app.shows("close editor") ? "close editor" : "close curve editor");
    app.wait(300ms);
}

inline ScrollView& propertyList(Rig& app) {
    return dynamic_cast<ScrollView&>(*app.find("property list"));
}

// Scrolls the property editor, if that is open, so that the object lies in the middle.
inline DisplayObject& reveal(Rig& app, const std::string& label) {
    if (app.shows("property list")) {
        ScrollView& list = propertyList(app);
        for (double offset = 0; !app.shows(label) && offset < list.maxOffset() + 50; offset += 50)
            list.scrollTo(offset);
        list.scrollTo(list.offset() + app.centreOf(label).y - list.contentBounds().centre().y);
    }
    app.centreOf(label); // throws when there is none
    return *app.find(label);
}

inline void tapRow(Rig& app, const std::string& label) {
    app.tap(reveal(app, label).contentBounds().centre());
}

// Types over the text of the field with that label, and leaves the edit under way.
inline void typeInto(Rig& app, const std::string& label, std::string_view text) {
    tapRow(app, label + " field");
    app.pressKey({.name = "a", .control = true});
    app.pressKey({.name = "backspace"});
    app.type(text);
}

inline void enter(Rig& app, const std::string& label, std::string_view text) {
    typeInto(app, label, text);
    app.pressKey({.name = "return"});
}

// What the field with that label shows at rest.
inline std::string shownIn(Rig& app, const std::string& label) {
    return dynamic_cast<EntryField&>(reveal(app, label + " field")).text();
}

// The editor of a field that is being typed into.
inline TextEditor& editorIn(Rig& app, const std::string& label) {
    const auto& field = dynamic_cast<Group&>(*app.find(label + " field"));
    return dynamic_cast<TextEditor&>(*field.children().back());
}

inline void reopen(ModelDriver& app) {
    app.goBack();
    app.open();
}

} // namespace quibra
