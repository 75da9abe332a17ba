#pragma once

#include <QObject>
#include <QTimer>

class TEdycjaPol;
class TPanelOpisu;

/// Decides when the current field's description is shown. Sub-fields have no printed caption, so theirs
/// is shown even with descriptions switched off, until the person closes it.
class TOpisyPol : public QObject {
public:
    explicit TOpisyPol(TEdycjaPol& edycja);

    /// The menu item and the panel's close button.
    void Przelacz();

    TPanelOpisu& Panel() const { return *panel_; }

private:
    bool OpisWidoczny() const;
    void Pokaz();
    void PoZmianiePola();
    void PoZmianiePanelu();

    TEdycjaPol& edycja_;
    TPanelOpisu* panel_;
    QTimer zwloka_; ///< keeps descriptions from flashing past under a held Tab
    bool zamknietyPrzyPodpolu_ = false;
};
