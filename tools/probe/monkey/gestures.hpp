// All that the monkey does, and how much it likes to do each thing where.
#pragma once

namespace quibra {

class Hand;

void makeAnyGesture(Hand& hand);

} // namespace quibra
