#pragma once
// "Select tags": pick any of the tags already in use.

#include <QDialog>
#include <QStringList>

class QListWidget;

class TagsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TagsDialog(const QStringList& tags, QWidget* parent = nullptr);

    // Selects the listed tags that equal one of tags (letter case aside).
    void selectTags(const QStringList& tags);
    // The selected tags, each whitespace-simplified, joined with ", ".
    QString selectedTagsText() const;

private:
    QListWidget* m_list;
};
