#pragma once
// The code dialog's text box: a dropped file arrives as its "file:" URL (the
// dialog turns it into the QR code's text), a dropped or pasted image is
// handed over for decoding, and text is pasted as text.

#include <QImage>
#include <QPlainTextEdit>

class CodeTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit CodeTextEdit(QWidget* parent = nullptr);

signals:
    void imageDropped(const QImage& image);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
