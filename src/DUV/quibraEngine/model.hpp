// The model that is open: its settings, its time, and its elements, which it owns.
#pragma once

#include "DUV/quibraEngine/document/modelDocument.hpp"
#include "DUV/quibraEngine/elements/quibraElement.hpp"
#include "DUV/quibraEngine/flows.hpp"

#include <memory>
#include <unordered_map>

namespace quibra {

class Graveyard;

class Model : public Owner {
public:
    Model(ModelSettings settings, Graveyard& graveyard);

    // In the order in which they were made.
    const std::vector<std::unique_ptr<QuibraElement>>& elements() const { return elements_; }
    QuibraElement* find(const std::string& title) const;

    // Null also when the element is of another class.
    template <class T>
    T* find(const std::string& title) const {
        return dynamic_cast<T*>(find(title));
    }
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (const auto& element : elements_) {
            if (auto* match = dynamic_cast<T*>(element.get()))
                found.push_back(match);
        }
        return found;
    }

    // Whether a title can't be given: another element bears it, or it stands for an empty slot.
    bool checkElementNameConflict(const std::string& title) const;
    // The kind's name and the first free number, as in "pipe 2".
    std::string freeTitle(Kind kind) const;

    QuibraElement& add(std::unique_ptr<QuibraElement> element);
    // Ends the model and all its elements at once, with no unlinking one by one.
    void end();

    ModelSettings settings;
    Flows flows;
    bool showPolarity = true;
    bool colorByPolarity = true;
    double timeCount = 0;

private:
    friend class QuibraElement;

    void remove(QuibraElement& element);
    void retitle(const std::string& from, const std::string& to);

    Graveyard& graveyard_;
    std::vector<std::unique_ptr<QuibraElement>> elements_;
    std::unordered_map<std::string, QuibraElement*> byTitle_;
};

} // namespace quibra
