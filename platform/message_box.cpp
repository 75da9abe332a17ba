/*
 * Forwards messages and beeps to two handlers shared by the whole process; without its handler,
 * Beep does nothing.
 */
#include "platform/message_box.h"

#include <QtGlobal>

#include <utility>

namespace platform {
namespace {

MessageHandler messageHandler;
std::function<void()> beepHandler;

} // namespace

MessageHandler SetMessageHandler(MessageHandler handler) {
    return std::exchange(messageHandler, std::move(handler));
}

Answer ShowMessage(const Message& message) {
    if (messageHandler)
        return messageHandler(message);
    qWarning("%s", qUtf8Printable(message.Text));
    // With no handler, AskYesNo thus gets No and returns false.
    return DismissingAnswer(message.Buttons);
}

Answer DismissingAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok: return Answer::Ok;
    case MessageButtons::YesNo: return Answer::No;
    // The remaining sets all have a Cancel button, so RetryCancel gives Cancel, not Retry.
    default: return Answer::Cancel;
    }
}

void SetBeepHandler(std::function<void()> handler) {
    beepHandler = std::move(handler);
}

void Beep() {
    if (beepHandler)
        beepHandler();
}

} // namespace platform
