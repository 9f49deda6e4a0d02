// The program's file version, stamped into the executable for the About box to read back.
#include "platform/version_info.h"

LEXIGRID_VERSION_STAMP(LEXIGRID_VERSION_MAJOR, LEXIGRID_VERSION_MINOR, LEXIGRID_VERSION_PATCH,
                       LEXIGRID_VERSION_TWEAK);
