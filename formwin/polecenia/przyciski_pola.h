#pragma once

class TOknoFormularza;

/// Gives the window's editor its buttons, which stand from right to left in the order of adding.
void DodajPrzyciskiPola(TOknoFormularza& okno);
