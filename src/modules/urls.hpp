// The helpers have moved to the platform, whose desktop host needs them too.
#pragma once

#include "platform/core/urls.hpp"
