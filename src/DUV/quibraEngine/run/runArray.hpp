// The elements of one run in the order in which they take their turns, and the phases of a step.
#pragma once

#include <unordered_map>
#include <vector>

namespace quibra {

class Container;
class Model;
class Node;
class Pipe;

class RunArray {
public:
    RunArray() = default;
    explicit RunArray(const Model& model);

    // The containers, then every other node after its inputs.
    const std::vector<Node*>& nodes() const { return nodes_; }
    const std::vector<Container*>& containers() const { return containers_; }
    // The containers, then the pipes, then the auxiliaries.
    std::vector<Node*> graphed() const;

    // Gives every node its first value.
    void initialize();
    // Pours the liquid that the containers start with, if there is room for all of it; else none.
    bool pour(int room);
    // The first half of a step: does the books and sets the liquid moving.
    void moveLiquid();
    // The second half, for which the model's time must be the new one: every node takes its value.
    void finishStep();

    // The end of a run. The pipes give up their liquid, and a little later the containers count it
    // and every node records one more value.
    void emptyInflows();
    void takeLastCount();

private:
    void record();

    std::vector<Node*> nodes_;
    std::vector<Container*> containers_;
    std::vector<Pipe*> pipes_;
    std::vector<Node*> auxiliaries_;
    std::unordered_map<const Container*, std::size_t> placeOf_;
    // By container, between the two halves of a step.
    std::vector<double> expected_;
};

} // namespace quibra
