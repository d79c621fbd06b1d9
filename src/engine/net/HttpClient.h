#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SystemHandle.h"
#include "engine/net/HttpRequest.h"

namespace Engine {

// Asynchronous HTTP GETs without threads of our own: the transfers move, and requests complete, only
// inside Poll, which the main client gets called by the frame loop (input phase). Destroying a client
// aborts what it still runs, without raising their events.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client of the running Application, which owns it and polls it every frame.
    static HttpClient& Main();
    // Polls every frame of `app` while this client lives.
    void AttachTo(Application& app);

    // Starts a GET. A file that cannot be opened fails the request at the next Poll.
    std::shared_ptr<HttpRequest> Get(std::string url, HttpGetOptions options = {});
    // Moves the transfers on and completes finished requests. Waits up to `waitMilliseconds` for network
    // activity when there is nothing to do yet (0: never waits).
    void Poll(int waitMilliseconds = 0);
    std::size_t activeCount() const { return _active.size(); }

private:
    friend class HttpRequest;

    void Abort(HttpRequest& request);
    void Finish(HttpRequest& request, bool notify);

    void* _multi = nullptr;
    std::vector<std::shared_ptr<HttpRequest>> _active;
    // Requests that failed before a transfer started; they complete at the next Poll.
    std::vector<std::shared_ptr<HttpRequest>> _failedEarly;
    SystemHandle _poll;
};

}  // namespace Engine
