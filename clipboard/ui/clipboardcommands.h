#pragma once
// Encrypting the clipboard text into an armored message and decrypting one, with
// the key dialogs: the window's toolbar commands and the login dialog's quick ones.

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <functional>

class Card;
class QDialog;
class QWidget;

// The outside world of the clipboard commands; unset members use the system
// clipboard, exec() and a tool tip at the centre of the anchor (or the parent).
struct ClipboardIo
{
    std::function<QString()> readText;
    std::function<void(const QString&)> writeText; // clears the clipboard first
    std::function<int(QDialog*)> runDialog;
    std::function<void(const QString&)> showTip;
    QWidget* tipAnchor = nullptr;
};

class ClipboardCommands
{
    Q_DECLARE_TR_FUNCTIONS(ClipboardCommands)

public:
    enum Result : int { Done = 0, Cancelled = 1, Failed = 2 };

    using Io = ClipboardIo;

    // cards null: the quick dialogs of the login, without cards.
    static int encryptClipboard(QWidget* parent, const QVector<Card>* cards, const Io& io = Io());
    static int decryptClipboard(QWidget* parent, const QVector<Card>* cards, const Io& io = Io());
};
