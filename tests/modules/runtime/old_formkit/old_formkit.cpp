#include "platform/export.h"
#include "platform/message_box.h"

// Stands in for a FORMKIT4 of another version.

VEXA_ENTRY int WERSJA() noexcept {
    return qEnvironmentVariableIntValue("VEXA_TEST_FORMKIT_VERSION");
}

VEXA_ENTRY void ZAKONCZ() noexcept {
    platform::ShowInformation("bound");
}
