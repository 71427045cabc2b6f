#pragma once

namespace nursery::Constants {

/// The result of an ad request.
enum class AdsStatus { NotAvailable, NotInternet, Cancel, Completed };

} // namespace nursery::Constants
