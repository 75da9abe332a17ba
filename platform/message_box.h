#pragma once

#include "platform/export.h"

#include <QString>

#include <functional>

// Every message box of the program and its libraries goes through here. The layers without widgets
// can so speak to the person, and tests can answer in the person's place.
namespace platform {

enum class MessageKind { Information, Question, Warning, Error };
enum class MessageButtons { Ok, Cancel, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct Message {
    QString Text;
    MessageKind Kind = MessageKind::Information;
    MessageButtons Buttons = MessageButtons::Ok;
    QString Caption;     ///< empty: the program's title
    int HelpContext = 0; ///< 0: none
};

using MessageHandler = std::function<Answer(const Message&)>;

/// Returns the previous handler. Without a handler, messages go to the standard error and are dismissed.
PLATFORM_API MessageHandler SetMessageHandler(MessageHandler handler);
PLATFORM_API Answer ShowMessage(const Message& message);

/// What closing the box without choosing means.
PLATFORM_API Answer DismissingAnswer(MessageButtons buttons);

PLATFORM_API void SetBeepHandler(std::function<void()> handler);
PLATFORM_API void Beep();

inline void ShowInformation(const QString& text) {
    ShowMessage({text, MessageKind::Information});
}

inline void ShowError(const QString& text, const QString& caption = {}) {
    ShowMessage({text, MessageKind::Error, MessageButtons::Ok, caption});
}

inline bool AskYesNo(const QString& text, int helpContext = 0) {
    return ShowMessage({text, MessageKind::Question, MessageButtons::YesNo, {}, helpContext}) == Answer::Yes;
}

} // namespace platform
