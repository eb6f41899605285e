/*
 * Builds a dialog that proposes a random password. The length buttons, the two-digit custom field
 * and the four charset check boxes feed buildPool, which configures the generator. propose then
 * checks the length, generates a text and shows it with its strength verdict. Every change of
 * length, charset or symbols, and the Regenerate button, goes through propose, which stores each
 * length it accepts in m_length for later re-proposals. OK copies the shown proposal into
 * m_password and hands the symbol text to the process-wide saver, while clearPassword overwrites
 * and empties it and the destructor calls it.
 */
#include "passwords/ui/suggestpassworddialog.h"

#include "passwords/pwdstrength.h"
#include "ui/prompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Process-wide symbol store shared by every dialog. It is empty until setSymbolStore installs one,
// and each use checks it before calling.
SuggestPasswordDialog::SymbolsLoader g_loadSymbols;
SuggestPasswordDialog::SymbolsSaver g_saveSymbols;

// Labels of the first four length buttons. The slots pass the same numbers as literals, so both
// must change together.
const int kLengths[4] = {8, 10, 12, 14};

} // namespace

// The loader is read when a dialog is built, through storedSymbols, and the saver when OK is
// pressed. A store replaced while a dialog is open affects only its save.
void SuggestPasswordDialog::setSymbolStore(SymbolsLoader load, SymbolsSaver save)
{
    g_loadSymbols = std::move(load);
    g_saveSymbols = std::move(save);
}

QString SuggestPasswordDialog::storedSymbols()
{
    // Falls back to the generator's default set when there is no loader or the stored text is
    // empty. Otherwise the stored text passes through uniqueCharacters, the same filter buildPool
    // applies to the field.
    const QString stored = g_loadSymbols ? g_loadSymbols() : QString();
    return stored.isEmpty() ? PasswordGenerator::defaultSymbols() : PasswordGenerator::uniqueCharacters(stored);
}

SuggestPasswordDialog::SuggestPasswordDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SuggestPasswordDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QStringLiteral("KIVO") + QStringLiteral(" - ") + tr("Generate password"));

    auto* lengthBox = new QGroupBox(tr("Password length:"), this);
    lengthBox->setObjectName(QStringLiteral("lengthGroupBox"));
    auto* lengthLayout = new QHBoxLayout(lengthBox);
    auto* group = new QButtonGroup(this);
    // Object names let tests find each button. Index 4 is the custom-length button, and the others
    // match kLengths by index.
    const char* names[5] = {"buttonPwdLen8", "buttonPwdLen10", "buttonPwdLen12", "buttonPwdLen14",
                            "buttonPwdCustomLen"};
    for (int i = 0; i < 5; ++i) {
        const QString text = i < 4 ? QString::number(kLengths[i]) : tr("Custom\n(max. 64)");
        m_lengthButtons[i] = new QPushButton(text, lengthBox);
        m_lengthButtons[i]->setObjectName(QLatin1String(names[i]));
        m_lengthButtons[i]->setCheckable(true);
        // Not auto-default, so focus on a length button does not make Return press it instead of
        // OK.
        m_lengthButtons[i]->setAutoDefault(false);
        group->addButton(m_lengthButtons[i]);
        lengthLayout->addWidget(m_lengthButtons[i]);
    }
    // Index 2 (12 characters) starts checked, but the first proposal uses m_length. The two agree
    // only while kDefaultLength is 12.
    m_lengthButtons[2]->setChecked(true);
    m_customLength = new QLineEdit(lengthBox);
    m_customLength->setObjectName(QStringLiteral("customLengthLineEdit"));
    // Mask "99" accepts at most two digits, so the field can hold up to 99.
    // buttonPwdCustomLen_Clicked range-checks it against the generator's limits.
    m_customLength->setInputMask(QStringLiteral("99"));
    m_customLength->setMaximumWidth(48);
    // Stays disabled until the Custom button is clicked. A fixed length button disables it again
    // through chooseLength.
    m_customLength->setEnabled(false);
    lengthLayout->addWidget(m_customLength);

    auto* setBox = new QGroupBox(tr("Character set:"), this);
    setBox->setObjectName(QStringLiteral("charsetGroupBox"));
    auto* setLayout = new QHBoxLayout(setBox);
    m_lower = new QCheckBox(QStringLiteral("a-z"), setBox);
    m_lower->setObjectName(QStringLiteral("lowerCheckBox"));
    m_upper = new QCheckBox(QStringLiteral("A-Z"), setBox);
    m_upper->setObjectName(QStringLiteral("upperCheckBox"));
    m_digits = new QCheckBox(QStringLiteral("0-9"), setBox);
    m_digits->setObjectName(QStringLiteral("digitsCheckBox"));
    m_useSymbols = new QCheckBox(tr("Symbols:"), setBox);
    m_useSymbols->setObjectName(QStringLiteral("symbolsCheckBox"));
    // Starts from the stored or default symbol set, read once here.
    m_symbols = new QLineEdit(storedSymbols(), setBox);
    m_symbols->setObjectName(QStringLiteral("symbolsLineEdit"));
    for (QCheckBox* box : {m_lower, m_upper, m_digits, m_useSymbols}) {
        // Checked before the toggled signals are connected below, so this does not call propose
        // while the dialog is still being built.
        box->setChecked(true);
        setLayout->addWidget(box);
    }
    setLayout->addWidget(m_symbols, 1);

    m_proposal = new QLineEdit(this);
    m_proposal->setObjectName(QStringLiteral("proposalLineEdit"));
    m_proposal->setReadOnly(true);
    // Monospace makes similar-looking characters in the proposal easier to tell apart.
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSizeF(mono.pointSizeF() * 1.2);
    m_proposal->setFont(mono);
    auto* regenerate = new QPushButton(tr("Regenerate"), this);
    regenerate->setObjectName(QStringLiteral("regeneratePwdButton"));
    regenerate->setAutoDefault(false);
    auto* proposalRow = new QHBoxLayout;
    proposalRow->addWidget(m_proposal, 1);
    proposalRow->addWidget(regenerate);

    m_strength = new QLabel(this);
    m_strength->setObjectName(QStringLiteral("strengthLabel"));
    m_strength->setWordWrap(true);
    // Rich text with external links, because strengthText returns HTML whose links should open
    // outside the dialog.
    m_strength->setTextFormat(Qt::RichText);
    m_strength->setOpenExternalLinks(true);
    m_strength->setMinimumHeight(60);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lengthBox);
    layout->addWidget(setBox);
    layout->addLayout(proposalRow);
    layout->addWidget(m_strength);
    layout->addWidget(m_buttons);

    connect(m_lengthButtons[0], &QPushButton::clicked, this, &SuggestPasswordDialog::buttonPwdLen8_Clicked);
    connect(m_lengthButtons[1], &QPushButton::clicked, this, &SuggestPasswordDialog::buttonPwdLen10_Clicked);
    connect(m_lengthButtons[2], &QPushButton::clicked, this, &SuggestPasswordDialog::buttonPwdLen12_Clicked);
    connect(m_lengthButtons[3], &QPushButton::clicked, this, &SuggestPasswordDialog::buttonPwdLen14_Clicked);
    // The Custom button only enables, focuses and selects the field. The length is applied when
    // Return is pressed in it, through eventFilter.
    connect(m_lengthButtons[4], &QPushButton::clicked, this, [this] {
        m_customLength->setEnabled(true);
        m_customLength->setFocus();
        m_customLength->selectAll();
    });
    // Return in the length box applies it; returnPressed needs both digits of the mask.
    m_customLength->installEventFilter(this);
    // Any check box change re-proposes at the current m_length.
    for (QCheckBox* box : {m_lower, m_upper, m_digits, m_useSymbols})
        connect(box, &QCheckBox::toggled, this, &SuggestPasswordDialog::charsetCheckbox_toggled);
    // An edit of the symbols only re-proposes while the symbols box is checked. Otherwise the text
    // is kept and used once the box is checked.
    connect(m_symbols, &QLineEdit::editingFinished, this, [this] {
        if (m_useSymbols->isChecked())
            charsetCheckbox_toggled();
    });
    connect(regenerate, &QPushButton::released, this, &SuggestPasswordDialog::regeneratePwdButton_released);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &SuggestPasswordDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &SuggestPasswordDialog::reject);

    // Shows a first proposal at once, so OK is enabled when the dialog opens unless generation
    // fails.
    propose(m_length);
}

SuggestPasswordDialog::~SuggestPasswordDialog()
{
    // Overwrites the accepted password before the dialog goes away.
    clearPassword();
}

QString SuggestPasswordDialog::symbols() const
{
    return m_symbols->text();
}

void SuggestPasswordDialog::clearPassword()
{
    m_password.fill(QChar(0));
    m_password.clear();
    if (m_proposal)
        m_proposal->clear();
}

void SuggestPasswordDialog::setRandom(PasswordGenerator::RandomBelow random)
{
    m_generator.setRandom(std::move(random));
}

int SuggestPasswordDialog::buildPool()
{
    // Returns -1 with a message when the field is absent. propose then stops and leaves the
    // current proposal as it is.
    if (!m_symbols) {
        message(tr("Internal error: can't find symbols field"));
        return -1;
    }
    // Bit mask of the checked sets. With no box checked it stays 0 and is still passed to the
    // generator.
    int sets = 0;
    if (m_lower->isChecked())
        sets |= PasswordGenerator::Lower;
    if (m_upper->isChecked())
        sets |= PasswordGenerator::Upper;
    if (m_digits->isChecked())
        sets |= PasswordGenerator::Digits;
    if (m_useSymbols->isChecked()) {
        sets |= PasswordGenerator::Symbols;
        // Duplicates are removed from the field itself, so the text saved on OK matches what the
        // generator was given.
        const QString unique = PasswordGenerator::uniqueCharacters(m_symbols->text());
        if (unique != m_symbols->text())
            m_symbols->setText(unique);
    }
    // The symbol text is passed whether or not the symbols box is checked.
    m_generator.setSymbols(m_symbols->text());
    m_generator.setSets(sets);
    return m_generator.setCount();
}

QString SuggestPasswordDialog::generate(int length)
{
    // OK is disabled here and re-enabled only by showProposal when the text is non-empty, so a
    // failed generation leaves it off.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    QString password;
    const int rc = m_generator.generate(length, &password);
    // On failure the generator's message for the code is shown. The text is still returned, and
    // showProposal decides on OK by whether it is empty.
    if (rc != PasswordGenerator::Ok)
        message(PasswordGenerator::message(rc));
    return password;
}

bool SuggestPasswordDialog::propose(int length)
{
    if (buildPool() < 0)
        return false;
    // The length is checked before m_length changes. A rejected length therefore keeps the
    // previous one for Regenerate and charset changes.
    const int rc = m_generator.check(length);
    if (rc != PasswordGenerator::Ok) {
        // A rejected length or charset clears the field and the verdict and disables OK.
        showProposal(QString());
        message(PasswordGenerator::message(rc));
        return false;
    }
    m_length = length;
    showProposal(generate(length));
    return true;
}

void SuggestPasswordDialog::showProposal(const QString& text)
{
    m_proposal->setText(text);
    m_proposal->setCursorPosition(0);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!text.isEmpty());
    if (text.isEmpty()) {
        m_strength->clear();
        return;
    }
    // Starts at 0 because evaluate leaves seconds untouched for TooShort.
    double seconds = 0;
    const int level = PwdStrength::evaluate(text, &seconds);
    m_strength->setText(PwdStrength::strengthText(level, seconds));
}

void SuggestPasswordDialog::chooseLength(int length, QPushButton* button)
{
    // Checks the button itself, so the group shows the chosen length even when the call does not
    // come from a click on it.
    button->setChecked(true);
    m_customLength->setEnabled(false);
    propose(length);
}

void SuggestPasswordDialog::buttonPwdLen8_Clicked()
{
    chooseLength(8, m_lengthButtons[0]);
}

void SuggestPasswordDialog::buttonPwdLen10_Clicked()
{
    chooseLength(10, m_lengthButtons[1]);
}

void SuggestPasswordDialog::buttonPwdLen12_Clicked()
{
    chooseLength(12, m_lengthButtons[2]);
}

void SuggestPasswordDialog::buttonPwdLen14_Clicked()
{
    chooseLength(14, m_lengthButtons[3]);
}

void SuggestPasswordDialog::buttonPwdCustomLen_Clicked()
{
    // Makes Custom the checked button, because this runs on Return in the field rather than on a
    // click of the button.
    m_lengthButtons[4]->setChecked(true);
    m_customLength->setEnabled(true);
    bool ok = false;
    // An empty field fails toInt, so ok is false and the bad-length message appears.
    const int length = m_customLength->text().trimmed().toInt(&ok);
    // Out-of-range or empty input keeps the focus on the field with its text selected for
    // retyping. The current proposal and m_length stay unchanged.
    if (!ok || length < PasswordGenerator::kMinLength || length > PasswordGenerator::kMaxLength) {
        m_customLength->setFocus();
        m_customLength->selectAll();
        message(PasswordGenerator::message(PasswordGenerator::BadLength));
        return;
    }
    propose(length);
}

void SuggestPasswordDialog::charsetCheckbox_toggled()
{
    // Re-proposes at the remembered length. A charset the generator rejects clears the proposal.
    propose(m_length);
}

void SuggestPasswordDialog::regeneratePwdButton_released()
{
    propose(m_length);
}

void SuggestPasswordDialog::accept()
{
    // accept is public and may be called directly, so an empty proposal keeps the dialog open and
    // sets nothing.
    if (m_proposal->text().isEmpty())
        return;
    m_password = m_proposal->text();
    // The symbol text is saved only on OK, as edited and de-duplicated by buildPool.
    if (g_saveSymbols)
        g_saveSymbols(m_symbols->text());
    QDialog::accept();
}

bool SuggestPasswordDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only Return or Enter in the custom field is taken. Returning true keeps the key from
    // reaching the dialog, where it would press OK.
    if (watched == m_customLength && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            buttonPwdCustomLen_Clicked();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SuggestPasswordDialog::message(const QString& text)
{
    // Every message box uses the dialog's window title as its title.
    Prompter::instance()->message(this, windowTitle(), text);
}
