#pragma once

class TFormularz;

/// The payment slip offered at start: filled in from the settings, calculated and not marked as changed.
/// Null when the slip's module is not installed.
TFormularz* UtworzPrzelewStartowy();
