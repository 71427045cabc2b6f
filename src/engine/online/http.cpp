#include "engine/online/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>

namespace nursery::http {
namespace {

constexpr long connectSeconds = 15;
constexpr long silentSeconds = 30;
constexpr long mostRedirects = 5;

/// Collects a body up to its limit.
struct Sink {
    std::size_t limit;
    std::string bytes;

    static std::size_t receive(char* data, std::size_t, std::size_t length, void* self) {
        auto& sink = *static_cast<Sink*>(self);
        if (length > sink.limit - sink.bytes.size()) return 0;
        sink.bytes.append(data, length);
        return length;
    }
};

void configure(CURL* transfer, const std::string& address, const Limits& limits, Sink& sink) {
    curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    // A secure address never leads on to an insecure one.
    const bool isSecure = curl_strnequal(address.c_str(), "https:", 6) != 0;
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, connectSeconds);
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_LOW_SPEED_TIME, silentSeconds);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, long(limits.time.count()));
    curl_easy_setopt(transfer, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.bytes));
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Quitting does not wait for a name look-up that hangs.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &Sink::receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &sink);
}

/// Runs a transfer to its end, or until `stop` is asked for.
CURLcode perform(CURL* transfer, const StopToken& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
    if (!driver || curl_multi_add_handle(driver.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
    for (int running = 1; running > 0 && !stop.stop_requested();) {
        if (curl_multi_perform(driver.get(), &running) != CURLM_OK) break;
        if (running > 0) curl_multi_poll(driver.get(), nullptr, 0, 20, nullptr);
    }
    int queued = 0;
    const CURLMsg* ending = curl_multi_info_read(driver.get(), &queued);
    const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), transfer);
    return result;
}

Response get(const std::string& address, const Limits& limits, const StopToken& stop) {
    if (address.empty()) return {.error = "no address"};
    static const bool isReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(isReady ? curl_easy_init() : nullptr,
                                                                       curl_easy_cleanup);
    if (!transfer) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

    Sink sink{limits.bytes};
    configure(transfer.get(), address, limits, sink);
    const CURLcode result = perform(transfer.get(), stop);

    Response response;
    curl_off_t retryAfter = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_getinfo(transfer.get(), CURLINFO_RETRY_AFTER, &retryAfter);
    response.retryAfter = std::chrono::seconds(std::clamp<curl_off_t>(retryAfter, 0, 24 * 3600));
    if (result != CURLE_OK)
        response.error = curl_easy_strerror(result);
    else if (response.status != 200)
        response.error = fmt::format("HTTP status {}", response.status);
    else
        response.body = std::move(sink.bytes);
    return response;
}

} // namespace

Job<Response> download(std::string address, Limits limits) {
    return Job<Response>(
        [address = std::move(address), limits](const StopToken& stop) { return get(address, limits, stop); });
}

} // namespace nursery::http
