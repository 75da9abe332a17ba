#include "shell/blokada_katalogu.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// O_CLOEXEC: a browser or mail program started from here must not inherit the lock.
TBlokadaKatalogu::TBlokadaKatalogu(const QString& katalog)
    : deskryptor_(open(QFile::encodeName(katalog).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      zajety_(deskryptor_ >= 0 && flock(deskryptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}

TBlokadaKatalogu::~TBlokadaKatalogu() {
    if (deskryptor_ >= 0)
        close(deskryptor_);
}
