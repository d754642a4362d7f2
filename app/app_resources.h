// The program's resources as the framework looks them up by id: strings, accelerators, menu,
// toolbar, icon and dialog, answered from the tables of app/res. Toolkit-free.
#pragma once

#include "platform/resources.h"

const ResourceProvider& AppResources();
