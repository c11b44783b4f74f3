// The gestures that blind chance would hardly ever make: those that build a model that can run.
// Each makes do with what is on the screen, and may well miss.
#pragma once

namespace quibra {

class Hand;

void dropTool(Hand& hand);
void drawConnector(Hand& hand);
// Drags a pipe to the wall of a container.
void attachPipe(Hand& hand);
// Selects an element and drags its handle.
void reshapeElement(Hand& hand);
void openElement(Hand& hand);
void deleteElement(Hand& hand);
// Deletes a few operators that lack inputs first.
void playModel(Hand& hand);

} // namespace quibra
