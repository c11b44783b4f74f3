// The flows of a model: the container that each end of each pipe is attached to, held once for both
// the pipe and the container. A container's pipes come in the order in which they attached, which
// is the order of its file and of the run.
#pragma once

#include <vector>

namespace quibra {

class Container;
class Pipe;

// The source is the container that a pipe drains, the sink the one that it fills.
enum class FlowEnd { Source, Sink };

class Flows {
public:
    // Null for an end that is free.
    Container* containerOf(const Pipe& pipe, FlowEnd end) const;
    // Those whose `end` this container is.
    std::vector<Pipe*> pipesOf(const Container& container, FlowEnd end) const;

    // Attaches the end of the pipe to the container, letting go of the one that it held; null only
    // lets go. An attach comes after all that are there.
    void link(Pipe& pipe, FlowEnd end, Container* container);

private:
    struct Link {
        Pipe* pipe;
        FlowEnd end;
        Container* container;
    };

    // In the order of attachment.
    std::vector<Link> links_;
};

} // namespace quibra
