/*
 * Answers HTTP requests on loopback with raw bytes looked up by path. One thread accepts
 * connections and replies to them one at a time, while the test sets answers and reads the
 * requests through the same mutex. The destructor stops that thread before it closes what the
 * thread used.
 */
#include "services/test_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace nursery {

TestServer::TestServer() : listener_(::socket(AF_INET, SOCK_STREAM, 0)) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    // The port stays 0, so the system picks a free one, which getsockname() then writes back into
    // place.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    if (::bind(listener_, generic, size) != 0 || ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, generic, &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    port_ = ntohs(place.sin_port);
    thread_ = std::thread(&TestServer::run, this);
}

TestServer::~TestServer() {
    ::shutdown(listener_, SHUT_RDWR);
    // The shutdown makes the waiting accept() fail, which ends run(). Only after the join may
    // silenced_ be read here, as no lock guards it.
    thread_.join();
    ::close(listener_);
    for (const int client : silenced_) ::close(client);
}

std::string TestServer::answer(const std::string& body, int status, const std::string& headers) {
    // The line break after the headers makes the blank line that ends them, even when there are
    // none.
    return fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                       headers, body);
}

void TestServer::serve(const std::string& path, std::string rawAnswer) {
    const std::lock_guard lock(mutex_);
    answers_[path] = std::move(rawAnswer);
}

std::string TestServer::address(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::vector<std::string> TestServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void TestServer::run() {
    for (int client; (client = ::accept(listener_, nullptr, nullptr)) >= 0;) reply(client);
}

void TestServer::reply(int client) {
    std::string request;
    // Reads up to the blank line that ends the headers, or until the client hangs up; a body is
    // not read.
    for (char byte; !request.ends_with("\r\n\r\n") && ::recv(client, &byte, 1, 0) == 1;) request += byte;
    // In "GET /config HTTP/1.1" the path starts at 4 and the next space is at 11, giving the 7
    // characters of "/config".
    const auto start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    std::string bytes;
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(path);
        // Copied under the lock, so that sending does not hold up serve() or requests().
        bytes = answers_.contains(path) ? answers_[path] : answer("Not found", 404);
    }
    if (bytes == silence) {
        silenced_.push_back(client);
        return;
    }
    ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    ::close(client);
}

} // namespace nursery
