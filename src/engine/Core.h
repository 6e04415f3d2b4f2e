#pragma once

// What nearly every component's source needs. Headers should include only what they use.

#include "engine/core/EventList.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/core/Scenes.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/storage/Prefs.h"
