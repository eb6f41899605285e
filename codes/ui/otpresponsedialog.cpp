/*
 * Builds the challenge form from the challenge fields and computes the response password on
 * demand. The constructor adds a row for each visible field and names each input after its field
 * index. computeResponse() later finds the inputs by those names and collects one entry per field.
 * It then builds the response string with challengeResponseString and generates the OTP from the
 * card's secret. The result goes to the response field and to the clipboard, or to the writer set
 * with setClipboardWriter().
 */
#include "codes/ui/otpresponsedialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolTip>
#include <QVBoxLayout>

#include "otp/cardotp.h"
#include "otp/hotp.h"
#include "ui/prompter.h"

namespace {

constexpr int kResponseTooltipMs = 3000;

QString inputName(int index)
{
    // The index is the field's position in m_fields, not its row, so hidden fields leave gaps: for
    // fields H then A, only UserInput_1 exists.
    return QStringLiteral("UserInput_") + QString::number(index);
}

QFont boldFont(const QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    return f;
}

} // namespace

OTPResponseDialog::OTPResponseDialog(QWidget* parent, const Card& card, const QString& requester, const QString& user,
                                     const QList<ChallengeField>& fields)
    : QDialog(parent), m_card(card), m_fields(fields)
{
    setObjectName(QStringLiteral("OTPResponseDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Authorization request from: ") + requester + tr(" for user ") + QLatin1Char('"') + user +
                   QLatin1Char('"'));
    setMinimumWidth(420);

    auto* layout = new QVBoxLayout(this);
    m_form = new QFormLayout;
    m_form->setObjectName(QStringLiteral("FormLayout"));
    layout->addLayout(m_form);

    // Static, so the patterns are built once and shared by every dialog.
    static const QRegularExpression alphanumeric(QStringLiteral("[a-zA-Z0-9]+"));
    static const QRegularExpression numeric(QStringLiteral("[0-9]+"));
    for (int i = 0; i < m_fields.size(); ++i) {
        const ChallengeField& field = m_fields.at(i);
        const QChar kind = field.kind;
        if (kind == QLatin1Char('H'))
            continue;
        // An unknown kind gets no row. The dialog is marked invalid, so computeResponse() later
        // refuses to compute and rejects the dialog.
        if (kind != QLatin1Char('A') && kind != QLatin1Char('N') && kind != QLatin1Char('S')) {
            message(tr("Internal error: invalid field"));
            m_invalid = true;
            continue;
        }
        auto* label = new QLabel(field.label, this);
        label->setObjectName(QStringLiteral("ChallengeLabel_") + QString::number(i));
        label->setMinimumSize(150, 20);
        label->setStyleSheet(QStringLiteral("QLabel { color : rgb(140,27,27); }"));
        label->setFont(boldFont(label));
        label->setTextFormat(Qt::PlainText);
        if (kind == QLatin1Char('S')) {
            auto* value = new QLabel(field.value, this);
            value->setObjectName(QStringLiteral("ChallengeValue_") + QString::number(i));
            value->setFont(boldFont(value));
            value->setTextFormat(Qt::PlainText);
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            m_form->addRow(label, value);
            continue;
        }
        auto* input = new QLineEdit(this);
        input->setObjectName(inputName(i));
        input->setFont(boldFont(input));
        // A fields take letters and digits and N fields take digits only. Other characters are
        // refused as they are typed.
        input->setValidator(new QRegularExpressionValidator(kind == QLatin1Char('A') ? alphanumeric : numeric, input));
        connect(input, &QLineEdit::textEdited, this, &OTPResponseDialog::on_userInput_textEdited);
        m_form->addRow(label, input);
    }

    m_responseField = new QLineEdit(this);
    m_responseField->setObjectName(QStringLiteral("OTPResponseField"));
    m_responseField->setFrame(false);
    m_responseField->setReadOnly(true);
    QFont big = boldFont(m_responseField);
    // pointSizeF() is -1 for a font sized in pixels, so the pixel size grows by 5 instead of the
    // point size by 4.
    if (big.pointSizeF() > 0)
        big.setPointSizeF(big.pointSizeF() + 4);
    else
        big.setPixelSize(big.pixelSize() + 5);
    m_responseField->setFont(big);
    m_form->addRow(tr("Response: "), m_responseField);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Response"));
    layout->addWidget(buttons);
    // The dialog stays open after a response: each press recomputes it.
    connect(buttons, &QDialogButtonBox::accepted, this, &OTPResponseDialog::computeResponse);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

OTPResponseDialog::~OTPResponseDialog()
{
    // Clears the shown response so the password does not stay in the widget.
    m_responseField->clear();
}

QString OTPResponseDialog::response() const
{
    return m_responseField->text();
}

void OTPResponseDialog::message(const QString& text)
{
    Prompter::instance()->message(this, tr("KIVO"), text);
}

void OTPResponseDialog::on_userInput_textEdited(const QString&)
{
    // A response computed from other inputs would be wrong now.
    m_responseField->clear();
}

void OTPResponseDialog::computeResponse()
{
    if (m_invalid) {
        message(tr("Internal error: invalid field"));
        reject();
        return;
    }
    QStringList inputs;
    for (int i = 0; i < m_fields.size(); ++i) {
        // Fields that need no input still add an empty entry, which keeps inputs aligned with
        // m_fields by index.
        if (!m_fields.at(i).needsInput()) {
            inputs << QString();
            continue;
        }
        const QLineEdit* input = findChild<QLineEdit*>(inputName(i));
        if (!input) {
            message(tr("Internal error: invalid input field"));
            reject();
            return;
        }
        // An empty input stops with a message but leaves the dialog open so it can be filled in.
        if (input->text().isEmpty()) {
            message(tr("User input required: ") + m_fields.at(i).label);
            return;
        }
        inputs << input->text();
    }
    const QString responseString = challengeResponseString(m_fields, inputs);
    if (!m_card.isOtp()) {
        message(tr("Internal error: card not of OTP type"));
        return;
    }
    if (!m_responseField) {
        message(tr("Internal error: OTP response field not found"));
        return;
    }
    // A card whose oln() is below 1 is refused before its secret is read.
    if (m_card.oln() < 1) {
        message(tr("Internal error: invalid OTP data"));
        return;
    }
    QString secret = cardSecretBase64(m_card);
    const QString response =
        responseString.isEmpty() ? QString() : generateChallengeOTP(m_card.oln(), secret, responseString);
    // The base64 secret is overwritten with zeros right after generation, whether or not it
    // succeeded.
    secret.fill(QLatin1Char('\0'));
    // An empty response string and a failed generation both end here with the same message.
    if (response.isEmpty()) {
        message(tr("Internal error: invalid OTP data"));
        return;
    }
    m_responseField->setText(response);
    // A writer set by setClipboardWriter() takes the response instead of the system clipboard,
    // which is otherwise cleared and then given the text.
    if (m_writeClipboard) {
        m_writeClipboard(response);
    } else if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(response);
    }
    // The confirmation appears over the dialog's centre for kResponseTooltipMs, three seconds.
    QToolTip::showText(mapToGlobal(rect().center()),
                       tr("<b><font size=+1>Password has been copied to clipboard</b></font>"), this, QRect(),
                       kResponseTooltipMs);
}
