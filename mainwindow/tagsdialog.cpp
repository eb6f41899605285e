#include "mainwindow/tagsdialog.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TagsDialog::TagsDialog(const QStringList& tags, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TagsDialog"));
    setWindowTitle(tr("Select tags"));
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("tagsListWidget"));
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    const QIcon tagIcon(QStringLiteral(":/Icons/tag.png"));
    for (const QString& t : tags)
        new QListWidgetItem(tagIcon, t, m_list);
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(280, 360);
}

QString TagsDialog::selectedTagsText() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem* item = m_list->item(i);
        if (item->isSelected())
            out << item->text().simplified();
    }
    return out.join(QStringLiteral(", "));
}
