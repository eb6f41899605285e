/*
 * Builds the settings dialog as one grid of labelled rows under four headings and fills it from
 * the Settings object's run-time copy. Every field is written back, followed by save(), only when
 * OK is pressed. Each slider handler maps its position through PreferenceScales and keeps the
 * result in m_timeout or m_pwdErrors for accept(). A master-password change leaves its new crypto
 * objects in m_newObjects until the caller takes them, and reject() and the destructor wipe
 * whatever is left. Nested dialogs run through runDialog(), so an installed runner can replace
 * exec().
 */
#include "settings/ui/settingsdialog.h"

#include "access/changepassworddialog.h"
#include "net/synclog.h"
#include "net/ui/logdialog.h"
#include "settings/preferencescales.h"
#include "settings/settings.h"
#include "settings/ui/licensedialog.h"
#include "ui/prompter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int kProfileMaxLength = 64;
constexpr int kHintMaxHeight = 60;
constexpr int kMaxClipboardTimeout = 3600;

// Positions 1..6 with a page step of one, so every stop on the slider is one scale step.
QSlider* makeScaleSlider(QWidget* parent, const QString& name)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(PreferenceScales::kFirstPosition, PreferenceScales::kLastPosition);
    slider->setTickInterval(1);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setMinimumWidth(220);
    return slider;
}

} // namespace

SettingsDialog::SettingsDialog(Settings* settings, QWidget* parent, const QString& folder)
    : QDialog(parent), m_settings(settings), m_folder(folder)
{
    setObjectName(QStringLiteral("SettingsDialog"));
    setWindowTitle(tr("Settings and preferences"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 16, 20, 12);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    int row = 0;
    // Each label is the buddy of its field for keyboard access. With an extra widget the field
    // takes column 1 and the extra takes column 2; otherwise the field spans both.
    auto addRow = [&](const QString& label, QWidget* field, QWidget* extra = nullptr) {
        auto* l = new QLabel(label, this);
        l->setBuddy(field);
        grid->addWidget(l, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        if (extra) {
            grid->addWidget(field, row, 1);
            grid->addWidget(extra, row, 2);
        } else {
            grid->addWidget(field, row, 1, 1, 2);
        }
        ++row;
    };
    auto addHeading = [&](const QString& text) {
        // Every heading but the first gets an 8-pixel spacer row above it.
        if (row > 0)
            grid->setRowMinimumHeight(row++, 8);
        grid->addWidget(heading(text), row++, 0, 1, 3);
    };
    // The object name doubles as the settings key: accept() finds these edits by name, so name,
    // surname and email must match keys() exactly.
    auto lineEdit = [this](const QString& name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaxLength(kProfileMaxLength);
        return e;
    };

    addHeading(tr("GENERAL INFO"));
    m_name = lineEdit(QStringLiteral("name"));
    m_surname = lineEdit(QStringLiteral("surname"));
    m_email = lineEdit(QStringLiteral("email"));
    addRow(tr("Name"), m_name);
    addRow(tr("Surname"), m_surname);
    addRow(tr("eMail"), m_email);
    m_hint = new QTextEdit(this);
    m_hint->setObjectName(QStringLiteral("hint"));
    m_hint->setAcceptRichText(false);
    m_hint->setTabChangesFocus(true);
    m_hint->setMaximumHeight(kHintMaxHeight);
    addRow(tr("Declaration sentence / password hint"), m_hint);

    addHeading(tr("SECURITY"));
    auto* changeButton = new QPushButton(tr("Change Master Password"), this);
    changeButton->setObjectName(QStringLiteral("changeMPButton"));
    auto* changeRow = new QHBoxLayout;
    changeRow->addWidget(changeButton);
    changeRow->addStretch(1);
    auto* changeHolder = new QWidget(this);
    changeHolder->setLayout(changeRow);
    changeRow->setContentsMargins(0, 0, 0, 0);
    addRow(tr("Master Password"), changeHolder);

    m_timeoutSlider = makeScaleSlider(this, QStringLiteral("timeoutSlider"));
    m_timeoutLabel = new QLabel(this);
    m_timeoutLabel->setObjectName(QStringLiteral("TimeoutValueLabel"));
    // Sized to the longest wrong-password label. Both value labels share grid column 2, so this
    // stops the column width from jumping as the texts change.
    m_timeoutLabel->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Delete all data after 10 errors")));
    addRow(tr("Session timeout:\nlock application after"), m_timeoutSlider, m_timeoutLabel);

    m_clipboardTimeout = new QSpinBox(this);
    m_clipboardTimeout->setObjectName(QStringLiteral("clipboardTimeoutSpinBox"));
    m_clipboardTimeout->setRange(0, kMaxClipboardTimeout);
    m_clipboardTimeout->setSuffix(tr(" seconds"));
    // At 0, the range minimum, the spin box shows Never instead of a number.
    m_clipboardTimeout->setSpecialValueText(tr("Never"));
    m_clipboardTimeout->setToolTip(tr("Copied passwords leave the clipboard after this time; 0 keeps them"));
    auto* clipRow = new QHBoxLayout;
    clipRow->setContentsMargins(0, 0, 0, 0);
    clipRow->addWidget(m_clipboardTimeout);
    clipRow->addStretch(1);
    auto* clipHolder = new QWidget(this);
    clipHolder->setLayout(clipRow);
    addRow(tr("Clear copied secrets\nfrom the clipboard after"), clipHolder);

    m_pwdErrorsSlider = makeScaleSlider(this, QStringLiteral("pwderrorsSlider"));
    m_pwdErrorsLabel = new QLabel(this);
    m_pwdErrorsLabel->setObjectName(QStringLiteral("PwdErrorsValue"));
    addRow(tr("Max password errors\nbefore wiping data:"), m_pwdErrorsSlider, m_pwdErrorsLabel);

    addHeading(tr("BACKUP AND SYNC"));
    m_syncUser = new QLineEdit(this);
    // Named after the syncUser key but skipped by accept(), so this read-only copy is never
    // written back.
    m_syncUser->setObjectName(QStringLiteral("syncUser"));
    m_syncUser->setReadOnly(true);
    m_syncAccountButton = new QPushButton(tr("Sync account..."), this);
    m_syncAccountButton->setObjectName(QStringLiteral("syncAccountButton"));
    // Stays hidden until setSyncAccountEditor() installs an editor.
    m_syncAccountButton->hide();
    addRow(tr("Sync user"), m_syncUser, m_syncAccountButton);
    m_autoSync = new QCheckBox(tr("Enable auto sync"), this);
    m_autoSync->setObjectName(QStringLiteral("autosyncCheckbox"));
    addRow(tr("Auto sync"), m_autoSync);
    m_syncLogButton = new QPushButton(tr("Show log"), this);
    m_syncLogButton->setObjectName(QStringLiteral("syncLogButton"));
    auto* logRow = new QHBoxLayout;
    logRow->setContentsMargins(0, 0, 0, 0);
    logRow->addWidget(m_syncLogButton);
    logRow->addStretch(1);
    auto* logHolder = new QWidget(this);
    logHolder->setLayout(logRow);
    addRow(tr("Sync log"), logHolder);

    addHeading(tr("INFORMATIONS"));
    auto* licenseButton = new QPushButton(tr("Show EULA"), this);
    licenseButton->setObjectName(QStringLiteral("licenseButton"));
    auto* licRow = new QHBoxLayout;
    licRow->setContentsMargins(0, 0, 0, 0);
    licRow->addWidget(licenseButton);
    licRow->addStretch(1);
    auto* licHolder = new QWidget(this);
    licHolder->setLayout(licRow);
    addRow(tr("License Rules"), licHolder);

    outer->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    outer->addWidget(buttons);

    // The values as the store holds them now: the window's store is the live copy.
    if (m_settings) {
        m_name->setText(m_settings->value(QStringLiteral("name")));
        m_surname->setText(m_settings->value(QStringLiteral("surname")));
        m_email->setText(m_settings->value(QStringLiteral("email")));
        m_hint->setPlainText(m_settings->hint());
        // Clamped to the spin box maximum of 3600 seconds.
        m_clipboardTimeout->setValue(qMin(m_settings->clipboardClearTimeout(), kMaxClipboardTimeout));
        m_autoSync->setChecked(m_settings->value(QLatin1String(Settings::kAutoSyncKey)) == QLatin1String("true"));
        refreshSyncUser();
    }
    // Without a Settings object both scales start from 0, which is position 6 on each: No timeout
    // and Never delete data.
    const int timeoutPosition = PreferenceScales::timeoutPosition(m_settings ? m_settings->autoLockTimeout() : 0);
    const int pwdErrorsPosition = PreferenceScales::pwdErrorsPosition(m_settings ? m_settings->pwdErrs() : 0);
    m_timeoutSlider->setValue(timeoutPosition);
    // The handlers are called directly because the slider signals are connected only below; this
    // fills m_timeout, m_pwdErrors and the value labels.
    timeoutSlider_valueChanged(timeoutPosition);
    m_pwdErrorsSlider->setValue(pwdErrorsPosition);
    pwderrorsSlider_valueChanged(pwdErrorsPosition);

    connect(m_timeoutSlider, &QSlider::valueChanged, this, &SettingsDialog::timeoutSlider_valueChanged);
    connect(m_pwdErrorsSlider, &QSlider::valueChanged, this, &SettingsDialog::pwderrorsSlider_valueChanged);
    connect(changeButton, &QPushButton::released, this, &SettingsDialog::changeMPButton_released);
    connect(m_syncLogButton, &QPushButton::released, this, &SettingsDialog::syncLogButton_released);
    connect(licenseButton, &QPushButton::released, this, &SettingsDialog::licenseButton_released);
    connect(m_syncAccountButton, &QPushButton::released, this, [this] {
        if (!m_syncAccountEditor)
            return;
        // The editor runs with this dialog as parent, and the shown sync user is read again
        // afterwards because it may have changed.
        m_syncAccountEditor(this);
        refreshSyncUser();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);
    // Connects on_autosyncCheckbox_toggled to the check box named autosyncCheckbox; the other
    // handlers are connected explicitly above.
    QMetaObject::connectSlotsByName(this);
    m_name->setFocus();
}

SettingsDialog::~SettingsDialog()
{
    // Crypto objects from a password change that were never taken are wiped.
    m_newObjects.wipe();
}

QLabel* SettingsDialog::heading(const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setStyleSheet(QStringLiteral("QLabel { color: rgb(140,27,27); font: bold; }"));
    return label;
}

void SettingsDialog::tell(const QString& text)
{
    Prompter::instance()->message(this, windowTitle(), text);
}

int SettingsDialog::runDialog(QDialog* dialog)
{
    return m_runDialog ? m_runDialog(dialog) : dialog->exec();
}

void SettingsDialog::setSyncAccountEditor(SyncAccountEditor editor)
{
    m_syncAccountEditor = std::move(editor);
    // The button is shown only while a non-empty editor is set.
    m_syncAccountButton->setVisible(bool(m_syncAccountEditor));
}

void SettingsDialog::refreshSyncUser()
{
    if (m_settings)
        m_syncUser->setText(m_settings->syncCredentials().user);
}

CryptoObjects SettingsDialog::takeNewCryptoObjects()
{
    // Hands over the pending objects and resets the member, so later wipe() calls in reject() or
    // the destructor act on the empty value.
    CryptoObjects out = m_newObjects;
    m_newObjects = CryptoObjects();
    return out;
}

QString SettingsDialog::syncLogPath() const
{
    return QDir(m_folder).filePath(QLatin1String(kSyncLogFileName));
}

void SettingsDialog::timeoutSlider_valueChanged(int position)
{
    // m_timeout gets seconds, 0 for No timeout; accept() stores it as autolocktimeout.
    m_timeout = PreferenceScales::timeoutSeconds(position);
    m_timeoutLabel->setText(PreferenceScales::timeoutLabel(position));
}

void SettingsDialog::pwderrorsSlider_valueChanged(int position)
{
    // m_pwdErrors gets the limit, 0 for Never delete data; accept() stores it through
    // setPwdErrs().
    m_pwdErrors = PreferenceScales::pwdErrorsLimit(position);
    m_pwdErrorsLabel->setText(PreferenceScales::pwdErrorsLabel(position));
}

void SettingsDialog::changeMPButton_released()
{
    ChangePasswordDialog dialog(this, m_folder);
    // The result code is ignored; only passwordChanged() decides.
    runDialog(&dialog);
    if (!dialog.passwordChanged()) {
        tell(tr("Master Password was not changed"));
        return;
    }
    // A second change in the same session wipes the first change's objects before taking the new
    // ones.
    m_newObjects.wipe();
    m_newObjects = dialog.takeCryptoObjects();
    m_mpChanged = true;
    tell(tr("Save settings to enable new Master Password"));
}

void SettingsDialog::on_autosyncCheckbox_toggled(bool checked)
{
    // The switch is written with the rest on OK; nothing to do before.
    Q_UNUSED(checked)
}

void SettingsDialog::syncLogButton_released()
{
    // No log yet (never synced, or a failure never happened): nothing to show.
    QFile file(syncLogPath());
    // The open only tests that the log exists and is readable; the file is closed before LogDialog
    // is given the path.
    if (!file.open(QIODevice::ReadOnly))
        return;
    file.close();
    LogDialog dialog(syncLogPath(), this);
    runDialog(&dialog);
}

void SettingsDialog::licenseButton_released()
{
    // The licence page comes from the application's Qt resources.
    LicenseDialog dialog(QStringLiteral(":/Docs/KIVOLicense_v1.0.1_UTF8.htm"), this);
    runDialog(&dialog);
}

void SettingsDialog::accept()
{
    // With no Settings object the dialog just closes.
    if (!m_settings) {
        QDialog::accept();
        return;
    }
    // Every key with a line edit of its name, except the sync account shown read-only.
    for (const QString& key : Settings::keys()) {
        if (key.startsWith(QLatin1String("sync")))
            continue;
        // Only name, surname and email have matching line edits here; their text is stored as is,
        // since these keys are plain.
        if (const auto* edit = findChild<QLineEdit*>(key))
            m_settings->setValue(key, edit->text());
    }
    // Failures are reported but do not stop the remaining writes or keep the dialog open.
    if (!m_settings->setHint(m_hint->toPlainText()))
        tell(tr("Internal error: could not save declaration sentence"));
    m_settings->setValue(QStringLiteral("autolocktimeout"), QString::number(m_timeout));
    if (!m_settings->setPwdErrs(m_pwdErrors))
        tell(tr("Internal error: cannot save settings"));
    // The clipboard time-out and the auto-sync switch go to keys kept outside the settings file,
    // in memory for a vault-only store.
    m_settings->setValue(QLatin1String(Settings::kClipboardClearTimeoutKey),
                         QString::number(m_clipboardTimeout->value()));
    m_settings->setValue(QLatin1String(Settings::kAutoSyncKey),
                         m_autoSync->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
    // save() re-encrypts, writes the file and writes the pre-flight file. If it fails, the values
    // stay in the run-time copy and the dialog still closes.
    if (m_settings->save() != Settings::Saved)
        tell(tr("Internal error: cannot save settings"));
    QDialog::accept();
}

void SettingsDialog::reject()
{
    // Nothing was written; a password chosen here is dropped.
    m_newObjects.wipe();
    // m_mpChanged is cleared so the flag no longer reports a change.
    m_mpChanged = false;
    QDialog::reject();
}
