#pragma once

#include "dialogs/slowniki/slowniki_programu.h"
#include "shell/blokada_katalogu.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class QSessionManager;
class TVexaARV;

/// One run of the program on a program directory. Making it is the start-up, up to the shown main window;
/// destroying it is the shutdown. The event loop between the two is the caller's.
class TAplikacja : public QObject {
public:
    TAplikacja(const QString& katalogProgramu, const QStringList& parametry);
    ~TAplikacja() override;

    /// Null when the program is to end at once, with KodWyjscia.
    TVexaARV* OknoGlowne() const { return oknoGlowne_.get(); }
    int KodWyjscia() const { return kodWyjscia_; }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Uruchom();
    void KonczSesje(QSessionManager& sesja);

    std::optional<TBlokadaKatalogu> blokada_;
    std::optional<TSlownikiProgramu> slowniki_;
    std::unique_ptr<TVexaARV> oknoGlowne_;
    int kodWyjscia_ = 0;
};
