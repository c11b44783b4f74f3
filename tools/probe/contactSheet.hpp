// Every picture of the assets on one page, to judge them as a family.
#pragma once

namespace quibra {

class Rig;

// Covers the rig's stage with the pictures, each on light and on dark above its name.
void layOutContactSheet(Rig& rig);

} // namespace quibra
