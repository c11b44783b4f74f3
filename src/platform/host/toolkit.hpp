// Starts Qt, with the embedded fonts and assets, for as long as it lives. A process has one, made
// before any stage or host.
#pragma once

#include <memory>

namespace quibra {

class Toolkit {
public:
    enum class Display { None, Windows };

    // Asked for windows where there is no display, it ends the process with a line that says so.
    explicit Toolkit(Display display);
    ~Toolkit();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace quibra
