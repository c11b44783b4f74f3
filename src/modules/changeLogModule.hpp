// Notices the first launch of a version of the app.
#pragma once

namespace quibra {

class AppData;

namespace changeLogModule {

// Stores the present version number, and tells whether another one, or none, was stored before.
bool showChangeMaybe(AppData& appData);

} // namespace changeLogModule
} // namespace quibra
