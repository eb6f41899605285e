#pragma once
// The key of an encrypted CSV file: typed, generated or taken from a card. In
// upper-case "E" mode a "Do not encrypt" button ends it with Aborted.

#include "clipboard/ui/keydialog.h"

class ChooseKeyDialog : public KeyDialog
{
    Q_OBJECT
public:
    // exec() result of "Do not encrypt".
    static constexpr int Aborted = 2;

    ChooseKeyDialog(QWidget* parent, QChar mode, const QVector<Card>* cards);

    void accept() override;
};
