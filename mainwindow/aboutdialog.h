#pragma once
// "About KIVO": version, crypto library, our licence and the OpenSSL notice.

#include <QDialog>

class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};
