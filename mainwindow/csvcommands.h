#pragma once
// The window's CSV export and import: the key dialog, the file dialogs, the
// extension fixes, the rename-or-skip question for duplicates and every message.

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <functional>

class Card;
class QDialog;
class QWidget;

struct CsvCommandContext
{
    QWidget* parent = nullptr;
    // The stored cards (duplicates are checked against them; imported ones are appended).
    QVector<Card>* cards = nullptr;
    QByteArray storageKey;
    QString dataFolder;
    // Runs a modal dialog (key, file and rename dialogs); exec() when unset.
    std::function<int(QDialog*)> runDialog;
};

class CsvCommands
{
    Q_DECLARE_TR_FUNCTIONS(CsvCommands)

public:
    // The name an export writes to: ".csv.enc" or ".csv" made sure of, doubled ones cut.
    static QString fixExportName(const QString& name, bool encrypt);

    // Export with its messages. Returns the exportCsv result, or -1 when nothing was tried.
    static int exportCards(CsvCommandContext& ctx);
    // Import with its messages; the number of cards saved (the caller reloads and
    // refreshes when it is positive).
    static int importCards(CsvCommandContext& ctx);
};
