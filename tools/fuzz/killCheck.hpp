// Kills the app with SIGKILL while it writes the open model. The file must then be the old model or
// the new one, whole, and nothing else may look like a model.
#pragma once

namespace quibra {

// Goes on until that many kills have come in mid-write. Returns the exit code.
int killInMidSave(int killCount);

} // namespace quibra
