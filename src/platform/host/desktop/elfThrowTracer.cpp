#include "platform/host/desktop/elfThrowTracer.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <filesystem>
#include <fstream>
#include <link.h>
#include <sstream>

namespace quibra {
namespace {

// By the time an exception is caught, the calls that caused it have been unwound. So they are
// noted as it is thrown, where no object of ours can be reached.
struct ThrowSite {
    std::array<void*, 24> addresses;
    int depth;
};
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
thread_local ThrowSite lastThrow{};

// Templates have names of any length, and a report has to fit into a URL.
constexpr std::size_t longestName = 160;

template <class T>
std::vector<T> readAt(std::istream& file, std::size_t offset, std::size_t bytes) {
    std::vector<T> items(bytes / sizeof(T));
    file.seekg(offset).read(reinterpret_cast<char*>(items.data()), items.size() * sizeof(T));
    return file ? items : std::vector<T>{};
}

// The program's own symbol table. Unlike the loader's, it also names lambdas and local functions.
class ProgramSymbols {
public:
    ProgramSymbols() {
        std::ifstream file("/proc/self/exe", std::ios::binary);
        const auto header = readAt<ElfW(Ehdr)>(file, 0, sizeof(ElfW(Ehdr)));
        if (header.empty())
            return;
        const auto sections =
            readAt<ElfW(Shdr)>(file, header[0].e_shoff, header[0].e_shnum * sizeof(ElfW(Shdr)));
        const auto table = std::ranges::find(sections, SHT_SYMTAB, &ElfW(Shdr)::sh_type);
        if (table == sections.end())
            return;
        const ElfW(Shdr)& names = sections.at(table->sh_link);
        names_ = readAt<char>(file, names.sh_offset, names.sh_size);
        symbols_ = readAt<ElfW(Sym)>(file, table->sh_offset, table->sh_size);
    }

    const char* nameAt(std::uintptr_t offset) const {
        const auto symbol = std::ranges::find_if(symbols_, [&](const ElfW(Sym) & candidate) {
            return offset - candidate.st_value < candidate.st_size;
        });
        return symbol == symbols_.end() ? nullptr : &names_.at(symbol->st_name);
    }

private:
    std::vector<char> names_;
    std::vector<ElfW(Sym)> symbols_;
};

// The function's name; failing that its file and offset, as addr2line takes them.
std::string callerOf(void* returnAddress, const ProgramSymbols& program) {
    // A call that never returns may be the last instruction of its function.
    const char* call = static_cast<char*>(returnAddress) - 1;
    Dl_info info{};
    link_map* object = nullptr;
    if (dladdr1(call, &info, reinterpret_cast<void**>(&object), RTLD_DL_LINKMAP) == 0)
        return "?";
    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(call) - object->l_addr;
    const bool isInProgram = *object->l_name == '\0';
    const char* name = info.dli_sname;
    if (!name && isInProgram)
        name = program.nameAt(offset);
    if (name)
        return demangled(name).substr(0, longestName);
    std::ostringstream place;
    place << std::filesystem::path(info.dli_fname).filename().string() << "+0x" << std::hex
          << offset;
    return place.str();
}

} // namespace

std::vector<std::string> ElfThrowTracer::callsOfLastThrow() const {
    const ProgramSymbols program;
    std::vector<std::string> calls;
    // The first frame is the one that took the note.
    for (int frame = 1; frame < lastThrow.depth; ++frame)
        calls.push_back(callerOf(lastThrow.addresses[frame], program));
    return calls;
}

} // namespace quibra

// Stands in front of the C++ runtime's function of this name, through which every throw goes, also
// those of the standard library. It is linked into every program whose host holds a tracer, since
// the tracer is defined beside it.
extern "C" void __cxxabiv1::__cxa_throw(void* exception, std::type_info* type,
                                        void (*destroy)(void*)) {
    auto& [addresses, depth] = quibra::lastThrow;
    depth = backtrace(addresses.data(), addresses.size());
    reinterpret_cast<decltype(&__cxa_throw)>(dlsym(RTLD_NEXT, "__cxa_throw"))(exception, type,
                                                                              destroy);
    std::abort();
}
