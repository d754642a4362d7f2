// The program's resources as the framework looks them up by id: the string table and the
// accelerator tables of app/res. Toolkit-free.
#pragma once

#include "platform/resources.h"

const ResourceProvider& AppResources();
