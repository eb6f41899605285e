#include "mainwindow/datefield.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

const char* const DateField::kStoredFormat = "yyyy/MM/dd";
const char* const DateField::kShownFormat = "yyyy-MM-dd";

namespace {

// The empty state is the minimum date, shown as the special value text.
const QDate kEmptyDate(1900, 1, 1);

} // namespace

DateField::DateField(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QLatin1String(kShownFormat));
    setMinimumDate(kEmptyDate);
    // A special value text must not be empty to take effect; a blank reads as empty.
    setSpecialValueText(QStringLiteral(" "));
    setDate(kEmptyDate);
    connect(this, &QDateEdit::dateChanged, this, [this] { m_changed = true; });
}

QDate DateField::parse(const QString& text)
{
    QDate d = QDate::fromString(text, QLatin1String(kStoredFormat));
    if (!d.isValid())
        d = QDate::fromString(text, QLatin1String(kShownFormat));
    return d;
}

bool DateField::setStoredText(const QString& text)
{
    const QDate d = parse(text);
    const QDate shown = d.isValid() && d > minimumDate() ? d : minimumDate();
    {
        const QSignalBlocker block(this);
        setDate(shown);
    }
    m_original = text;
    m_originalDate = shown;
    m_changed = false;
    return d.isValid() || text.trimmed().isEmpty();
}

QString DateField::storedText() const
{
    if (!m_changed || date() == m_originalDate)
        return m_original;
    return isEmpty() ? QString() : date().toString(QLatin1String(kStoredFormat));
}

QString DateField::shownText() const
{
    return isEmpty() ? QString() : date().toString(QLatin1String(kShownFormat));
}

void DateField::clearDate()
{
    setDate(minimumDate());
}

void DateField::startFromToday()
{
    setDate(QDate::currentDate());
    setCurrentSectionIndex(0);
}

void DateField::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly()) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    // Delete or Backspace over the whole date (or an empty one) empties the field.
    if ((key == Qt::Key_Delete || key == Qt::Key_Backspace) &&
        (isEmpty() || lineEdit()->selectedText() == lineEdit()->text())) {
        clearDate();
        event->accept();
        return;
    }
    // Typing into an empty field starts from today's date.
    if (isEmpty() && !event->text().isEmpty() && event->text().at(0).isDigit()) {
        startFromToday();
        lineEdit()->selectAll();
    }
    QDateEdit::keyPressEvent(event);
}

void DateField::mousePressEvent(QMouseEvent* event)
{
    // The calendar of an empty field opens at today, not at the empty marker.
    if (isEmpty() && !isReadOnly() && calendarPopup() && event->pos().x() >= width() - height())
        startFromToday();
    QDateEdit::mousePressEvent(event);
}

void DateField::stepBy(int steps)
{
    if (isEmpty()) {
        startFromToday();
        return;
    }
    QDateEdit::stepBy(steps);
}
