/*
 * Builds the "Add new field" dialog: a combo box with one item per field template, each item
 * holding its template id as data, and a label edit limited to the card field label length.
 * templateId reads the id of the current item. label returns the trimmed typed text, or the
 * template's translated label when nothing was typed.
 */
#include "mainwindow/fielddialog.h"

#include "cards/cardfield.h"
#include "cards/fieldtemplate.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FieldDialog::FieldDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FieldDialog"));
    setWindowTitle(tr("Add new field"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("fieldTypeComboBox"));
    for (int id = 0; id < FieldTemplate::kCount; ++id)
        m_kind->addItem(QCoreApplication::translate("FieldTemplate", FieldTemplate::byId(id)->shortName), id);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("fieldNameLineEdit"));
    m_name->setMaxLength(CardField::kMaxLabelLength);
    form->addRow(tr("Field type"), m_kind);
    form->addRow(tr("Field name"), m_name);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Offer the kind's label until the user types his own.
    connect(m_kind, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { m_name->setPlaceholderText(m_kind->currentText()); });
    // The connection was made after the items were added, so the placeholder for the initial
    // selection has to be set here.
    m_name->setPlaceholderText(m_kind->currentText());
}

int FieldDialog::templateId() const
{
    return m_kind->currentData().toInt();
}

QString FieldDialog::label() const
{
    const QString typed = m_name->text().trimmed();
    if (!typed.isEmpty())
        return typed;
    const FieldTemplate* t = FieldTemplate::byId(templateId());
    // Stored as the user saw it, in the language of the window.
    return t ? QCoreApplication::translate("FieldTemplate", t->label) : QString();
}
