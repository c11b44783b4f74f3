// A copy of this process in which the app can crash or be killed, and memory to share with it.
#pragma once

#include <sys/mman.h>

#include <functional>
#include <new>
#include <optional>

namespace quibra {

struct ChildsEnd {
    bool succeeded = false;
    std::optional<int> signal;
};

// Waits for it. The child makes its own Toolkit, so the caller must have none. If the work
// throws, the child prints the message and fails.
ChildsEnd runInChildProcess(const std::function<void()>& work);

// Holds a value that a child, once it has been started, reads and writes too.
template <class T>
class SharedMemory {
public:
    SharedMemory() {
        void* memory =
            ::mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        value_ = new (memory) T;
    }
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;
    ~SharedMemory() { ::munmap(value_, sizeof(T)); }

    T& operator*() const { return *value_; }
    T* operator->() const { return value_; }

private:
    T* value_;
};

} // namespace quibra
