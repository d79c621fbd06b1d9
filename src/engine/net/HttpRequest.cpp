/*
 * Keeps the state of one GET and ends it: Abort goes through the client while a transfer runs and
 * straight to Complete otherwise, and Complete settles the result and the file before it tells the
 * handlers.
 */
#include "engine/net/HttpRequest.h"

#include <system_error>

#include "engine/net/HttpClient.h"

namespace Engine {

HttpRequest::HttpRequest(std::string url, HttpGetOptions options)
    : _url(std::move(url)), _options(std::move(options)) {}

HttpRequest::~HttpRequest() {
    if (_file != nullptr) std::fclose(_file);
}

float HttpRequest::progress() const {
    if (_result == HttpResult::Success) return 1.0f;
    if (_expected == 0) return 0.0f;
    // With 512 of 2048 bytes received this gives 0.25.
    const double share = static_cast<double>(_received) / static_cast<double>(_expected);
    return share >= 1.0 ? 1.0f : static_cast<float>(share);
}

void HttpRequest::Abort() {
    if (isDone()) return;
    if (_client != nullptr)
        _client->Abort(*this);
    else
        Complete(HttpResult::Aborted, _status, "aborted", true);
}

void HttpRequest::Complete(HttpResult result, long status, std::string error, bool notify) {
    _result = result;
    _status = status;
    _error = std::move(error);
    if (_file != nullptr) {
        // Closing flushes what is still buffered, and some platforms refuse to remove an open
        // file.
        std::fclose(_file);
        _file = nullptr;
    }
    if (result != HttpResult::Success && _options.file) {
        std::error_code ignored;
        std::filesystem::remove(*_options.file, ignored);
    }
    if (notify) completed.Invoke(*this);
}

}  // namespace Engine
