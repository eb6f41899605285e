#pragma once
// What the source files of the card form share: property names, template ids and layout helpers.

#include "cards/cardfield.h"
#include "cards/cardtype.h"
#include "cards/fieldtemplate.h"
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace cardform_p {

inline const char* const kFieldId = "FieldID";
// The text a content widget was given; equal at save, the stored content is kept
// as it was (a longer imported text, a date in the other format).
inline const char* const kShownText = "shownText";
inline constexpr int kUrlTemplate = 3;
inline constexpr int kNoteTemplate = 6;
inline constexpr int kIbanTemplate = 12;
inline constexpr int kEmailTemplate = 14;
inline constexpr int kPasswordTemplate = 2;
inline constexpr int kSharedKeyTemplate = 34;
// On a wide window fields stretched across the whole area read badly; the form
// stops at this width and the rest of the area stays free.
inline constexpr int kMaxFormWidth = 860;

inline bool isMaskable(const CardField& f)
{
    return f.displayMode() == Hidden || f.displayMode() == Masked || f.displayMode() == Secret ||
           f.displayMode() == TailVisible;
}

// Keeps a text edit as tall as its text (with a floor of `minLines`).
inline void followTextHeight(QTextEdit* edit, int minLines)
{
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto fit = [edit, minLines] {
        const int docHeight = int(edit->document()->size().height());
        const int floor = edit->fontMetrics().lineSpacing() * minLines + 2 * int(edit->document()->documentMargin());
        edit->setFixedHeight(qMax(docHeight, floor) + 2 * edit->frameWidth());
    };
    QObject::connect(edit->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, edit, fit);
    fit();
}

// Keeps a plain text edit as tall as its wrapped text, on every edit and resize.
class NameHeightFitter : public QObject
{
public:
    explicit NameHeightFitter(QPlainTextEdit* edit) : QObject(edit), m_edit(edit)
    {
        edit->installEventFilter(this);
        QObject::connect(edit, &QPlainTextEdit::textChanged, this, [this] { fit(); });
        fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        const int margin = 2 * int(m_edit->document()->documentMargin());
        // The viewport follows the edit only after this event; take the edit's own width.
        const int width = qMax(50, m_edit->width() - 2 * m_edit->frameWidth() - margin - 4);
        const QString text = m_edit->toPlainText().isEmpty() ? QStringLiteral("X") : m_edit->toPlainText();
        const int textHeight =
            m_edit->fontMetrics().boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height();
        const int h = textHeight + margin + 2 * m_edit->frameWidth() + 2;
        if (m_edit->height() != h)
            m_edit->setFixedHeight(h);
    }

    QPlainTextEdit* m_edit;
};

inline QToolButton* makeToolButton(QWidget* parent, const QString& name, const QString& tip, const QString& icon,
                                   int fieldId)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setIcon(QIcon(icon));
    b->setIconSize(QSize(18, 18));
    b->setAutoRaise(true);
    b->setProperty(kFieldId, fieldId);
    return b;
}

inline void dropLayoutItems(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // Buttons of the old form may be the sender of the signal that rebuilds it:
            // take them out of the tree now, free them once control returns to the loop.
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        } else if (QLayout* child = item->layout()) {
            dropLayoutItems(child);
        }
        delete item;
    }
}

} // namespace cardform_p
