#pragma once

/// Marks what the platform library offers; everything else in every library is hidden.
#define PLATFORM_API __attribute__((visibility("default")))

/// Marks an entry of one of our libraries. Its name is upper case, see platform::Library::Find.
#define VEXA_ENTRY extern "C" __attribute__((visibility("default")))
