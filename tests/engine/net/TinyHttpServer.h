/*
 * Answers HTTP requests on the loopback interface from a table of routes, for tests of network
 * code. The constructor opens the socket and starts an accepting thread, which hands each
 * connection to a thread of its own; that thread reads one request, copies its route and closes
 * the connection after the answer. One mutex guards routes, counters, flags and the list of
 * threads, but it is not held while sending, so a slow client does not block the others.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace NetTest {

// A small HTTP/1.1 server on 127.0.0.1 (a free port) with canned answers, one thread per connection.
// A route may stall after part of its body until Release() (or the server stops), so tests can look
// at a transfer in the middle without timing anything.
class TinyHttpServer {
public:
    struct Response {
        int status = 200;
        std::string reason = "OK";
        std::string body;
        std::vector<std::string> headers;
        // Number of body bytes sent before the wait; 0 sends the head and holds back the whole
        // body.
        std::optional<std::size_t> stallAfter;
        // The Content-Length sent: none sends the body's size, an empty text sends no length (the body
        // then ends with the connection), anything else is sent as it is, true or not.
        std::optional<std::string> contentLength;
    };

    TinyHttpServer() {
        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one, which getsockname reads back below; servers
        // running side by side do not collide.
        address.sin_port = 0;
        ::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_listen, 16);
        socklen_t length = sizeof address;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _acceptor = std::thread([this] { AcceptLoop(); });
    }

    ~TinyHttpServer() {
        {
            // The flag changes under the mutex so that a thread between testing it and going to
            // sleep cannot miss the wake-up.
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _released.notify_all();
        // Wakes the blocked accept().
        ::shutdown(_listen, SHUT_RDWR);
        // Only the accepting thread adds connections, so once it has ended the list is final and
        // can be walked without the lock. Holding the mutex while joining would deadlock, since
        // the connection threads need it.
        _acceptor.join();
        ::close(_listen);
        for (std::thread& t : _connections) t.join();
    }

    TinyHttpServer(const TinyHttpServer&) = delete;
    TinyHttpServer& operator=(const TinyHttpServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    // Replaces an earlier route of the same path. Requests already being answered keep their own
    // copy.
    void Route(const std::string& path, Response response) {
        std::lock_guard lock(_mutex);
        _routes[path] = std::move(response);
    }
    // Lets every stalled response send the rest of its body.
    void Release() {
        {
            std::lock_guard lock(_mutex);
            // Stays set, so responses that reach their stall later do not wait either.
            _release = true;
        }
        _released.notify_all();
    }
    int requests(const std::string& path) {
        std::lock_guard lock(_mutex);
        // Unrouted paths are counted too; a path never requested gives 0.
        return _counts[path];
    }

    // A port on 127.0.0.1 where nothing listens: bound once, then closed again.
    static int ClosedPort() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(s);
        return ntohs(address.sin_port);
    }

private:
    void AcceptLoop() {
        for (;;) {
            const int client = ::accept(_listen, nullptr, nullptr);
            // The shutdown in the destructor makes accept fail, which ends the loop.
            if (client < 0) return;
            std::lock_guard lock(_mutex);
            // A connection that arrives while the server stops is closed here instead of getting a
            // thread.
            if (_stopping) {
                ::close(client);
                return;
            }
            _connections.emplace_back([this, client] { Serve(client); });
        }
    }

    void Serve(int client) {
        std::string request;
        char buffer[2048];
        // The end of the head may be split over two reads, so the whole text so far is searched,
        // not just the new piece. A request body is not waited for.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // For "GET /a HTTP/1.1" the first space is at 3, so the path starts at 4 and runs to the
        // space at 6: "/a".
        const auto start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        Response response;
        {
            std::lock_guard lock(_mutex);
            ++_counts[path];
            auto found = _routes.find(path);
            if (found != _routes.end())
                response = found->second;
            else
                response = Response{404, "Not Found", "nicht da", {}, {}, {}};
        }
        std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason + "\r\n";
        for (const std::string& h : response.headers) head += h + "\r\n";
        const std::string length = response.contentLength.value_or(std::to_string(response.body.size()));
        if (!length.empty()) head += "Content-Length: " + length + "\r\n";
        head += "Connection: close\r\n\r\n";
        // With a body of 10 bytes and a stall after 4, the head and 4 bytes go out first, and the
        // other 6 follow after the wait. Without a stall the whole body goes out here.
        const std::size_t first = response.stallAfter.value_or(response.body.size());
        bool ok = Send(client, head + response.body.substr(0, first));
        if (ok && first < response.body.size()) {
            std::unique_lock lock(_mutex);
            _released.wait(lock, [this] { return _release || _stopping; });
            // When the server stops, the rest is dropped and the client sees the connection end
            // early.
            ok = !_stopping;
        }
        if (ok) Send(client, response.body.substr(first));
        ::close(client);
    }

    static bool Send(int client, const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            // send may accept only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client
            // that has hung up into an error result; otherwise SIGPIPE would end the test process.
            const ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    int _listen = -1;
    int _port = 0;
    std::thread _acceptor;
    std::vector<std::thread> _connections;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _release = false;
    bool _stopping = false;
    std::map<std::string, Response> _routes;
    std::map<std::string, int> _counts;
};

}  // namespace NetTest
