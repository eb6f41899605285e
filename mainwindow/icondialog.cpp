/*
 * Shows each built-in card icon in a grid and reports the base name the user picks. Each item
 * stores its base name under Qt::UserRole. OK or a double click copies the current item's name
 * into m_selected and accepts. Default accepts with the type's own name, but only if that resource
 * exists. With no current item, OK rejects and selectedIconName stays empty.
 */
#include "mainwindow/icondialog.h"

#include "ui/prompter.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

IconDialog::IconDialog(const QString& defaultIconName, QWidget* parent)
    : QDialog(parent), m_defaultName(defaultIconName)
{
    setObjectName(QStringLiteral("IconDialog"));
    setWindowTitle(tr("Select icon"));
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("iconListWidget"));
    m_list->setViewMode(QListView::IconMode);
    m_list->setIconSize(QSize(48, 48));
    m_list->setGridSize(QSize(72, 72));
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    // Items have no text, so the name shows only as a tooltip; the resource path is rebuilt from
    // the base name.
    for (const QString& name : cardIconNames()) {
        auto* item =
            new QListWidgetItem(QIcon(QStringLiteral(":/Icons/") + name + QStringLiteral(".png")), QString(), m_list);
        item->setData(Qt::UserRole, name);
        item->setToolTip(name);
    }
    layout->addWidget(m_list);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    QPushButton* def = buttons->addButton(tr("Default"), QDialogButtonBox::ResetRole);
    def->setObjectName(QStringLiteral("defaultIconButton"));
    connect(def, &QPushButton::clicked, this, &IconDialog::chooseDefault);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        const QListWidgetItem* item = m_list->currentItem();
        if (!item) {
            reject();
            return;
        }
        m_selected = item->data(Qt::UserRole).toString();
        accept();
    });
    // A double click emits the button box's accepted signal, so it takes the same path as OK.
    connect(m_list, &QListWidget::itemDoubleClicked, buttons, &QDialogButtonBox::accepted);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(420, 360);
}

void IconDialog::chooseDefault()
{
    // An empty default name, or one with no matching resource, shows a message and leaves the
    // dialog open.
    if (m_defaultName.isEmpty() ||
        !QFileInfo::exists(QStringLiteral(":/Icons/") + m_defaultName + QStringLiteral(".png"))) {
        Prompter::instance()->message(this, windowTitle(), tr("Internal error: unable to find default icon"));
        return;
    }
    m_selected = m_defaultName;
    accept();
}

QStringList IconDialog::cardIconNames()
{
    QStringList names;
    const QStringList files = QDir(QStringLiteral(":/Icons/"))
                                  .entryList(QStringList{QStringLiteral("icn_card*.png")}, QDir::Files, QDir::Name);
    for (const QString& f : files)
        names << QFileInfo(f).completeBaseName();
    return names;
}
