/*
 * Fetches one address into memory on a job's thread, using a libcurl that is loaded at run time.
 * The job calls get, which sets up a transfer, drives it with perform and turns the outcome into a
 * Response. The body gathers in a Sink on the stack of get, which therefore has to outlive the
 * transfer's run. Failures come back as text in the Response, and a stop request ends the transfer
 * early.
 */
#include "engine/online/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "engine/base/shared_library.h"

namespace nursery::http {
namespace {

constexpr long connectSeconds = 15;
constexpr long silentSeconds = 30;
constexpr long mostRedirects = 5;

// The functions of libcurl that downloads call.
// clang-format off
#define NURSERY_CURL_FUNCTIONS(X)                                                                                  \
    X(global_init) X(easy_init) X(easy_setopt) X(easy_getinfo) X(easy_strerror) X(easy_cleanup) X(strnequal)      \
    X(multi_init) X(multi_add_handle) X(multi_perform) X(multi_poll) X(multi_info_read) X(multi_remove_handle)     \
    X(multi_cleanup)
// clang-format on

/// libcurl, which the first download loads: without a deployment file there is none, and the library with all that
/// it stands on would take some 4 MiB of memory for nothing.
struct Curl : SharedLibrary {
// Each entry becomes a pointer with the type of the real function, so easy_init has the type of
// curl_easy_init and calls stay type-checked.
#define NURSERY_DECLARE(name) decltype(&::curl_##name) name = nullptr;
    NURSERY_CURL_FUNCTIONS(NURSERY_DECLARE)
#undef NURSERY_DECLARE

    Curl() : SharedLibrary(NURSERY_LIBCURL) {
#define NURSERY_FIND(name) find(name, "curl_" #name);
        NURSERY_CURL_FUNCTIONS(NURSERY_FIND)
#undef NURSERY_FIND
        if (fault().empty() && global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) setFault("libcurl cannot be started");
    }
};

/// Loads the library on the first call, from whichever thread makes it.
const Curl& curl() {
    // A static local is built once even if several threads arrive together. A failed load is kept
    // as well: later downloads report the same fault and do not try again.
    static const Curl loaded;
    return loaded;
}

/// Collects a body up to its limit.
struct Sink {
    std::size_t limit;
    std::string bytes;

    static std::size_t receive(char* data, std::size_t, std::size_t length, void* self) {
        auto& sink = *static_cast<Sink*>(self);
        // Compares with the room left, which cannot overflow as a sum could. With a limit of 65536
        // and 65000 bytes held, 536 more fit; for 537 it returns 0, and libcurl ends the transfer
        // with a write error because the count differs from the length.
        if (length > sink.limit - sink.bytes.size()) return 0;
        sink.bytes.append(data, length);
        return length;
    }
};

void configure(CURL* transfer, const std::string& address, const Limits& limits, Sink& sink) {
    const auto setOption = curl().easy_setopt;
    setOption(transfer, CURLOPT_URL, address.c_str());
    setOption(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    // A secure address never leads on to an insecure one.
    const bool isSecure = curl().strnequal(address.c_str(), "https:", 6) != 0;
    setOption(transfer, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
    setOption(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    setOption(transfer, CURLOPT_MAXREDIRS, mostRedirects);
    setOption(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    setOption(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    setOption(transfer, CURLOPT_CONNECTTIMEOUT, connectSeconds);
    // Gives up when less than 1 byte a second arrives for silentSeconds, so a stalled server is
    // dropped before the whole time limit is used up.
    setOption(transfer, CURLOPT_LOW_SPEED_LIMIT, 1L);
    setOption(transfer, CURLOPT_LOW_SPEED_TIME, silentSeconds);
    // Covers the whole transfer, redirects included. To libcurl a time of 0 means no limit.
    setOption(transfer, CURLOPT_TIMEOUT_MS, long(limits.time.count()));
    // Turns down a body whose announced size is too large before it is read. A server need not
    // announce one, so Sink counts the bytes as well.
    setOption(transfer, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.bytes));
    // Keeps libcurl from using signals for its timeouts, since they would act on the whole process
    // while this runs on a thread of its own.
    setOption(transfer, CURLOPT_NOSIGNAL, 1L);
    // Quitting does not wait for a name look-up that hangs.
    setOption(transfer, CURLOPT_QUICK_EXIT, 1L);
    setOption(transfer, CURLOPT_WRITEFUNCTION, &Sink::receive);
    setOption(transfer, CURLOPT_WRITEDATA, &sink);
}

/// Runs a transfer to its end, or until `stop` is asked for.
CURLcode perform(CURL* transfer, const StopToken& stop) {
    const Curl& library = curl();
    const std::unique_ptr<CURLM, decltype(library.multi_cleanup)> driver(library.multi_init(), library.multi_cleanup);
    if (!driver || library.multi_add_handle(driver.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
    // Starts at 1 so that the transfer is driven at least once, unless a stop has already been
    // asked for. The wait below lasts at most 20 ms, so a stop is noticed soon even when no data
    // arrives.
    for (int running = 1; running > 0 && !stop.stop_requested();) {
        if (library.multi_perform(driver.get(), &running) != CURLM_OK) break;
        if (running > 0) library.multi_poll(driver.get(), nullptr, 0, 20, nullptr);
    }
    int queued = 0;
    const CURLMsg* ending = library.multi_info_read(driver.get(), &queued);
    // No message means that the transfer did not finish, because of a stop or a failed call, and
    // that is reported as aborted. The result is copied out here because the message does not
    // outlive the removal of the handle.
    const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    library.multi_remove_handle(driver.get(), transfer);
    return result;
}

Response get(const std::string& address, const Limits& limits, const StopToken& stop) {
    if (address.empty()) return {.error = "no address"};
    const Curl& library = curl();
    if (!library.fault().empty()) return {.error = library.fault()};
    const std::unique_ptr<CURL, decltype(library.easy_cleanup)> transfer(library.easy_init(), library.easy_cleanup);
    if (!transfer) return {.error = library.easy_strerror(CURLE_FAILED_INIT)};

    Sink sink{limits.bytes};
    configure(transfer.get(), address, limits, sink);
    const CURLcode result = perform(transfer.get(), stop);

    Response response;
    curl_off_t retryAfter = 0;
    // Status and waiting time are read even after a failure, so that a caller can tell a busy
    // server from other errors.
    library.easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &response.status);
    library.easy_getinfo(transfer.get(), CURLINFO_RETRY_AFTER, &retryAfter);
    // Keeps the server's wish between none and one day: a request for 100000 seconds becomes
    // 86400.
    response.retryAfter = std::chrono::seconds(std::clamp<curl_off_t>(retryAfter, 0, 24 * 3600));
    if (result != CURLE_OK)
        response.error = library.easy_strerror(result);
    else if (response.status != 200)
        response.error = fmt::format("HTTP status {}", response.status);
    else
        response.body = std::move(sink.bytes);
    return response;
}

} // namespace

Job<Response> download(std::string address, Limits limits) {
    // The job holds its own copy of the address and limits, so it does not depend on the caller's
    // variables.
    return Job<Response>(
        [address = std::move(address), limits](const StopToken& stop) { return get(address, limits, stop); });
}

} // namespace nursery::http
