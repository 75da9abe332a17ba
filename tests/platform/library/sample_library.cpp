/*
 * Exports one function returning 42, which the library tests find and call.
 */
#include "platform/export.h"

VEXA_ENTRY int ANSWER() noexcept {
    return 42;
}
