// The HTTP client against a hostile server on the loopback: whatever bytes it answers with, the request
// ends, holds at most its body limit and reports a printable error.
#include "engine/net/HttpClient.h"

#include "FuzzSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr std::uint64_t BODY_LIMIT = 4096;

// Answers every connection with the current input, then closes it.
class HostileServer {
public:
    // The port stays 0 from the zeroed address, so the system picks a free one; getsockname then
    // reads it back for the URL. Several fuzzers can thus run side by side.
    HostileServer() {
        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(_listen, 8) != 0)
            std::abort();
        socklen_t length = sizeof address;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length);
        _url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/daten";
        // The detached thread uses this object until the process ends, so the server must never be
        // destroyed.
        std::thread([this] { Serve(); }).detach();
    }

    const std::string& url() const { return _url; }
    void SetAnswer(std::string_view answer) {
        std::lock_guard lock(_mutex);
        _answer.assign(answer);
    }

private:
    // Serves one connection at a time: reads up to the blank line that ends the request headers,
    // sends the answer and closes.
    void Serve() {
        for (;;) {
            const int client = ::accept(_listen, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            std::string answer;
            {
                // Copies the answer under the lock and sends it afterwards, so a slow client
                // cannot block SetAnswer.
                std::lock_guard lock(_mutex);
                answer = _answer;
            }
            for (std::size_t sent = 0; sent < answer.size();) {
                // A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a
                // client that hung up early into an error return instead of a signal that would
                // kill the process.
                const ssize_t n = ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            ::close(client);
        }
    }

    int _listen = -1;
    std::string _url;
    std::mutex _mutex;
    std::string _answer;
};

// Created once in the initialiser and not deleted, as the server's thread keeps running.
HostileServer* server = nullptr;
Engine::HttpClient* client = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    // Only the loopback: no proxy from the environment.
    for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(name);
    server = new HostileServer();
    client = new Engine::HttpClient();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Set before the request starts, so the server answers with this input and not the previous
    // one.
    server->SetAnswer(Fuzz::Text(data, size));
    Engine::HttpGetOptions options;
    // A redirect could point anywhere; the server answers on the loopback only.
    options.maxRedirects = 0;
    // Bounds an input whose answer never completes the response; the polling loop relies on the
    // request finishing.
    options.timeoutSeconds = 2.0;
    options.maxBodyBytes = BODY_LIMIT;
    auto request = client->Get(server->url(), options);
    while (!request->isDone()) client->Poll(10);
    // A body of exactly 4096 bytes is still allowed.
    if (request->data().size() > BODY_LIMIT) std::abort();
    if (request->isHttpError()) {
        const std::string& error = request->error();
        // Control characters fail the check. Taking each byte as unsigned keeps UTF-8 bytes from
        // 0x80 up from counting as negative and so as below 0x20.
        if (std::any_of(error.begin(), error.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
            std::abort();
    }
    return 0;
}
