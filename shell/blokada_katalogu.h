#pragma once

#include <QString>

/// Keeps a second copy of the program away from a program directory while this one runs.
/// The lock is the system's and lies on the folder itself, so it ends with the process, however that ends.
class TBlokadaKatalogu {
public:
    explicit TBlokadaKatalogu(const QString& katalog);
    ~TBlokadaKatalogu();
    Q_DISABLE_COPY_MOVE(TBlokadaKatalogu)

    /// Another copy was there first. A file system without locks never says so.
    bool Zajety() const { return zajety_; }

private:
    int deskryptor_;
    bool zajety_;
};
