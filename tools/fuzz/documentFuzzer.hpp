// Puts spoilt model files into the library, and by taps opens, draws, runs and saves each. None may
// crash or hang the app or break an invariant, and what is saved must read back whole.
#pragma once

namespace quibra {

// A case's file follows from its number alone. Returns the exit code.
int fuzzDocuments(int firstCase, int caseCount);

} // namespace quibra
