#pragma once
// "Select icon": every card icon built into the program, plus the type's own.

#include <QDialog>

class QListWidget;

class IconDialog : public QDialog
{
    Q_OBJECT
public:
    // defaultIconName: base name of the card type's icon, e.g. "icn_card_weblogin".
    IconDialog(const QString& defaultIconName, QWidget* parent = nullptr);

    // Base name of the chosen icon (the default one after "Default").
    QString selectedIconName() const { return m_selected; }

    // Base names of the ":/Icons/icn_card*.png" resources, sorted.
    static QStringList cardIconNames();

private:
    void chooseDefault();

    QListWidget* m_list;
    QString m_defaultName;
    QString m_selected;
};
