/*
 * Lists the given tags in a multi-selection list. selectTags preselects entries, and
 * selectedTagsText reads the user's choice back as one comma-separated string; both work on
 * whitespace-simplified text.
 */
#include "mainwindow/tagsdialog.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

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

void TagsDialog::selectTags(const QStringList& tags)
{
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        const QString text = item->text().simplified();
        // Both sides are simplified and compared without regard to letter case, so "  Work "
        // matches "work". Items not in tags are deselected, so each call replaces the earlier
        // selection.
        const bool wanted = std::any_of(tags.begin(), tags.end(), [&text](const QString& t) {
            return t.simplified().compare(text, Qt::CaseInsensitive) == 0;
        });
        item->setSelected(wanted);
    }
}

QString TagsDialog::selectedTagsText() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem* item = m_list->item(i);
        if (item->isSelected())
            out << item->text().simplified();
    }
    // Tags come out in list order, not in the order they were clicked, and no selection gives an
    // empty string; for example, selected "a b" and "c" give "a b, c".
    return out.join(QStringLiteral(", "));
}
