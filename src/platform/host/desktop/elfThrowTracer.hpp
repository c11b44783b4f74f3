// The calls that led to a throw, as a Linux program can tell them: each throw notes the stack as it
// goes through the C++ runtime, and the names come from the loader and from the program's own
// symbol table. A host that holds one also brings the note into the program.
#pragma once

#include "platform/core/throwTracer.hpp"

namespace quibra {

class ElfThrowTracer final : public ThrowTracer {
public:
    std::vector<std::string> callsOfLastThrow() const override;
};

} // namespace quibra
