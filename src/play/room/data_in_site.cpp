/*
 * Finds a toy's reaction by id; the first match wins, and an empty list makes the fallback throw.
 */
#include "play/room/data_in_site.h"

#include "engine/base/log.h"

namespace nursery {

const DataInSiteScene& DataInSiteScenes::FindItem(int id) const {
    for (const DataInSiteScene& record : data)
        if (record.id == id) return record;
    logger::debug("Not found item in site id={}", id);
    return data.at(0);
}

} // namespace nursery
