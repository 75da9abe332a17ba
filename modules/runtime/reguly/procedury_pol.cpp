/*
 * Small services for field procedures: a warning box, a help request and a call by name into
 * CALCDED1.
 */
#include "modules/runtime/reguly/procedury_pol.h"

#include "modules/runtime/dostep/uslugi.h"
#include "platform/message_box.h"

void PokazUwage(const QString& tekst) {
    platform::ShowMessage({.Text = tekst, .Caption = "UWAGA !"});
}

void PokazPomocPola(const ParametryProceduryPola& parametry) {
    // The command is a constant, a blank and the field's number.
    parametry.Polecenie(QString(poleceniePomocPola) + ' ' + QString::number(parametry.Pole));
}

void WywolajCALCDED1(const char* nazwa, const ParametryProceduryPola& parametry) {
    if (tProceduraPola* const procedura = DajProceduraCALCDED1<tProceduraPola>(nazwa))
        procedura(parametry);
}
