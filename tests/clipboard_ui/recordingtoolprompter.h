#pragma once
// Records the messages of the tool dialogs instead of showing boxes.

#include "passwords/ui/toolprompter.h"

#include <QStringList>

class RecordingToolPrompter : public ToolPrompter
{
public:
    RecordingToolPrompter() { ToolPrompter::setInstance(this); }
    ~RecordingToolPrompter() override { ToolPrompter::setInstance(nullptr); }
    void message(QWidget*, const QString&, const QString& text) override { messages << text; }
    QStringList messages;
};
