// What the monkey has reached so far. One that only ever tapped the library would prove nothing.
#pragma once

#include "platform/core/lifetime.hpp"

#include <map>
#include <set>
#include <string>

namespace quibra {

class Driver;
class Model;
class QuibraElement;

class Coverage {
public:
    // Looks at the app, after a gesture.
    void note(Driver& driver);

    // In one line.
    std::string summary() const;

private:
    void noteModel(const Model& model);

    std::set<std::string, std::less<>> seen_;
    std::map<std::string, int> counts_;
    std::string lastScene_;
    // Of the open model at the last look: what has come since was made by a gesture.
    Handle<const Model> lastModel_;
    std::set<const QuibraElement*> lastElements_; // only compared
    int lastHeldEnds_ = 0;
};

} // namespace quibra
