#include "engine/online/http.h"

namespace nursery::http {

// The browser build carries no client of its own: a page that played online would have to name its servers in its
// content security policy. Every download fails at once, as one without an address does.
Job<Response> download(std::string address, Limits) {
    return Job<Response>([address = std::move(address)](const StopToken&) {
        return Response{.error = address.empty() ? "no address" : "the browser build does not go online"};
    });
}

} // namespace nursery::http
