// Makes the titles and links of a document's records sound.
#pragma once

#include "DUV/quibraEngine/document/records.hpp"

namespace quibra {

// Gives a title to each record that has none. Drops records whose title is taken, and links that
// lead nowhere, to the wrong kind, to a full element or round in a circle. Each node's factors are
// then exactly the origins of its connectors. Tells whether anything was dropped.
bool dropWhatCannotStand(std::vector<ElementRecord>& records);

} // namespace quibra
