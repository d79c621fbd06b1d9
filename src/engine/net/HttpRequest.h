#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

class HttpClient;
struct HttpTransfer;

enum class HttpResult { InProgress, Success, NetworkError, HttpError, Aborted };

struct HttpGetOptions {
    // Set: the body goes straight into this file, which is removed again if the request fails or is aborted.
    std::optional<std::filesystem::path> file;
    // Whole request, connection included; 0 waits for ever.
    double timeoutSeconds = 60.0;
    double connectTimeoutSeconds = 10.0;
    // Redirects followed before the request fails with a network error.
    int maxRedirects = 5;
    // A larger body fails the request with a network error before it fills memory or the disk.
    std::uint64_t maxBodyBytes = 64ull * 1024 * 1024;
};

// One GET of an HttpClient. Its state changes, and `completed` is raised, only on the thread that polls
// the client (the main thread), never in between.
class HttpRequest {
public:
    HttpRequest(std::string url, HttpGetOptions options);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    const std::string& url() const { return _url; }
    const HttpGetOptions& options() const { return _options; }
    bool isDone() const { return _result != HttpResult::InProgress; }
    HttpResult result() const { return _result; }
    // No full answer: refused, unreachable, timed out, too many redirects, broken or short transfer, a body
    // above maxBodyBytes.
    bool isNetworkError() const { return _result == HttpResult::NetworkError; }
    // An answer with a status of 400 or more.
    bool isHttpError() const { return _result == HttpResult::HttpError; }
    // The last response's status (0 before there is one).
    long responseCode() const { return _status; }
    // Why it failed ("404 Not Found", "Couldn't connect to server: ..."); empty on success.
    const std::string& error() const { return _error; }
    // Share of the body received, 0..1; 0 while its length is unknown, 1 once done successfully.
    float progress() const;
    std::uint64_t bytesReceived() const { return _received; }
    // The body when no file was given.
    const std::vector<std::uint8_t>& data() const { return _data; }
    std::string text() const { return std::string(_data.begin(), _data.end()); }

    // Stops the transfer, removes a partly written file and completes with HttpResult::Aborted at once.
    // Ignored once done.
    void Abort();

    // Raised once when the request ends, however it ends.
    Event<HttpRequest&> completed;

private:
    friend class HttpClient;
    friend struct HttpTransfer;

    void Complete(HttpResult result, long status, std::string error, bool notify);

    std::string _url;
    HttpGetOptions _options;
    HttpClient* _client = nullptr;
    void* _handle = nullptr;
    HttpResult _result = HttpResult::InProgress;
    long _status = 0;
    std::string _error;
    std::string _statusLine;
    std::uint64_t _received = 0;
    std::uint64_t _expected = 0;
    bool _tooLarge = false;
    std::vector<std::uint8_t> _data;
    std::FILE* _file = nullptr;
    std::string _curlError;
};

}  // namespace Engine
