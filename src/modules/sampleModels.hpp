// The sample models that come with the app.
#pragma once

namespace quibra {

class AppData;
class Host;

// Copies them into the documents folder on the first launch only. It never replaces a file.
void transferSamples(Host& host, AppData& appData);

} // namespace quibra
