// Removes the liquid that a run has no more use for.
#pragma once

#include <vector>

namespace quibra {

class Canvas;
class Container;
class FluidInfra;

void destroyParticles(FluidInfra& fluidInfra);

// Removes what has fallen or flown well clear of both the model and the screen.
void cullParticles(Canvas& canvas);

// Removes the positive liquid that lies in no container.
void clearAllButContainers(FluidInfra& fluidInfra, const std::vector<Container*>& containers);

} // namespace quibra
