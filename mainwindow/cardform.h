#pragma once
// The right-hand card form: header (description, tags, icon), one row per field
// and the footer commands, rebuilt for every card in view, new or edit mode.
// Edits go to a temporary copy that is read back from the widgets on save.

#include "cards/card.h"
#include "otp/cardotp.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QGridLayout;
class QHBoxLayout;
class QLayout;
class QLineEdit;
class QVBoxLayout;
class QPushButton;
class OtpRow;

// What the form needs from the window that hosts it.
class CardFormHost
{
public:
    virtual ~CardFormHost() = default;
    virtual QStringList existingTags() const = 0;
    virtual bool descriptionTaken(const QString& description, int categoryId, const QString& exceptId) const = 0;
    // Store and index a card; 0 on success (the host reports its own failures).
    virtual int storeNewCard(Card& card) = 0;
    virtual int storeUpdatedCard(Card& card) = 0;
    virtual int removeCard(Card& card) = 0;
    virtual void copyToClipboard(const QString& text) = 0;
    virtual void showTooltip(const QString& text, int milliseconds) = 0;
    virtual void showStatusMessage(const QString& text) = 0;
    // Time-drift store, clock check and question for the passwords of OTP cards.
    virtual CardOtpContext otpContext() = 0;
    // Saves an OTP card whose counter moved on, before its password is shown;
    // 0 on success. Shows nothing: the OTP row reports a failure.
    virtual int storeOtpCounter(Card& card) = 0;
};

class CardForm : public QWidget
{
    Q_OBJECT
public:
    enum Mode { ViewMode = 0, NewMode = 1, EditMode = 2 };
    static constexpr int kTooltipMs = 2500;

    CardForm(CardFormHost* host, QWidget* parent = nullptr);

    // Builds the form for card in mode; view keeps a copy as the current card,
    // new and edit work on a temporary copy.
    void viewEditCard(const Card* card, int mode);
    // Shows no card, with hint (or the default one) in its place.
    void clearCard(const QString& hint = QString());
    // The card being created or edited as the widgets hold it now, without checks;
    // false in view mode.
    bool unsavedCard(Card* card) const;

    int mode() const { return m_mode; }
    bool hasCard() const { return m_hasCurrent || m_mode != ViewMode; }
    // Whether leaving now would drop edits (new or edit mode).
    bool isEditing() const { return m_mode != ViewMode; }
    const Card* currentCard() const { return m_hasCurrent ? &m_current : nullptr; }
    const Card* tempCard() const { return m_mode != ViewMode ? &m_temp : nullptr; }
    bool isMasked() const { return m_masked; }

    // Reads the widgets into card with the description rules; 0, or 1 with the message in *error.
    [[nodiscard]] int fillCardFromGUI(Card* card, QString* error);
    // Reads the form into the temp card; 0 or 1 with the message shown.
    [[nodiscard]] int fillTempCard();

    // Saves the card being created or edited; 0 on success (the form then views it).
    [[nodiscard]] int commit();

    // Replaces what the generate buttons call; without one they say the feature is missing.
    void setPasswordGenerator(std::function<QString(QWidget*)> generator) { m_generator = std::move(generator); }

public slots:
    void editCard();
    void saveCard();
    void abortEdit();
    void deleteCard();
    void addField();
    void toggleMask();

signals:
    // After the save or update button stored the card.
    void cardCommitted(const QString& id, bool isNew);
    void cardDeleted(const QString& id);
    // A new card was abandoned.
    void newCardAbandoned();

private:
    void rebuild();
    void clearLayouts();
    void buildHeader(const Card& card);
    void buildBody(const Card& card);
    void buildFooter(const Card& card);
    void addOtpRow(const Card& card, int row);
    void otpPasswordShown(const Card& card);
    QWidget* makeContentWidget(const CardField& field, bool editable);
    // Reads whatever the widgets hold into card, without checks (before a rebuild).
    void readWidgetsInto(Card& card) const;
    QWidget* contentWidget(int fieldId) const;
    QString widgetText(const QWidget* w, const CardField* field) const;
    static QString labelText(const QLineEdit* edit, const CardField& field);
    void applyMask();
    void copyField(int fieldId, QWidget* button);
    void addRevealAction(QLineEdit* edit);
    void deleteField(int fieldId);
    void generateFor(int fieldId);
    void validate(int fieldId, int templateId);
    void chooseTags();
    void chooseIcon();
    void descriptionChanged();
    void tagsChanged();
    void message(const QString& text);
    const Card& shownCard() const { return m_mode == ViewMode ? m_current : m_temp; }

    CardFormHost* m_host;
    QVBoxLayout* m_mainLayout;
    QGridLayout* m_headerLayout;
    QGridLayout* m_bodyLayout;
    QHBoxLayout* m_footerLayout;
    QPushButton* m_maskButton = nullptr;
    QPointer<OtpRow> m_otpRow;
    Card m_current;
    Card m_temp;
    bool m_hasCurrent = false;
    int m_mode = ViewMode;
    bool m_masked = true;
    bool m_inTextFix = false;
    std::function<QString(QWidget*)> m_generator;
};
