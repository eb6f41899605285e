#pragma once
// The date editor of the card form. It has an empty state (a card's dates are
// optional) and gives back the stored text unchanged while the user has not
// picked another date, so that saving an untouched form changes nothing.

#include <QDateEdit>
#include <QString>

class DateField : public QDateEdit
{
    Q_OBJECT
public:
    static const char* const kStoredFormat; // "yyyy/MM/dd"
    static const char* const kShownFormat;  // "yyyy-MM-dd"

    explicit DateField(QWidget* parent = nullptr);

    // The date of a stored text in either format; invalid when it holds none.
    static QDate parse(const QString& text);

    // Shows the date of text, or nothing when it holds none; false when text is
    // not empty and holds no date.
    bool setStoredText(const QString& text);
    // What to store: the text given to setStoredText while the date was not
    // changed, "" when empty, otherwise the date in the stored format.
    QString storedText() const;
    // The date as shown ("" when empty).
    QString shownText() const;

    bool isEmpty() const { return date() == minimumDate(); }
    void clearDate();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void stepBy(int steps) override;

private:
    void startFromToday();

    QString m_original;
    QDate m_originalDate;
    bool m_changed = false;
};
