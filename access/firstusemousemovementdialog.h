#pragma once
// Collects entropy for the first-use key material from mouse moves inside a box.

#include <QByteArray>
#include <QDialog>
#include <QElapsedTimer>
#include <QString>

class QDialogButtonBox;
class QLabel;

class FirstUseMouseMovementDialog : public QDialog
{
    Q_OBJECT
public:
    // Byte counts where the feedback turns orange and then green (12 bytes per move).
    static constexpr int kOrangeBytes = 1366;
    static constexpr int kEnoughBytes = 4096;

    explicit FirstUseMouseMovementDialog(QWidget* parent = nullptr);
    ~FirstUseMouseMovementDialog() override;

    const QByteArray& collectedBytes() const { return m_collected; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addMove(const QPoint& pos);
    void updateState();
    void appendRunningText(const QString& text);

    QElapsedTimer m_clock;
    QByteArray m_collected;
    QString m_runningText;
    QLabel* m_instruction = nullptr;
    QLabel* m_box = nullptr;
    QLabel* m_running = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    int m_state = -1;
};
