#pragma once

#include <QString>

#include <ostream>

// GoogleTest finds these and shows Qt's texts as texts, not as bytes.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toPercentEncoding(" []=,/").toStdString() << '"';
}
