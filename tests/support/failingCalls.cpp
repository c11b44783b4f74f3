// Preloaded into the real program, fails one of its file calls as an I/O error would: the n-th
// call that names a path within a folder. Of the calls that open, look at or list a path, whoever
// makes them (the program, the standard library or Qt).
//   QUIBRA_FAIL_WITHIN  the folder, by an absolute path
//   QUIBRA_FAIL_CALL    n, counted from 1; none fails without it
//   QUIBRA_CALL_COUNT   a file into which the number of such calls is written at the exit
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Plan {
    std::string_view folder;
    long failing = 0;
    std::atomic<long> calls = 0;

    Plan() {
        if (const char* within = std::getenv("QUIBRA_FAIL_WITHIN"))
            folder = within;
        if (const char* call = std::getenv("QUIBRA_FAIL_CALL"))
            failing = std::strtol(call, nullptr, 10);
    }
};

// Never destroyed, since calls come until the very end of the process. The one thing that this
// library keeps.
Plan& plan() {
    static Plan& thePlan = *new Plan; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
    return thePlan;
}

[[gnu::destructor]] void writeCount() {
    const char* countFile = std::getenv("QUIBRA_CALL_COUNT");
    if (countFile == nullptr)
        return;
    if (std::FILE* file = std::fopen(countFile, "we")) {
        std::fprintf(file, "%ld\n", plan().calls.load());
        std::fclose(file);
    }
}

// Whether this call fails; it has then set errno.
bool fails(const char* path) {
    const std::string_view folder = plan().folder;
    if (folder.empty() || path == nullptr ||
        std::string_view(path).substr(0, folder.size()) != folder)
        return false;
    if (++plan().calls != plan().failing)
        return false;
    errno = EIO;
    return true;
}

// Looked up at every call, which is cheap beside the call itself.
template <class Function>
Function* next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

mode_t modeOf(int flags, va_list& arguments) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t)
                                                                      : 0;
}

} // namespace

extern "C" {

int stat(const char* path, struct stat* status) {
    auto* const real = next<int(const char*, struct stat*)>("stat");
    return fails(path) ? -1 : real(path, status);
}

int lstat(const char* path, struct stat* status) {
    auto* const real = next<int(const char*, struct stat*)>("lstat");
    return fails(path) ? -1 : real(path, status);
}

int stat64(const char* path, struct stat64* status) {
    auto* const real = next<int(const char*, struct stat64*)>("stat64");
    return fails(path) ? -1 : real(path, status);
}

int lstat64(const char* path, struct stat64* status) {
    auto* const real = next<int(const char*, struct stat64*)>("lstat64");
    return fails(path) ? -1 : real(path, status);
}

int fstatat(int folder, const char* path, struct stat* status, int flags) {
    auto* const real = next<int(int, const char*, struct stat*, int)>("fstatat");
    return fails(path) ? -1 : real(folder, path, status, flags);
}

int statx(int folder, const char* path, int flags, unsigned int mask, struct statx* status) {
    auto* const real = next<int(int, const char*, int, unsigned int, struct statx*)>("statx");
    return fails(path) ? -1 : real(folder, path, flags, mask, status);
}

int access(const char* path, int mode) {
    auto* const real = next<int(const char*, int)>("access");
    return fails(path) ? -1 : real(path, mode);
}

int open(const char* path, int flags, ...) {
    auto* const real = next<int(const char*, int, ...)>("open");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return fails(path) ? -1 : real(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    auto* const real = next<int(const char*, int, ...)>("open64");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return fails(path) ? -1 : real(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    auto* const real = next<int(int, const char*, int, ...)>("openat");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return fails(path) ? -1 : real(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    auto* const real = next<int(int, const char*, int, ...)>("openat64");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return fails(path) ? -1 : real(folder, path, flags, mode);
}

DIR* opendir(const char* path) {
    auto* const real = next<DIR*(const char*)>("opendir");
    return fails(path) ? nullptr : real(path);
}

} // extern "C"
