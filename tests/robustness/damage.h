#pragma once

#include "seeds.h"

#include <QByteArray>

// With VEXA_KEEP=FILE in the environment, each damaged input is also written to that file.

/// A few blows of the kinds that disks, editors and other programs deal to lines of names and values.
QByteArray DamageText(QByteArray text, Dice& dice);

/// A few blows to single bytes, which mostly leave the length and so the rest of the structure intact.
QByteArray DamageBytes(const QByteArray& bytes, Dice& dice);

// Blows that keep a library's size, which is all that a check of its structure can go by.
QByteArray FlipBits(const QByteArray& library, Dice& dice);
QByteArray ZeroSecondHalf(QByteArray library, Dice& dice);

/// A number or a text of the kind that programs stumble over.
QByteArray AwkwardValue(Dice& dice);
