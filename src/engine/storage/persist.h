#pragma once

/// Where the data folder lies in memory until it is written out, as in a browser, which keeps it in a database.
namespace nursery::persist {

/// Says that files have changed, so that the folder is written out soon and whole. Elsewhere it does nothing.
void changed();

} // namespace nursery::persist
