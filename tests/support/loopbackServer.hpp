// A real HTTP server on this machine. Like the desktop host's requests, it works only while Qt's
// event loop turns.
#pragma once

#include "platform/host/fileSystem.hpp"

#include <functional>
#include <memory>

namespace quibra {

// Turns Qt's event loop until the condition holds, and tells whether it did in good time.
bool processEventsUntil(const std::function<bool()>& condition);

class LoopbackServer {
public:
    // With a PEM file that holds a certificate and its key, it speaks HTTPS.
    explicit LoopbackServer(const Path& identity = {});
    ~LoopbackServer();

    // As in "http://127.0.0.1:4711".
    std::string address() const;
    void answerWith(int status);
    // From now on connections are refused.
    void shutDown();

    // What each request is answered with; while it is empty, requests are kept waiting.
    std::string response;
    // The head of each request, as it was sent.
    std::vector<std::string> requests;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace quibra
