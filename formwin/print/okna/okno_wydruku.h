#pragma once

#include "formwin/print/wydruk_formul.h"

#include <QDialog>
#include <QPointer>

/// The print dialog of one document. It hides while its job runs and finishes after it.
class TForm_WydrukFormul : public QDialog {
    Q_OBJECT

public:
    TForm_WydrukFormul(TCustomFormul* dokument, QWidget* rodzic);

    TCustomFormul* Dokument() const;
    TWydrukFormul& Wydruk() { return wydruk_; }
    bool Drukuje() const { return drukuje_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Zastosuj();
    void Drukuj();

    QPointer<TCustomFormul> dokument_;
    TWydrukFormul wydruk_;
    bool drukuje_ = false;
};
