#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nursery {

/// A real HTTP server on loopback that sends whatever bytes it is given, however wrong.
class TestServer {
public:
    /// In place of an answer: keeps the connection open and says nothing.
    static constexpr const char* silence = "(silence)";

    TestServer();
    ~TestServer();

    /// A well-formed answer; each of `headers` ends in "\r\n".
    static std::string answer(const std::string& body, int status = 200, const std::string& headers = "");

    /// Any other path is answered with status 404.
    void serve(const std::string& path, std::string rawAnswer);
    std::string address(const std::string& path) const;
    /// The paths asked for so far.
    std::vector<std::string> requests() const;

private:
    void run();
    void reply(int client);

    int listener_, port_ = 0;
    std::vector<int> silenced_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> answers_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

} // namespace nursery
