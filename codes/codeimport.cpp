/*
 * Turns a validated code into card actions. importCode refuses a failed check, then hands the code
 * to one importer per kind. Each importer returns a CodeImport holding the result, a translated
 * message, the Add, Update or None operation, the matching list index and a card. Authentication
 * and UseExisting compute the password on the list's own card and then copy it, so the copy shows
 * the state after computation. Enrollment and Key URI imports build or copy a card, write the
 * code's data onto that copy and compute the page from it, leaving the list itself untouched for
 * the caller's save path.
 */
#include "codes/codeimport.h"

#include <QCoreApplication>

#include "cards/cardtype.h"
#include "codes/keyuri.h"

namespace {

// Template id of the field that receives the user id; userField returns the first field carrying
// it.
constexpr int kUserFieldTemplate = 0;
// Expiry that importKeyUri writes, since a Key URI carries none of its own.
const QString kDefaultExpiry = QStringLiteral("20380101");

// Shown by the MainWindow: translated in its context.
struct WindowText
{
    // The QT_TRANSLATE_NOOP texts below are marked in this same context, so tr() finds them where
    // the translation tool filed them.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// A null text leaves the message empty; callers whose message needs arguments set it afterwards,
// as the counter and secret-length refusals do.
CodeImport failure(int result, const char* text)
{
    CodeImport r;
    r.result = result;
    r.message = text ? WindowText::tr(text) : QString();
    return r;
}

CardField* userField(Card& card)
{
    // Null fields are passed over. Without a match, importEnrollment simply writes no user field,
    // while applyKeyUri turns it into ImportNoUserField.
    for (int i = 0; i < card.fieldCount(); ++i) {
        CardField* f = card.fieldAt(i);
        if (f && f->templateId() == kUserFieldTemplate)
            return f;
    }
    return nullptr;
}

OtpPage makePage(Card& card, const CardOtpContext& otp)
{
    // The card is passed by pointer, so the computation may advance it; shown stays false and only
    // otpMessage is set unless the result is CardOtpOk.
    OtpPage page;
    QString password;
    QString message;
    if (computeCardOTP(&card, true, otp, &password, &message) == CardOtpOk) {
        page.shown = true;
        page.title = card.ede();
        page.userId = card.uid();
        page.password = password;
    } else {
        page.otpMessage = message;
    }
    return page;
}

CodeImport importAuthentication(const CodeCheck& check, QVector<Card>& cards, const CardOtpContext& otp)
{
    // Operation stays None: the card is found by its three enrollment identifiers, and nothing is
    // written back except what the password computation does to it.
    const int i =
        findEnrolledCard(cards, check.sqFields.value("EID"), check.sqFields.value("LID"), check.sqFields.value("UID"));
    if (i < 0)
        return failure(ImportNoCard,
                       QT_TRANSLATE_NOOP("MainWindow", "No corresponding card. Please re-check authentication code"));
    CodeImport r;
    r.result = ImportOk;
    r.existingIndex = i;
    // The page is computed on the list's card before the copy below, so the copy carries any state
    // that computation advanced.
    r.page = makePage(cards[i], otp);
    r.card = cards.at(i);
    return r;
}

CodeImport importChallenge(const CodeCheck& check, QVector<Card>& cards)
{
    // All three identifiers must be present before the list is searched. A challenge also needs at
    // least one field, and it yields no page, only the card to select.
    const QString eid = check.sqFields.value("EID");
    const QString lid = check.sqFields.value("LID");
    const QString uid = check.sqFields.value("UID");
    if (eid.isEmpty() || lid.isEmpty() || uid.isEmpty())
        return failure(
            ImportBadChallenge,
            QT_TRANSLATE_NOOP("MainWindow", "Internal error reading Challenge message. Please check message"));
    if (check.challenge.fields.isEmpty())
        return failure(ImportBadChallenge, QT_TRANSLATE_NOOP("MainWindow", "Empty message: nothing to show"));
    const int i = findEnrolledCard(cards, eid, lid, uid);
    if (i < 0)
        return failure(ImportNoCard, QT_TRANSLATE_NOOP("MainWindow", "No matching card for this Challenge Message"));
    CodeImport r;
    r.result = ImportOk;
    r.existingIndex = i;
    r.card = cards.at(i);
    return r;
}

CodeImport importEnrollment(const CodeCheck& check, QVector<Card>& cards, const CardOtpContext& otp)
{
    const QMap<QString, QString>& f = check.sqFields;
    CodeImport r;
    // A known card is copied and marked Update, an unknown one starts as a new OTP card marked
    // Add; either way the list itself is left as it is.
    r.existingIndex = findEnrolledCard(cards, f.value("EID"), f.value("LID"), f.value("UID"));
    if (r.existingIndex < 0) {
        r.card = Card(CardType::kOtpTypeId);
        r.operation = CardOperation::Add;
    } else {
        r.card = cards.at(r.existingIndex);
        r.operation = CardOperation::Update;
    }
    // A counter that cannot move on would make a card that never yields a password.
    if (f.value("OPR") == QLatin1String("00") && !otpCounterInRange(f.value("OIC").toLongLong())) {
        // The counter check applies only when OPR is "00", the value importKeyUri gives HOTP. The
        // message comes from otpCounterRangeText and so is set after failure().
        CodeImport refused = failure(ImportBadEnrollment, nullptr);
        refused.message = otpCounterRangeText();
        return refused;
    }
    // The user id goes both into the user field, when the card has one, and into the OTP data; BKE
    // counts as set only when it reads as the number 1.
    r.card.setDescription(f.value("EDE"));
    if (CardField* user = userField(r.card))
        user->setContent(f.value("UID"));
    r.card.setOtpData(f.value("OPR"), f.value("OLN").toInt(), f.value("OIC").toInt(), f.value("EID"), f.value("LID"),
                      f.value("EDE"), f.value("UID"), f.value("EXD"), f.value("SEE"), f.value("BKE").toInt() == 1);
    // Computed on the prepared copy, so the page shows what the saved card would give.
    r.page = makePage(r.card, otp);
    r.result = ImportOk;
    return r;
}

struct KeyUriCard
{
    QString opr, name, user, see, exd;
    int digits = 0;
    int counter = 0;
    bool bke = false;
};

// Writes the key URI's data onto a card; false when it has no user field.
bool applyKeyUri(Card& card, const KeyUriCard& k, const QString& description)
{
    CardField* user = userField(card);
    if (!user)
        return false;
    card.setDescription(description);
    user->setContent(k.user);
    // Key URI cards get empty enrollment identifiers.
    card.setOtpData(k.opr, k.digits, k.counter, QString(), QString(), k.name, k.user, k.exd, k.see, k.bke);
    return true;
}

CodeImport importKeyUri(const CodeCheck& check, QVector<Card>& cards, const ExistingCardPrompt& prompt,
                        const CardOtpContext& otp)
{
    // m is parseKeyUri's map, so digits defaults to "6", but counter is present only if the URI
    // gave one.
    const QMap<QString, QString>& m = check.keyUri;
    const QString protocol = m.value("protocol");
    KeyUriCard k;
    bool digitsOk = false;
    k.digits = m.value("digits").toInt(&digitsOk);
    // Any protocol but hotp is stored as OPR "01", and only totp sets bke. The checks below run in
    // the order digits, HOTP counter, secret decoding, secret length, and the first to fail
    // decides the refusal.
    k.opr = protocol == QLatin1String("hotp") ? QStringLiteral("00") : QStringLiteral("01");
    k.bke = protocol == QLatin1String("totp");
    k.exd = kDefaultExpiry;
    k.name = m.value("issuer");
    k.user = m.value("user");
    // A digit count that is no number would make a card that never yields a password.
    if (!digitsOk || k.digits < 1 || k.digits > 256)
        return failure(ImportBadKeyUri, QT_TRANSLATE_NOOP("MainWindow", "OTP authenticator: incorrect Key URI Format"));
    if (protocol == QLatin1String("hotp")) {
        bool ok = false;
        k.counter = m.value("counter").toInt(&ok);
        if (!m.contains("counter") || !ok)
            return failure(ImportBadKeyUri,
                           QT_TRANSLATE_NOOP("MainWindow", "OTP authenticator: incorrect Key URI Format"));
        if (!otpCounterInRange(k.counter)) {
            CodeImport refused = failure(ImportBadKeyUri, nullptr);
            refused.message = otpCounterRangeText();
            return refused;
        }
    }
    // The secret is kept as upper-case hexadecimal, two characters per byte, which is also the
    // form cards are matched on.
    if (base32ToHex(m.value("secret"), &k.see) != 0)
        return failure(ImportBadKeyUri, QT_TRANSLATE_NOOP("MainWindow", "OTP authenticator: incorrect Key URI Format"));
    // No service hands out such a key; a card holding one could not be stored whole.
    if (k.see.size() > 2 * kMaxOtpSecretBytes) {
        // Example: a 1025-byte secret gives 2050 hex characters, over 2 × 1024, and the message
        // reads 1025 against 1024.
        CodeImport r = failure(ImportBadKeyUri, nullptr);
        r.message = WindowText::tr("OTP authenticator: the secret is too long (%1 bytes, at most %2)")
                        .arg(k.see.size() / 2)
                        .arg(kMaxOtpSecretBytes);
        return r;
    }

    CodeImport r;
    // Matching uses the user (ignoring spaces), the hex secret and the protocol; issuer and digits
    // play no part.
    r.existingIndex = findKeyUriCard(cards, k.user, k.see, k.opr);
    QString description = k.name;
    if (r.existingIndex >= 0) {
        // An unset prompt counts as Abort. Abort and the user-field failure still report the
        // index, so the caller can keep the existing card selected.
        const ExistingCardChoice choice = prompt ? prompt(r.existingIndex) : ExistingCardChoice::Abort;
        switch (choice) {
        case ExistingCardChoice::Abort: {
            CodeImport aborted = failure(ImportAborted, nullptr);
            aborted.existingIndex = r.existingIndex;
            return aborted;
        }
        // As with authentication, the password is computed on the list's card before it is copied,
        // and the operation stays None.
        case ExistingCardChoice::UseExisting:
            r.result = ImportOk;
            r.page = makePage(cards[r.existingIndex], otp);
            r.card = cards.at(r.existingIndex);
            return r;
        // The existing card keeps its other data, but its description and OTP data are replaced
        // with the URI's.
        case ExistingCardChoice::Overwrite:
            r.card = cards.at(r.existingIndex);
            r.operation = CardOperation::Update;
            break;
        case ExistingCardChoice::CreateAnother:
            // count is at least 1 here, since a match was found: one match gives "Name (copy)",
            // two give "Name (copy 2)".
            description = copyDescription(k.name, countKeyUriCards(cards, k.user, k.see, k.opr));
            r.card = Card(CardType::kOtpTypeId);
            r.operation = CardOperation::Add;
            break;
        }
    } else {
        r.card = Card(CardType::kOtpTypeId);
        r.operation = CardOperation::Add;
    }
    if (!applyKeyUri(r.card, k, description)) {
        CodeImport f =
            failure(ImportNoUserField, QT_TRANSLATE_NOOP("MainWindow", "Internal error: could not write UserID"));
        f.existingIndex = r.existingIndex;
        return f;
    }
    r.page = makePage(r.card, otp);
    r.result = ImportOk;
    return r;
}

} // namespace

int findEnrolledCard(const QVector<Card>& cards, const QString& eid, const QString& lid, const QString& uid)
{
    // Returns the first OTP card whose identifiers equal all three exactly; empty identifiers
    // match cards whose identifiers are also empty.
    for (int i = 0; i < cards.size(); ++i) {
        const Card& c = cards.at(i);
        if (c.isOtp() && c.eid() == eid && c.lid() == lid && c.uid() == uid)
            return i;
    }
    return -1;
}

bool sameKeyUriUser(const QString& a, const QString& b)
{
    // Cards made from Key URIs before names kept their spaces hold "JaneDoe" for "Jane Doe".
    if (a == b)
        return true;
    // Only plain spaces are removed and case still counts: "Jane Doe" matches "JaneDoe" but not
    // "janedoe".
    QString x = a, y = b;
    x.remove(QLatin1Char(' '));
    y.remove(QLatin1Char(' '));
    return x == y;
}

int findKeyUriCard(const QVector<Card>& cards, const QString& uid, const QString& see, const QString& opr)
{
    // The same predicate as countKeyUriCards. The two must agree, or copyDescription could be
    // given a count of zero after a match.
    for (int i = 0; i < cards.size(); ++i) {
        const Card& c = cards.at(i);
        if (c.isOtp() && sameKeyUriUser(c.uid(), uid) && c.see() == see && c.opr() == opr)
            return i;
    }
    return -1;
}

int countKeyUriCards(const QVector<Card>& cards, const QString& uid, const QString& see, const QString& opr)
{
    int n = 0;
    for (const Card& c : cards) {
        if (c.isOtp() && sameKeyUriUser(c.uid(), uid) && c.see() == see && c.opr() == opr)
            ++n;
    }
    return n;
}

QString copyDescription(const QString& name, int count)
{
    // A count of 0 or 1 gives "Name (copy)"; larger counts number the copy, so 3 gives "Name (copy
    // 3)".
    if (count < 2)
        return name + QStringLiteral(" (copy)");
    return name + QStringLiteral(" (copy %1)").arg(count);
}

CodeImport importCode(CodeKind kind, const CodeCheck& check, QVector<Card>& cards, const ExistingCardPrompt& prompt,
                      const CardOtpContext& otp)
{
    // A failed check is refused before the kind is looked at, with an empty message.
    if (check.failed)
        return failure(ImportNotAccepted, nullptr);
    switch (kind) {
    case CodeKind::Authentication:
        return importAuthentication(check, cards, otp);
    case CodeKind::Challenge:
        return importChallenge(check, cards);
    case CodeKind::Enrollment:
        return importEnrollment(check, cards, otp);
    case CodeKind::KeyUri:
        return importKeyUri(check, cards, prompt, otp);
    case CodeKind::None:
    case CodeKind::Other:
    case CodeKind::Migration: // one key URI per account: see checkMigrationAccount
        break;
    }
    // Kinds with no importer end here as ImportNotAccepted with an empty message.
    return failure(ImportNotAccepted, nullptr);
}

QString otpPageHtml(const QString& userId, const QString& password)
{
    // Only userId and password are escaped; the translated labels go into the markup as they are.
    const QString box = QStringLiteral(
        "<td width=\"200\" style=\"border:2px solid grey; background-color:#FFB2B2; font-family:monospace; "
        "font-weight:bold;\"><font size=\"+3\">%1</font></td>");
    const QString label = QStringLiteral("<td style=\"font-family:sans-serif;\"><font size=\"+1\">%1</font></td>");
    return QCoreApplication::translate("MainWindow", "Insert in the appropriate form:") +
           QStringLiteral("<br><table cellpadding=\"4\" cellspacing=\"2\">") + QStringLiteral("<tr>") +
           label.arg(QCoreApplication::translate("MainWindow", "UserID:")) + box.arg(userId.toHtmlEscaped()) +
           QStringLiteral("</tr><tr>") + label.arg(QCoreApplication::translate("MainWindow", "One-time password:")) +
           box.arg(password.toHtmlEscaped()) + QStringLiteral("</tr></table>");
}
