#pragma once
// "Add new field": a field kind and a label for a field the user adds.

#include <QDialog>

class QComboBox;
class QLineEdit;

class FieldDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FieldDialog(QWidget* parent = nullptr);

    int templateId() const;
    // The typed label, or the kind's own label when nothing was typed.
    QString label() const;

private:
    QComboBox* m_kind;
    QLineEdit* m_name;
};
