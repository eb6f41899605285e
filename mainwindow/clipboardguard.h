#pragma once
// Copies secrets to the system clipboard and takes them away again after a while.

#include <QObject>
#include <QString>
#include <QTimer>

class ClipboardGuard : public QObject
{
    Q_OBJECT
public:
    // Per-user settings key holding the delay in seconds; 0 keeps the copy.
    static constexpr const char* kTimeoutKey = "clipboardcleartimeout";
    static constexpr int kDefaultTimeoutSeconds = 30;

    explicit ClipboardGuard(QObject* parent = nullptr);
    ~ClipboardGuard() override;

    // Puts text on the clipboard (marked as a secret for clipboard managers)
    // and arms the clearing timer with the configured delay.
    void copy(const QString& text);
    // Clears the clipboard now if it still holds what we put there.
    void clearIfOurs();
    // Clears the clipboard unconditionally (window closing).
    void clearAll();

    int timeoutSeconds() const;
    bool pending() const { return m_timer.isActive(); }

private:
    QTimer m_timer;
    QString m_copied;
};
