/*
 * Runs first use. The constructor builds the welcome header and the shared password-choice rows,
 * and PasswordChoiceRules controls OK. On_buttonBox_accepted calls the entropy collector, mixes
 * its bytes with a time value and system randomness, and passes them with the password to
 * createCryptoObjects. The collector defaults to runMouseDialog and can be replaced before OK is
 * pressed. Every failure path sets m_generationFailed and rejects; on success the key material
 * waits in m_objects for takeCryptoObjects.
 */
#include "access/firstusedialog.h"

#include "access/accessui_p.h"
#include "access/firstusemousemovementdialog.h"
#include "crypto/cryptobytes.h"
#include "crypto/randombytes.h"
#include "passwords/pwdstrength.h"
#include "ui/prompter.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool runMouseDialog(QWidget* parent, QByteArray* collected)
{
    FirstUseMouseMovementDialog dialog(parent);
    // A cancelled mouse dialog returns false and leaves collected untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *collected = dialog.collectedBytes();
    return true;
}

} // namespace

FirstUseDialog::FirstUseDialog(QWidget* parent) : QDialog(parent), m_collector(runMouseDialog)
{
    // Started at construction, so the time the user spends choosing a password becomes part of the
    // entropy.
    m_built.start();
    setObjectName(QStringLiteral("FirstUseDialog"));
    setWindowTitle(tr("KIVO") + tr(" - ") + tr("First use"));
    setWindowIcon(QIcon(QStringLiteral(":/Icons/kivo_logo.png")));

    auto* layout = access_p::makeDialogLayout(this, 12);
    layout->addWidget(access_p::makeHeader(
        this, tr("<p><b><font size=+1>Welcome to KIVO</font></b></p>"
                 "<p>Your data will be protected by a Master Password. Please choose a strong one, "
                 "at least 10 chars long, and keep it safe: it cannot be recovered. "
                 "<a href=\"%1\">Read more</a></p>")
                  .arg(QLatin1String(kPasswordHelpUrl))));

    auto* form = access_p::makeForm();
    const access_p::PasswordChoiceWidgets choice = access_p::addPasswordChoiceRows(
        this, form, tr("Master Password:"), tr("Repeat password:"), tr("Show password"));
    m_password = choice.password;
    m_strength = choice.strength;
    m_repeat = choice.repeat;
    layout->addLayout(form);

    m_buttons = access_p::addOkCancelButtons(this, layout, tr("Ok"), tr("Cancel"));

    m_rules = new PasswordChoiceRules(m_password, m_repeat, m_strength, m_buttons, this);
    connect(m_password, &QLineEdit::textChanged, this, &FirstUseDialog::passwordLineEdit_TextChanged);
    connect(m_repeat, &QLineEdit::textChanged, this, &FirstUseDialog::repeatPasswordLineEdit_TextChanged);
    QMetaObject::connectSlotsByName(this);
    m_password->setFocus();
    resize(520, sizeHint().height());
}

FirstUseDialog::~FirstUseDialog()
{
    m_objects.wipe();
}

CryptoObjects FirstUseDialog::takeCryptoObjects()
{
    CryptoObjects out = m_objects;
    m_objects = CryptoObjects();
    return out;
}

void FirstUseDialog::setEntropyCollector(EntropyCollector collector)
{
    m_collector = std::move(collector);
}

void FirstUseDialog::passwordLineEdit_TextChanged(const QString& PasswordString)
{
    m_rules->passwordChanged(PasswordString);
}

void FirstUseDialog::repeatPasswordLineEdit_TextChanged(const QString& PasswordString)
{
    m_rules->repeatChanged(PasswordString);
}

void FirstUseDialog::on_showPasswordCheckbox_toggled(bool checked)
{
    const QLineEdit::EchoMode mode = checked ? QLineEdit::Normal : QLineEdit::Password;
    m_password->setEchoMode(mode);
    m_repeat->setEchoMode(mode);
}

void FirstUseDialog::on_buttonBox_accepted()
{
    // Enter in a field presses the default button even while it is disabled.
    if (!m_buttons->button(QDialogButtonBox::Ok)->isEnabled())
        return;

    QByteArray mouse;
    // A missing collector is treated the same as a cancelled collection: the whole dialog is
    // rejected, not just the mouse step.
    if (!m_collector || !m_collector(this, &mouse)) {
        m_generationFailed = true;
        reject();
        return;
    }

    // Time text, 32 bytes from the system generator, then the mouse records.
    QByteArray entropy = QByteArray::number(m_built.elapsed());
    QByteArray random = randomBytes(32);
    if (random.size() != 32) {
        wipeBytes(mouse);
        m_generationFailed = true;
        reject();
        return;
    }
    // For example, 8421 ms gives the 4 text bytes "8421". With 32 random bytes and the 4104 mouse
    // bytes of 342 moves, the pool is 4140 bytes.
    entropy += random;
    entropy += mouse;
    wipeBytes(random);
    wipeBytes(mouse);

    QString password = m_password->text();
    const int rc = createCryptoObjects(entropy, password, &m_objects);
    wipeBytes(entropy);
    // Overwrites the characters of this local copy before it is released; the line edits are
    // emptied separately just below.
    password.fill(QLatin1Char('\0'));
    m_password->clear();
    m_repeat->clear();
    if (rc != 0) {
        // Partial output is wiped so that takeCryptoObjects cannot hand it out after a failure.
        m_objects.wipe();
        m_generationFailed = true;
        Prompter::instance()->message(this, windowTitle(), tr("Internal error generating crypto objects"));
        reject();
        return;
    }
    accept();
}
