/*
 * Copies the bundled model files into the documents folder, then sets a flag that makes later
 * calls return at once.
 */
#include "modules/sampleModels.hpp"

#include "modules/appData.hpp"
#include "modules/modelNames.hpp"
#include "platform/core/assets.hpp"
#include "platform/host/host.hpp"

namespace quibra {

void transferSamples(Host& host, AppData& appData) {
    if (appData.isSet(AppFlag::TransferredSamples))
        return;
    for (const std::string& asset : listAssets("sampleModels")) {
        const Path target = host.documentsFolder() / Path(asset).filename();
        if (!asset.ends_with(modelSuffix) || host.files().exists(target))
            continue;
        if (!host.files().create(target, readAsset(asset).value()))
            host.showAlert({"file saving prob", "no dest file "}, {});
    }
    // Set even if a copy failed, so no sample is tried again and those the user deletes do not
    // come back.
    appData.set(AppFlag::TransferredSamples);
}

} // namespace quibra
