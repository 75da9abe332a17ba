#pragma once

#include "modules/runtime/opis/opis.h"

#include <QByteArray>

/// A form has boards when its description marks a tab.
bool OpisMaPlansze(const opis::tFormularz& formularz);

/// The stream of contract/strumien_plansz.h, with a control for every field; empty for a form without boards.
QByteArray ZbudujPlansze(const opis::tFormularz& formularz);
