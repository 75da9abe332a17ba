#pragma once

#include "platform/message_box.h"

#include <QStringList>

#include <deque>

/// Stands in for the person: records every message box and answers it from a list.
/// Without a prepared answer the box is dismissed, as with Escape.
class MessageLog {
public:
    MessageLog()
        : previous_(platform::SetMessageHandler([this](const platform::Message& message) { return Take(message); })) {}
    ~MessageLog() { platform::SetMessageHandler(previous_); }
    Q_DISABLE_COPY_MOVE(MessageLog)

    void WillAnswer(platform::Answer answer) { answers_.push_back(answer); }

    QStringList Texts;

private:
    platform::Answer Take(const platform::Message& message) {
        Texts << message.Text;
        if (answers_.empty())
            return platform::DismissingAnswer(message.Buttons);
        const platform::Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    std::deque<platform::Answer> answers_;
    platform::MessageHandler previous_;
};
