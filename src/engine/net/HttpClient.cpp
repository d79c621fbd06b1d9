/*
 * Runs HTTP GETs on curl's multi interface, all from the thread that calls Poll. Get sets up an
 * easy handle, adds it to the shared multi handle and keeps the request in _active. Poll lets curl
 * move the transfers, during which the HttpTransfer callbacks fill the request, then reads curl's
 * finished messages and turns each into a result. Finish is the one way out for a started
 * transfer, whether it ended, was aborted or its client is being destroyed. A request whose file
 * could not be opened has no handle and waits in _failedEarly instead.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr const char* SYSTEM_KEY = "http";

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// Runs curl's global setup once, before this class makes its first multi handle, even when clients
// are created on several threads at once.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The server's reason phrase goes into error texts and logs: cut short (at a UTF-8 boundary) and without
// control characters, which could rewrite a terminal.
constexpr std::size_t MAX_REASON_BYTES = 100;

std::string ErrorText(const std::string& reason) {
    std::string text;
    for (char c : reason) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) text += c;
    }
    if (text.size() <= MAX_REASON_BYTES) return text;
    // text[end] is the first byte left out. While it is a continuation byte the cut would split a
    // character, so it moves back to the lead byte: with a two-byte character at 99 and 100, end
    // goes from 100 to 99 and the character is dropped whole.
    std::size_t end = MAX_REASON_BYTES;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Rounds to the nearest millisecond, so 2.5 becomes 2500. Zero and negative values give 0, which
// curl takes as no limit for the whole transfer but as its own default for connecting.
long Milliseconds(double seconds) { return seconds > 0.0 ? static_cast<long>(seconds * 1000.0 + 0.5) : 0L; }

}  // namespace

// Callbacks of curl, run inside curl_multi_perform (so inside Poll, on the polling thread).
struct HttpTransfer {
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
        auto& request = *static_cast<HttpRequest*>(user);
        const std::size_t bytes = size * count;
        // A body of exactly maxBodyBytes still passes: with a limit of 100 and 90 received, 10
        // more are taken and 20 more are refused. Returning 0 makes curl end the transfer with a
        // write error, and _tooLarge lets Poll tell this case from a failed disk write.
        if (request._received + bytes > request._options.maxBodyBytes) {
            request._tooLarge = true;
            return 0;
        }
        if (request._file != nullptr) {
            if (std::fwrite(data, 1, bytes, request._file) != bytes) return 0;
        } else {
            request._data.insert(request._data.end(), data, data + bytes);
        }
        request._received += bytes;
        return bytes;
    }

    // Keeps the reason phrase of the last status line for the error text; a redirect starts a new response.
    static std::size_t Header(char* data, std::size_t size, std::size_t count, void* user) {
        auto& request = *static_cast<HttpRequest*>(user);
        const std::size_t bytes = size * count;
        std::string line(data, bytes);
        if (line.rfind("HTTP/", 0) == 0) {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
            const auto space = line.find(' ');
            request._statusLine = ErrorText(space == std::string::npos ? line : line.substr(space + 1));
            request._received = 0;
            request._expected = 0;
        }
        return bytes;
    }

    // Only the expected length is taken: the received count comes from Write, which also counts files.
    static int Progress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
        auto& request = *static_cast<HttpRequest*>(user);
        // The total is 0 while the length is unknown; _expected then stays 0, which turns off the
        // short-body check in Poll.
        if (total > 0) request._expected = static_cast<std::uint64_t>(total);
        return 0;
    }
};

HttpClient::HttpClient() {
    InitCurlOnce();
    _multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Quietly: the handlers may belong to a world that is already gone (the main client dies at exit).
    while (!_active.empty()) {
        _active.front()->_result = HttpResult::Aborted;
        _active.front()->_error = "aborted";
        Finish(*_active.front(), false);
    }
    curl_multi_cleanup(Multi(_multi));
}

HttpClient& HttpClient::Main() {
    if (Application::HasCurrent()) return Application::Current().Subsystem<HttpClient>();
    // Without an application nothing polls: this client moves only when Poll is called.
    static HttpClient detached;
    return detached;
}

void HttpClient::AttachTo(Application& app) {
    _poll = app.AddSystem(FramePhase::Input, SYSTEM_KEY, [this] { Poll(); });
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, HttpGetOptions options) {
    auto request = std::make_shared<HttpRequest>(std::move(url), std::move(options));
    if (request->_options.file) {
        request->_file = std::fopen(request->_options.file->c_str(), "wb");
        if (request->_file == nullptr) {
            request->_error = "cannot write " + request->_options.file->string() + ": " + std::strerror(errno);
            // Completing here would raise the event before the caller has the request and can
            // subscribe to it, so the failure waits for Poll.
            _failedEarly.push_back(request);
            return request;
        }
    }
    CURL* easy = curl_easy_init();
    HttpRequest* r = request.get();
    r->_curlError.assign(CURL_ERROR_SIZE, '\0');
    curl_easy_setopt(easy, CURLOPT_URL, r->_url.c_str());
    // Poll gets from a finished handle back to its request through this pointer. It and the
    // callback pointers are raw; the entry in _active keeps the request alive while curl uses
    // them.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, r);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r->_curlError.data());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // Negative values become 0, which refuses every redirect; curl would read -1 as no limit.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(r->_options.maxRedirects, 0)));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(r->_options.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(r->_options.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Quillet");
    // Refused up front when the announced length is too large; the write callback holds the rest to it.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(
                         std::min<std::uint64_t>(r->_options.maxBodyBytes, std::numeric_limits<curl_off_t>::max())));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, r);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::Header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, r);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, r);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    r->_handle = easy;
    r->_client = this;
    curl_multi_add_handle(Multi(_multi), easy);
    _active.push_back(request);
    return request;
}

void HttpClient::Poll(int waitMilliseconds) {
    // The list is swapped out first, because a handler may call Get and add to _failedEarly during
    // the loop; such a request waits for the next Poll. One aborted in the meantime is already
    // done and is skipped.
    for (auto& request : std::exchange(_failedEarly, {}))
        if (!request->isDone()) request->Complete(HttpResult::NetworkError, 0, request->_error, true);
    if (_active.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(_multi), &running);
    // Fewer running than active means that something has finished and its message is waiting, so
    // sleeping would only delay it.
    if (waitMilliseconds > 0 && running == static_cast<int>(_active.size())) {
        curl_multi_poll(Multi(_multi), nullptr, 0, waitMilliseconds, nullptr);
        curl_multi_perform(Multi(_multi), &running);
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        HttpRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        const CURLcode code = message->data.result;
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        request->_status = status;
        // Tested before the general error, since a stop by Write reaches curl as a plain write
        // error.
        if (code == CURLE_FILESIZE_EXCEEDED || request->_tooLarge) {
            request->_error = "the answer is larger than " + std::to_string(request->_options.maxBodyBytes) + " bytes";
            request->_result = HttpResult::NetworkError;
        } else if (code != CURLE_OK) {
            const std::string detail = request->_curlError.c_str();
            request->_error = std::string(curl_easy_strerror(code)) + (detail.empty() ? "" : ": " + detail);
            request->_result = HttpResult::NetworkError;
        } else if (status >= 400) {
            // curl counts an answer of 400 or more as a successful transfer unless told otherwise,
            // so the status is checked here.
            request->_error = request->_statusLine.empty() ? std::to_string(status) : request->_statusLine;
            request->_result = HttpResult::HttpError;
        } else if (request->_expected > 0 && request->_received < request->_expected) {
            // A body cut short is no success, whatever the transfer layer made of it.
            request->_error = "the answer ended after " + std::to_string(request->_received) + " of " +
                              std::to_string(request->_expected) + " bytes";
            request->_result = HttpResult::NetworkError;
        } else {
            request->_result = HttpResult::Success;
        }
        Finish(*request, true);
    }
}

void HttpClient::Abort(HttpRequest& request) {
    request._result = HttpResult::Aborted;
    request._error = "aborted";
    Finish(request, true);
}

void HttpClient::Finish(HttpRequest& request, bool notify) {
    // The easy handle has to leave the multi handle before it is freed. Once it is gone no
    // callback can write to the request's file, so Complete may close it.
    curl_multi_remove_handle(Multi(_multi), static_cast<CURL*>(request._handle));
    curl_easy_cleanup(static_cast<CURL*>(request._handle));
    request._handle = nullptr;
    request._client = nullptr;
    auto it = std::find_if(_active.begin(), _active.end(), [&](const auto& r) { return r.get() == &request; });
    // Held until its handlers ran, even if the caller let go of it.
    std::shared_ptr<HttpRequest> keep = *it;
    // Out of the list before the handlers run, so activeCount no longer includes it and a handler
    // may call Get, which grows the vector.
    _active.erase(it);
    const HttpResult result = request._result;
    request._result = HttpResult::InProgress;
    request.Complete(result, request._status, request._error, notify);
}

}  // namespace Engine
