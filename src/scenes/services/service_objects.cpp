/*
 * Adds three service objects to a scene, each on a child node of its own.
 */
#include "scenes/services/service_objects.h"

#include "engine/online/deployment.h"
#include "services/promotions/download_zip_resource.h"
#include "services/remote_config/telemo_manager.h"
#include "services/zandle_runtime_manager.h"

namespace nursery {

void addServiceObjects(Node& scene) {
    scene.addChild("ZandleRuntimeManager").add<ZandleRuntimeManager>();
    scene.addChild("TelemoManager").add<TelemoManager>();

    auto& download = scene.addChild("DownloadZipResource").add<DownloadZipResource>();
    // Both addresses come from the current deployment, so another deployment changes where the
    // download looks without a change here.
    download.linkVersion = deployment::current().promotions.versionAddress;
    download.linkResource = deployment::current().promotions.archiveAddress;
}

} // namespace nursery
