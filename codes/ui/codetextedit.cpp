/*
 * A text box that accepts dropped or pasted images, local files and text, and sends images out
 * through a signal instead of inserting them.
 */
#include "codes/ui/codetextedit_p.h"

#include <QMimeData>
#include <QUrl>

CodeTextEdit::CodeTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setAcceptDrops(true);
}

bool CodeTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    if (!source)
        return false;
    // An image is checked first, so data carrying both an image and a URL is treated as an image.
    if (source->hasImage())
        return true;
    if (source->hasUrls() && !source->urls().isEmpty() && source->urls().constFirst().isLocalFile())
        return true;
    return QPlainTextEdit::canInsertFromMimeData(source);
}

void CodeTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source)
        return;
    if (source->hasImage()) {
        emit imageDropped(qvariant_cast<QImage>(source->imageData()));
        return;
    }
    // Only the first URL counts, and it replaces the whole content rather than going in at the
    // cursor.
    if (source->hasUrls() && !source->urls().isEmpty() && source->urls().constFirst().isLocalFile()) {
        // The whole box takes the URL, so the dialog sees text starting with "file:".
        setPlainText(source->urls().constFirst().toString());
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}
