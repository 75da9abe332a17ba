#pragma once

/// Shows the page about the edition, and then the about box.
void PokazOProgramie();
